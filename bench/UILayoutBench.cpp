// Layout and pointer costs of a long menu list, headless:
//   - rebuilding a 500-row list (each row a horizontal group of three
//     elements) under a vertical group with a content size fitter;
//   - rebuilding a grid of 500 cells;
//   - one pointer move over a 500-element canvas (the raycast over every
//     graphic and the enter/exit bookkeeping of the event system).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/UI.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace {

using namespace Engine::UI;
using Engine::GameObject;

// Times layout rebuilds and pointer handling on UI trees built in code, with no window to draw to.
// Each benchmark first brings up its own HeadlessApp, then builds its tree through Rect, and only
// then enters the timed loop, so set-up stays out of the figures. The layout loops force a rebuild
// of the same unchanged tree and read its rect; the pointer loop feeds moves to the event system.
constexpr int kCount = 500;

struct HeadlessApp {
    HeadlessApp() {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::ApplicationSettings s;
        s.firstScene = -1;
        app = std::make_unique<Engine::Application>(s);
        app->Startup();
        Engine::SceneManager::CreateScene("Bench");
        // Fixes the screen at 1280 by 720; the pointer benchmark picks its coordinates to stay
        // inside this size.
        UIScreen::SetHeadlessSize({1280, 720});
    }
    // This body runs before app is destroyed, so the console level is back at Info while the
    // application goes down.
    ~HeadlessApp() { Engine::Log::SetConsoleLevel(Engine::LogType::Info); }
    std::unique_ptr<Engine::Application> app;
};

RectTransform* Rect(const std::string& name, Engine::Transform* parent, glm::vec2 size = {0, 0}) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

void BM_RebuildListOf500Rows(benchmark::State& state) {
    HeadlessApp host;
    RectTransform* list = Rect("List", nullptr, {600, 0});
    auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(4);
    column->SetChildForceExpandHeight(false);
    list->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // By these figures a row prefers 40 + 300 + 80 plus two gaps of 8, or 436 wide, and the column
    // 500 * 36 + 499 * 4 = 19,996 high, before any padding.
    for (int i = 0; i < kCount; ++i) {
        RectTransform* row = Rect("Row", list->GetTransform());
        auto* line = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        line->SetSpacing(8);
        for (float w : {40.0f, 300.0f, 80.0f}) {
            auto* e = Rect("Cell", row->GetTransform())->GetGameObject()->AddComponent<LayoutElement>();
            e->SetPreferredWidth(w);
            e->SetPreferredHeight(36);
        }
    }
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
        benchmark::DoNotOptimize(list->GetRect().height);
    }
    state.counters["rows"] = kCount;
}
BENCHMARK(BM_RebuildListOf500Rows)->Unit(benchmark::kMicrosecond);

void BM_RebuildGridOf500Cells(benchmark::State& state) {
    HeadlessApp host;
    RectTransform* grid = Rect("Grid", nullptr, {1200, 2000});
    auto* layout = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 60});
    layout->SetSpacing({8, 8});
    for (int i = 0; i < kCount; ++i) Rect("Cell", grid->GetTransform(), {10, 10});
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        benchmark::DoNotOptimize(grid->GetRect().width);
    }
    state.counters["cells"] = kCount;
}
BENCHMARK(BM_RebuildGridOf500Cells)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveOver500Elements(benchmark::State& state) {
    HeadlessApp host;
    EventSystem* system = EventSystem::EnsureExists();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    for (int i = 0; i < kCount; ++i) {
        RectTransform* r = Rect("Button", canvas->GetTransform(), {48, 28});
        // Lays out 25 columns and 20 rows: i = 499 lands in column 24, row 19, at (600, 240).
        // Steps of 50 by 30 leave 2 units between buttons of 48 by 28.
        r->SetAnchoredPosition({-600.0f + 50.0f * (i % 25), -330.0f + 30.0f * (i / 25)});
        r->GetGameObject()->AddComponent<Image>();
        r->GetGameObject()->AddComponent<Button>();
    }
    // Runs once before timing, after the last button is added.
    UISystem::Get().UpdateCanvases();
    float x = 0;
    for (auto _ : state) {
        // x climbs in sevens to 1253, the first value above 1250, then returns to 0, so it never
        // leaves the 1280-wide screen.
        x = x > 1250 ? 0 : x + 7;  // across buttons and the gaps between them
        system->PointerMove(-1, {x, 360});
    }
    state.counters["graphics"] = kCount;
}
BENCHMARK(BM_PointerMoveOver500Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
