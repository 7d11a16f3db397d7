// One frame of a menu-like canvas of 500 elements: ten sliced panels, each
// holding rows of a button, an icon, a filled bar, a label text and a value
// text, on a canvas scaled from 2408 x 1080 to 1280 x 720. Measured apart:
//   - layout: every rectangle recomputed after the panels change size;
//   - batching: the canvas pass and the CPU batch build of a settled frame;
//   - the whole windowed frame (cameras, UI pass, swap), with the UI pass's
//     CPU time and its share of the frame as counters.
// The windowed case needs a display (xvfb-run -a); the others run headless.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/support/PackagedContent.h"

namespace {

using namespace Engine::UI;
using Engine::GameObject;

constexpr int kPanels = 10;
constexpr int kRowsPerPanel = 10;  // 5 elements a row: 10 + 10 * 10 * 5 = 510

struct MenuScene {
    Canvas* canvas = nullptr;
    std::vector<RectTransform*> panels;
    std::vector<RectTransform*> rects;
    int elements = 0;
    int texts = 0;
};

std::shared_ptr<Sprite> LoadOr(const char* name, const std::shared_ptr<Sprite>& fallback) {
    auto s = Sprite::Load(std::string("UI/Sprites/Common/") + name);
    return s ? s : fallback;
}

RectTransform* Child(RectTransform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                     glm::vec2 size, MenuScene& scene) {
    auto* rect = GameObject::Create("Element", parent->GetTransform())->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    scene.rects.push_back(rect);
    ++scene.elements;
    return rect;
}

MenuScene BuildMenu(bool withText) {
    TestSupport::UsePackagedContent();
    RegisterUIComponentTypes();
    auto fallback = Sprite::Create(std::make_shared<Engine::Texture2D>(8, 8), 100.0f, glm::vec4(2.0f));
    const auto panelSprite = LoadOr("Panel", fallback), buttonSprite = LoadOr("Button", fallback);
    const auto iconSprite = LoadOr("IconStar", fallback), barSprite = LoadOr("White", fallback);

    MenuScene scene;
    GameObject* root = GameObject::Create("Menu");
    scene.rects.push_back(root->AddComponent<RectTransform>());
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2408, 1080};
    scene.canvas = root->AddComponent<Canvas>();
    RectTransform* canvasRect = scene.canvas->GetRectTransform();

    for (int p = 0; p < kPanels; ++p) {
        const float x = -960.0f + 480.0f * static_cast<float>(p % 5);
        const float y = p < 5 ? 300.0f : -300.0f;
        RectTransform* panel = Child(canvasRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {440, 560}, scene);
        auto* panelImage = panel->GetGameObject()->AddComponent<Image>();
        panelImage->SetSprite(panelSprite);
        panelImage->SetType(ImageType::Sliced);
        scene.panels.push_back(panel);
        for (int r = 0; r < kRowsPerPanel; ++r) {
            // A row strip stretched across the panel.
            const float top = -10.0f - 54.0f * static_cast<float>(r);
            RectTransform* row = Child(panel, {0, 1}, {1, 1}, {0, top - 25}, {-20, 50}, scene);
            auto* button = row->GetGameObject()->AddComponent<Image>();
            button->SetSprite(buttonSprite);
            button->SetType(ImageType::Sliced);
            auto* icon = Child(row, {0, 0.5f}, {0, 0.5f}, {30, 0}, {40, 40}, scene)->GetGameObject()->AddComponent<Image>();
            icon->SetSprite(iconSprite);
            icon->SetColor({1, 0.8f, 0.2f, 1});
            auto* bar = Child(row, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 0}, {160, 12}, scene)->GetGameObject()->AddComponent<Image>();
            bar->SetSprite(barSprite);
            bar->SetType(ImageType::Filled);
            bar->SetFillMethod(FillMethod::Horizontal);
            bar->SetFillAmount(0.1f * static_cast<float>(r + 1));
            RectTransform* label = Child(row, {0, 0}, {0.5f, 1}, {40, 0}, {-60, 0}, scene);
            RectTransform* value = Child(row, {1, 0}, {1, 1}, {-40, 0}, {60, 0}, scene);
            if (withText) {
                auto* l = label->GetGameObject()->AddComponent<Text>();
                l->SetText("Row " + std::to_string(r + 1));
                l->SetFontSize(24);
                auto* v = value->GetGameObject()->AddComponent<Text>();
                v->SetText(std::to_string((p + 1) * 100 + r));
                v->SetFontSize(24);
                scene.texts += 2;
            } else {
                label->GetGameObject()->AddComponent<Image>()->SetSprite(barSprite);
                value->GetGameObject()->AddComponent<Image>()->SetSprite(barSprite);
            }
        }
    }
    UIScreen::SetHeadlessSize({1280, 720});
    UISystem::Get().BuildDrawList();  // first layout, meshes and glyphs
    return scene;
}

