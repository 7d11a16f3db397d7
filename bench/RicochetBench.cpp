// One bank test of a banked pass: the mirror image of the receiver behind
// the side wall (one cast) and whether that path is open (two casts), on a
// match-sized scene of two side walls and eight pawn capsules. The open
// banked passes do this for up to three teammates per decision.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "match/MatchStartup.h"
#include "match/ricochet/RicochetHelper.h"

namespace {

using namespace Engine;
using TARN::Player::Actions::RicochetHelper;

// The scene for the bank test: kicker points at the first pawn's Transform, borrowed from the
// scene, and receiver is the same spot as the second pawn's.
struct BankScene {
    std::unique_ptr<Application> app;
    std::unique_ptr<PhysicsSystem> physics;
    Transform* kicker = nullptr;
    glm::vec3 receiver{8, 0, 3};

    BankScene() {
        Log::SetConsoleLevel(LogType::Exception);
        // Registers the match's layer names, which the NameToLayer calls below look up, so it has
        // to run before them.
        Physics::Configure({TARN::Game::MatchLayerNames(), {}, glm::vec3(0.0f, -9.81f, 0.0f)});
        ApplicationSettings settings;
        settings.firstScene = -1;
        settings.batchmode = true;
        app = std::make_unique<Application>(settings);
        app->Startup();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Bench"));
        physics = std::make_unique<PhysicsSystem>(app.get());
        const int obstacle = Physics::LayerMask::NameToLayer("Obstacle");
        const int pawnLayer = Physics::LayerMask::NameToLayer("PlayerPawn");
        // Walls 1 deep at z = -14.5 and 14.5 have their inner faces at -14 and 14. With a height
        // of 13 around y = 5.5 they reach from -1 to 12.
        for (float z : {-14.5f, 14.5f}) {
            GameObject* wall = GameObject::Create(z < 0 ? "FieldWall_South" : "FieldWall_North");
            wall->SetLayer(obstacle);
            wall->GetTransform()->SetPosition({0, 5.5f, z});
            wall->AddComponent<BoxCollider>()->SetSize({46.8f, 13, 1});
        }
        // The first two spots mirror each other about x = 0 at the same z, so an equal-angle
        // bounce off either wall meets it halfway, at x = 0.
        const glm::vec3 spots[] = {{-8, 0, 3}, {8, 0, 3},   {-15, 0, -6}, {15, 0, -6},
                                   {0, 0, -9}, {-12, 0, 10}, {12, 0, 9},   {-18, 0, 2}};
        for (const glm::vec3& at : spots) {
            GameObject* pawn = GameObject::Create("Pawn_TeamA_bench");
            pawn->SetLayer(pawnLayer);
            pawn->GetTransform()->SetPosition(at);
            auto* capsule = pawn->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.85f);
            // Pawns are placed at y = 0, so the capsule is raised by 1 relative to its Transform.
            capsule->SetCenter({0, 1, 0});
            // Holds for the first spot only, so the kicker is the pawn at (-8, 0, 3).
            if (!kicker) kicker = pawn->GetTransform();
        }
        app->Frame();
        // This benchmark never steps the simulation, so the poses set above are pushed to the
        // physics world here, before the first cast.
        Physics::SyncTransforms();
    }
    ~BankScene() {
        physics.reset();
        app.reset();
        // The layer configuration is static and would outlast this scene, so a plain one with a
        // single named layer replaces it.
        Physics::Configure({{"Default"}, {}, glm::vec3(0.0f, -9.81f, 0.0f)});
        Log::SetConsoleLevel(LogType::Info);
    }
};

void BM_RicochetBankAndOpenTest(benchmark::State& state) {
    BankScene scene;
    // Read once, as nothing moves during the loop and each iteration repeats the same casts.
    const glm::vec3 from = scene.kicker->GetPosition();
    for (auto _ : state) {
        const glm::vec3 bank = RicochetHelper::CalculateRicochetDirection(from, scene.receiver);
        // Takes the direction computed just before, so the two calls are timed as one dependent
        // pair.
        bool open = RicochetHelper::IsRicochetOpen(*scene.kicker, bank, QEL::AI::Teams::TeamID::TeamA);
        benchmark::DoNotOptimize(open);
    }
}
BENCHMARK(BM_RicochetBankAndOpenTest);

}  // namespace
