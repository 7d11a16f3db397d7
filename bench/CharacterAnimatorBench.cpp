// The VurAvur animator's per-frame work: eight characters choosing and
// playing their locomotion clips (and the engine animators sampling them),
// one frame per iteration; and reading the generated clip file (once per run).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "characters/CharacterTypes.h"
#include "characters/animator/ClipLibrary.h"
#include "characters/animator/VidAdurAnimator.h"
#include "characters/base/InputState.h"
#include "characters/controllers/SimpleCharacterController.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/ContentRoot.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace {

// Times two separate costs of character animation: running it each frame and loading its clips.
// The frame benchmark builds eight controller objects, each with a child rig carrying the
// animator, then changes the controllers' input before every frame. The parse benchmark needs no
// application; it reads the clip file into memory once and parses that same text repeatedly. Both
// first settle the content folder through the function below, which leaves a folder already named
// in the environment alone.
void UseBuildContent() {
    if (std::getenv("TARN_CONTENT_DIR")) return;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    setenv("TARN_CONTENT_DIR", (exe.parent_path().parent_path() / "content").c_str(), 1);
}

void BM_AnimatorFrameEightCharacters(benchmark::State& state) {
    UseBuildContent();
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    // The function may be called again in the same process while the iteration count is being
    // settled, so one type name stands for the whole set having been registered.
    if (!Engine::TypeRegistry::Find("VidAdurAnimator")) Corvane::Character::RegisterCharacterTypes();
    Engine::ApplicationSettings settings;
    settings.batchmode = true;
    settings.firstScene = -1;
    auto app = std::make_unique<Engine::Application>(settings);
    app->Startup();
    Engine::AnimationSystem animation(app.get());
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("AnimatorBench"));
    auto characterSettings = std::make_unique<Corvane::Settings::CharacterSettings>();
    for (int i = 0; i < 8; ++i) {
        Engine::GameObject* root = Engine::GameObject::Create("Character");
        auto* controller = root->AddComponent<Corvane::Character::SimpleCharacterController>();
        controller->Settings = characterSettings.get();
        Engine::GameObject* rig = Engine::GameObject::Create("Rig", root->GetTransform());
        rig->AddComponent<TARN::DudAzezi::VidAdurAnimator>();
    }
    // Two frames pass before timing, to keep the first updates of the new objects out of the
    // result.
    app->Frame();
    app->Frame();
    int frame = 0;
    for (auto _ : state) {
        // Alternate walking and running so the clip choice and fades keep working.
        for (auto* controller : Engine::FindObjectsOfType<Corvane::Character::SimpleCharacterController>()) {
            controller->inputState->lateralMovement = 1.0f;
            // Integer division switches the gait every 50 frames: 0 to 49 run, 50 to 99 walk, and
            // 100 runs again.
            controller->inputState->runToggled = (frame / 50) % 2 == 0;
        }
        app->Frame();
        ++frame;
    }
    // The controllers hold raw pointers to characterSettings, which is declared after app and
    // would be destroyed before it at scope exit. Resetting here ends the application while the
    // settings still exist.
    app.reset();
}
BENCHMARK(BM_AnimatorFrameEightCharacters)->Unit(benchmark::kMicrosecond);

void BM_ParseGeneratedClips(benchmark::State& state) {
    UseBuildContent();
    std::ifstream in(Engine::PackagedContentRoot() / TARN::DudAzezi::ClipLibrary::kDefaultRigFile,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string gltf = text.str();
    for (auto _ : state) benchmark::DoNotOptimize(TARN::DudAzezi::ClipLibrary::Parse(gltf));
}
BENCHMARK(BM_ParseGeneratedClips)->Unit(benchmark::kMillisecond);

}  // namespace
