// The 3D avatar view under a window (xvfb-run -a): one on-demand render of
// a built VurAvur into the view's texture (what a list row's portrait and
// each match portrait cost once), and one frame of a live, spinning view
// (its per-frame cost on a screen). Both wait for the GPU to finish, so the
// figures include the drawing. Without a display they report the skip.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <epoxy/gl.h>

#include "characters/CharacterTypes.h"
#include "characters/look/LookTypes.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/config/Configs.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UIComponents.h"
#include "ui/WidgetTypes.h"
#include "ui/vidadur/VidAdur3DAvatarView.h"

namespace {

using TARN::UI::Components::VidAdur3DAvatarView;

// Builds a windowed application holding one portrait view and times two ways of drawing it. The
// constructor works in stages and stops at the first that fails, leaving a message in error; both
// benchmarks read that message before they touch view. The live flag picks the mode: false is used
// with direct RenderOnce calls, true with whole application frames. The destructor takes the
// shared state down again, since the next benchmark builds its own world in the same process.
struct AvatarViewWorld {
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> render;
    VidAdur3DAvatarView* view = nullptr;
    // Empty means the world is ready. Otherwise the constructor returned early and view may still
    // be null.
    std::string error;

    explicit AvatarViewWorld(bool live) {
        if (!std::getenv("TARN_CONTENT_DIR")) {
            // Goes up two levels from the running program: /b/bench/prog gives /b/content.
            const auto exe = std::filesystem::read_symlink("/proc/self/exe");
            setenv("TARN_CONTENT_DIR", (exe.parent_path().parent_path() / "content").c_str(), 1);
        }
        if (!Engine::Window::IsDisplayAvailable()) {
            error = "no display (run under xvfb-run -a)";
            return;
        }
        Engine::Log::SetConsoleLevel(Engine::LogType::Error);
        // Google Benchmark may call a benchmark function several times while it settles the
        // iteration count, so this looks up one known name before registering the set again.
        if (!Engine::TypeRegistry::Find("CharacterSettings")) Corvane::Character::RegisterCharacterTypes();
        TARN::DudAzezi::RegisterLookTypes();
        Engine::RegisterRenderComponentTypes();
        Engine::UI::RegisterUIComponentTypes();
        TARN::UI::RegisterWidgetTypes();
        Engine::ApplicationSettings settings;
        settings.batchmode = false;
        settings.firstScene = -1;
        settings.steppedClock = true;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("AvatarViewBench"));
        render = Engine::RenderSystem::Create({"tarn bench", 1280, 720, false, false});
        if (!render) {
            error = "no OpenGL 3.3 core context";
            return;
        }
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
        TARN::DudAzezi::VidAdurConfigurator::Instance();
        auto profile = std::make_shared<TARN::UserProfileResult>();
        profile->country = "BRA";
        auto record = TARN::CharacterData::CreateDefault("bench");
        // Assigns right to left: characters receives the record, then team is copied from it, so
        // both lists name the one default character.
        profile->team = profile->characters = {record};
        TARN::GlobalData::LocalUserProfile = profile;

        const Engine::GameObject* stored = Engine::Resources::LoadTemplate("UI/VidAdur/VidAdurPortrait");
        if (!stored) {
            error = "no portrait template";
            return;
        }
        view = Engine::Instantiate(stored)->GetComponent<VidAdur3DAvatarView>();
        // Set before UpdateAvatar, so the view already has its mode when it is given the
        // character.
        view->singleFrameRender = !live;
        view->UpdateAvatar(record);
        if (!view->Avatar()) {
            error = "the UI rig cannot be built";
            return;
        }
        // Runs a few frames outside the timed loops, so that first-frame work does not count in
        // the results.
        app->RunFrames(3);
        // A live figure stays shown; a one-picture view hid it after its render.
        view->_renderContainer->GetChild(0)->GetGameObject()->SetActive(true);
    }
    // Releases the renderer before the application, the reverse of their creation. The explicit
    // resets matter because members are otherwise destroyed after this body, which would be after
    // UnloadAll. After an early return the pointers may be null, and resetting them does nothing.
    ~AvatarViewWorld() {
        TARN::GlobalData::LocalUserProfile.reset();
        render.reset();
        app.reset();
        TARN::Bundles::BundlesManager::UnloadAll();
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }
};

void BM_AvatarViewOnDemandRender(benchmark::State& state) {
    AvatarViewWorld world(false);
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    for (auto _ : state) {
        world.view->RenderOnce();
        glFinish();
    }
    // A plain value, not divided by the iterations, so a timing can be set against the size of the
    // picture drawn.
    state.counters["texturePixels"] = world.view->textureWidth * world.view->textureHeight;
}
BENCHMARK(BM_AvatarViewOnDemandRender)->Unit(benchmark::kMicrosecond);

// Times a whole application frame, so the engine's other per-frame work is included, unlike the
// direct RenderOnce calls above.
void BM_AvatarViewLiveFrame(benchmark::State& state) {
    AvatarViewWorld world(true);
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    for (auto _ : state) {
        world.view->rotateDirection = 20.0f;  // keep it spinning
        world.app->Frame();
        glFinish();
    }
}
BENCHMARK(BM_AvatarViewLiveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