struct HeadlessApp {
    HeadlessApp() : app(Settings()) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Error);
        app.Startup();
        Engine::SceneManager::CreateScene("Bench");
    }
    ~HeadlessApp() { Engine::Log::SetConsoleLevel(Engine::LogType::Info); }
    static Engine::ApplicationSettings Settings() {
        Engine::ApplicationSettings s;
        s.firstScene = -1;
        return s;
    }
    Engine::Application app;
};

// Every rectangle recomputed: the panels alternate between two sizes, and
// each of their stretched rows follows.
void BM_UICanvas500_Layout(benchmark::State& state) {
    HeadlessApp host;
    MenuScene scene = BuildMenu(state.range(0) != 0);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        for (RectTransform* p : scene.panels) p->SetSizeDelta({wide ? 460.0f : 440.0f, 560});
        UISystem::Get().UpdateCanvases();
        for (RectTransform* r : scene.rects) benchmark::DoNotOptimize(r->GetRect());
    }
    state.counters["elements"] = scene.elements;
    state.SetLabel(state.range(0) ? "images and texts" : "images only");
}
BENCHMARK(BM_UICanvas500_Layout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A settled frame's canvas pass and batches (the CPU work of every frame).
void BM_UICanvas500_Batching(benchmark::State& state) {
    HeadlessApp host;
    MenuScene scene = BuildMenu(state.range(0) != 0);
    for (auto _ : state) UISystem::Get().BuildDrawList();
    const UIDrawList& list = UISystem::Get().GetLastDrawList();
    state.counters["elements"] = scene.elements;
    state.counters["graphics"] = list.graphics;
    state.counters["batches"] = static_cast<double>(list.commands.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.SetLabel(state.range(0) ? "images and texts" : "images only");
}
BENCHMARK(BM_UICanvas500_Batching)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole frame in a 1280 x 720 window: the canvas is the only picture.
void BM_UICanvas500_WindowFrame(benchmark::State& state) {
    if (!Engine::Window::IsDisplayAvailable()) return state.SkipWithError("no display (run under xvfb-run -a)");
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    Engine::ApplicationSettings settings = HeadlessApp::Settings();
    settings.batchmode = false;
    Engine::Application app(settings);
    app.Startup();
    Engine::SceneManager::CreateScene("Bench");
    auto render = Engine::RenderSystem::Create({"tarn bench", 1280, 720, false, false});
    if (!render) return state.SkipWithError("no OpenGL 3.3 core context");
    MenuScene scene = BuildMenu(state.range(0) != 0);
    UISystem& ui = UISystem::Get();
    double build = 0, submit = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        render->OnRender();
        build += ui.GetLastPassTimes().build;
        submit += ui.GetLastPassTimes().submit;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double n = static_cast<double>(state.iterations());
    state.counters["ui_build_ms"] = build / n * 1e3;
    state.counters["ui_submit_ms"] = submit / n * 1e3;
    // The UI pass's CPU time over the whole frame's wall time (swap included).
    state.counters["ui_cpu_share"] = wall > 0 ? (build + submit) / wall : 0.0;
    state.counters["drawCalls"] = ui.GetLastDrawCalls();
    state.counters["elements"] = scene.elements;
    state.SetLabel(state.range(0) ? "images and texts" : "images only");
    render.reset();
    Engine::Log::SetConsoleLevel(Engine::LogType::Info);
}
BENCHMARK(BM_UICanvas500_WindowFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
