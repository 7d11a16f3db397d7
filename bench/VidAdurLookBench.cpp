// Building a dressed VurAvur on the UI rig and merging its meshes (the work
// the match spreads over one avatar per second), and reading a rig's module
// meshes from its bundle's glTF (done once per rig and run).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "characters/CharacterTypes.h"
#include "characters/look/LookTypes.h"
#include "characters/look/RigMeshLibrary.h"
#include "characters/look/VidAdurAvatar.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/config/Configs.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/render/RenderComponents.h"

namespace {

using TARN::DudAzezi::VidAdurConfigurator;

// Times two costs of character looks inside a batch-mode application: building, skinning and
// discarding an avatar, and parsing a rig's meshes from bytes already in memory. LookBenchWorld
// prepares the content folder, types, scene and settings, then the configurator that makes the
// avatars. Its destructor takes the application down before the bundles are unloaded.
struct LookBenchWorld {
    std::unique_ptr<Engine::Application> app;
    VidAdurConfigurator* configurator = nullptr;

    LookBenchWorld() {
        // A folder already set in the environment wins. Otherwise it is found from the executable:
        // /build/bin/bench gives /build/content.
        if (!std::getenv("TARN_CONTENT_DIR")) {
            const auto exe = std::filesystem::read_symlink("/proc/self/exe");
            setenv("TARN_CONTENT_DIR", (exe.parent_path().parent_path() / "content").c_str(), 1);
        }
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        // The benchmark library may call a function several times while it settles on an iteration
        // count, and each call builds a new world in the same process, so these types may already
        // be registered.
        if (!Engine::TypeRegistry::Find("SimpleCharacterController"))
            Corvane::Character::RegisterCharacterTypes();
        TARN::DudAzezi::RegisterLookTypes();
        Engine::RegisterRenderComponentTypes();
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("LookBench"));
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
            "AppSettings.json");
        configurator = Engine::GameObject::Create("VidAdurConfigurator")->AddComponent<VidAdurConfigurator>();
    }
    ~LookBenchWorld() {
        // Members are destroyed only after this body ends, so without the explicit reset the
        // bundles would be unloaded while the application still stood. The configurator pointer
        // must not be used after this.
        app.reset();
        TARN::Bundles::BundlesManager::UnloadAll();
    }
};

void BM_BuildAndBakeAvatar(benchmark::State& state) {
    LookBenchWorld world;
    auto* parent = Engine::GameObject::Create("Spawn");
    auto look = TARN::CharacterData::CreateDefault("bench");
    for (auto _ : state) {
        TARN::DudAzezi::VidAdurAvatar* avatar = world.configurator->InstantiateAvatar(
            parent->GetTransform(), VidAdurConfigurator::AvatarType::HighQuality, nullptr);
        if (!avatar) {
            state.SkipWithError("the UI rig cannot be built");
            return;
        }
        avatar->ApplySkin(TARN::DudAzezi::VidAdurCountry::BRA, look, true, false);
        benchmark::DoNotOptimize(avatar->_bakedMesh.Get());
        // The avatar is taken to be the only child of the parent. Removing it in each pass keeps
        // that true, so index 0 is the new avatar next time. This and the frame below count
        // towards the measured time.
        Engine::DestroyImmediate(parent->GetTransform()->GetChild(0)->GetGameObject());
        world.app->Frame();
    }
}
BENCHMARK(BM_BuildAndBakeAvatar)->Unit(benchmark::kMicrosecond);

void BM_ReadRigMeshes(benchmark::State& state) {
    LookBenchWorld world;
    // Loaded once, ahead of the loop, so fetching the bundle is not part of the timing.
    auto bytes = TARN::Bundles::BundlesManager::GetBundleWithName(VidAdurConfigurator::UI_RIG_BUNDLE)
                     .LoadAssetBytes("rig_meshes.glb");
    if (!bytes) {
        state.SkipWithError("no rig meshes in the UI rig bundle");
        return;
    }
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(TARN::DudAzezi::RigMeshLibrary::FromGlb(*bytes, error));
    }
    // Total bytes over the run, from which the library reports throughput: 10 iterations over
    // 2,000,000 bytes count as 20,000,000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes->size()));
}
BENCHMARK(BM_ReadRigMeshes)->Unit(benchmark::kMillisecond);

}  // namespace
