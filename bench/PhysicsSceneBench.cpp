// The physics system's own share of a fixed step on a match-sized scene of
// components: pushing moved Transforms, stepping, writing poses back and
// delivering the ball's and sensors' callbacks. Compare with PhysicsBench,
// which steps a bare world of the same size.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/physics/components/SphereCollider.h"

namespace {

using namespace Engine;

// Holds one run's application, physics system and scene. The Rigidbody pointers are borrowed from
// components in the scene, so nothing may use them once the destructor has dropped app.
struct MatchScene {
    std::unique_ptr<Application> app;
    std::unique_ptr<PhysicsSystem> physics;
    std::vector<Rigidbody*> pawns;
    Rigidbody* ball = nullptr;

    MatchScene() {
        // The console level is a static setting that outlives this object, which is why the
        // destructor sets it to Info again.
        Log::SetConsoleLevel(LogType::Exception);
        ApplicationSettings settings;
        settings.firstScene = -1;
        app = std::make_unique<Application>(settings);
        app->Startup();
        SceneManager::CreateScene("Bench");
        // Takes a raw pointer to the application, so app has to exist first and outlive the
        // physics system.
        physics = std::make_unique<PhysicsSystem>(app.get());

        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 high, so a centre at y = -0.5 puts its top face at y = 0.
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({30, 1, 20});
        // Each wall is 1 deep, so centres at z = -10.5 and 10.5 put the inner faces at -10 and 10,
        // flush with the edges of the 20-deep floor.
        for (float z : {-10.5f, 10.5f}) {
            GameObject* wall = GameObject::Create("Wall");
            wall->GetTransform()->SetPosition({0, 1, z});
            wall->AddComponent<BoxCollider>()->SetSize({30, 2, 1});
        }
        for (int i = 0; i < 8; ++i) {
            GameObject* pawn = GameObject::Create("Pawn");
            pawn->SetLayer(1);
            // Pawn 0 stands at x = -8 and pawn 7 at x = 6. Even ones take z = -3 and odd ones z =
            // 3, so neighbours within a row are 4 apart.
            pawn->GetTransform()->SetPosition({-8.0f + 2.0f * i, 1.0f, (i % 2) ? 3.0f : -3.0f});
            auto* body = pawn->AddComponent<Rigidbody>();
            body->SetMass(50);
            body->SetDrag(10);
            body->SetUseGravity(false);
            // Leaves sliding in x and z and turning about y free, so contacts cannot lift or tip a
            // pawn.
            body->SetConstraints(RigidbodyConstraints::FreezePositionY |
                                 RigidbodyConstraints::FreezeRotationX |
                                 RigidbodyConstraints::FreezeRotationZ);
            pawn->AddComponent<CapsuleCollider>()->SetRadius(0.85f);
            // The sensor is a child of the pawn with no Rigidbody of its own, so a moving pawn
            // carries two colliders.
            GameObject* sensor = GameObject::Create("Sensor", pawn->GetTransform());
            sensor->SetLayer(3);
            auto* capsule = sensor->AddComponent<CapsuleCollider>();
            capsule->SetTrigger(true);
            capsule->SetHeight(1.0f);
            pawns.push_back(body);
        }
        GameObject* ballObject = GameObject::Create("Ball");
        ballObject->SetLayer(4);
        // The height equals the sphere's radius, so the ball starts touching the floor instead of
        // falling onto it.
        ballObject->GetTransform()->SetPosition({0, 0.5f, 0});
        ball = ballObject->AddComponent<Rigidbody>();
        ball->SetMass(0.45f);
        ballObject->AddComponent<SphereCollider>()->SetRadius(0.5f);
    }
    ~MatchScene() {
        // Goes first because it was built from the application's pointer.
        physics.reset();
        app.reset();
        Log::SetConsoleLevel(LogType::Info);
    }
};

void BM_PhysicsSystemStep(benchmark::State& state) {
    MatchScene scene;
    int step = 0;
    for (auto _ : state) {
        // Pawns move each step as their actions ask; the ball is kicked now and then.
        for (std::size_t i = 0; i < scene.pawns.size(); ++i) {
            // Gives a velocity of constant length 4 that turns by 0.05 rad a step, a full circle
            // in about 126 steps. Neighbouring pawns are 7 * 0.05 = 0.35 rad apart, so they do not
            // move in unison.
            const float phase = 0.05f * static_cast<float>(step + 7 * static_cast<int>(i));
            scene.pawns[i]->SetVelocity({4.0f * std::cos(phase), 0.0f, 4.0f * std::sin(phase)});
        }
        // Fifty steps of 0.02 make one simulated second between kicks. Steps 0 and 100 kick
        // towards positive z, step 50 towards negative z.
        if (step % 50 == 0) scene.ball->SetVelocity({6.0f, 2.0f, (step % 100 == 0) ? 3.0f : -3.0f});
        scene.physics->Simulate(0.02f);
        ++step;
    }
}
BENCHMARK(BM_PhysicsSystemStep);

void BM_PhysicsSystemSyncOnly(benchmark::State& state) {
    MatchScene scene;
    // The loop changes no Transform, so after the first call this times a sync with no new
    // movement to push.
    for (auto _ : state) scene.physics->SyncTransforms();
}
BENCHMARK(BM_PhysicsSystemSyncOnly);

}  // namespace
