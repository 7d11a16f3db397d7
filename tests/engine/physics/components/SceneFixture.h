/*
 * Builds a small physics world for one test and records what happens in it. The SceneTest
 * constructor sets the layer table, starts the application, then creates the scene, the physics
 * system and an in-memory template provider. Floor() and Ball() return JSON, and Spawn() stores it
 * with the provider, loads it back as a template and instantiates it. A template that names
 * "Probe" gets a component that counts callbacks. Layer settings, the type registry and the
 * console level are shared by the whole process, so the destructor puts the settings and the level
 * back.
 */
#pragma once
// A headless Application with one loaded scene, the physics system, the
// game's layer table and templates held in memory, so each test builds its
// scene from template JSON as the game does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Collision.h"
#include "engine/physics/components/MeshCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/physics/components/SphereCollider.h"

namespace PhysicsSceneTest {

using Engine::Json;

// A layer's number is its position here, and the templates below use the numbers: Floor() has 6
// for "GameBounds", Ball() has 4 for "Ball". Inserting a name before these moves them to the wrong
// layer.
inline const std::vector<std::string> kGameLayers = {"Default",    "PlayerPawn", "KnockedPawn",
                                                     "BallSensor", "Ball",       "SuperBall",
                                                     "GameBounds", "Obstacle",   "OnlyAgainstDefault"};

// Counts every physics callback its object receives and keeps the last one.
class Probe : public Engine::Behaviour {
public:
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    Engine::Ref<Engine::Collider> lastOther;
    Engine::Collision lastCollision;  // a copy of the last Enter

    // Static, so the count can still be read after the probe it concerns is gone. It is shared by
    // all probes, and nothing here resets it between tests.
    static inline int callsAfterDestroy = 0;  // must stay 0: no callback into a destroyed component

    int Total() const {
        return triggerEnter + triggerStay + triggerExit + collisionEnter + collisionStay + collisionExit;
    }
    // Called first in each callback. A component that is dead or waiting for destruction adds one.
    void Check() const { callsAfterDestroy += (!IsAlive() || IsDestroyPending()) ? 1 : 0; }
    void OnTriggerEnter(Engine::Collider* other) override {
        Check();
        ++triggerEnter, lastOther = other;
    }
    void OnTriggerStay(Engine::Collider* other) override {
        Check();
        ++triggerStay, lastOther = other;
    }
    void OnTriggerExit(Engine::Collider* other) override {
        Check();
        ++triggerExit, lastOther = other;
    }
    void OnCollisionEnter(const Engine::Collision& c) override {
        Check();
        // Enter alone copies the collision. Stay and Exit change lastOther but not lastCollision,
        // so with several partners the two fields can refer to different colliders.
        ++collisionEnter, lastOther = c.collider, lastCollision = c;
    }
    void OnCollisionStay(const Engine::Collision& c) override {
        Check();
        ++collisionStay, lastOther = c.collider;
    }
    void OnCollisionExit(const Engine::Collision& c) override {
        Check();
        ++collisionExit, lastOther = c.collider;
    }
};

class SceneTest : public ::testing::Test {
protected:
    // Static because it is called in the constructor's initialiser list, before any member exists.
    static Engine::ApplicationSettings Settings() {
        Engine::ApplicationSettings s;
        s.batchmode = true;
        s.firstScene = -1;
        return s;
    }

    SceneTest() : app(Settings()) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::Physics::Configure({kGameLayers, {}, glm::vec3(0.0f, -9.81f, 0.0f)});
        // The registry outlives the fixture, and every test constructs a new one, so the type is
        // registered by the first test that needs it and found by the rest.
        if (!Engine::TypeRegistry::Find("Probe")) Engine::TypeRegistry::Register<Probe>("Probe");
        app.Startup();
        scene = Engine::SceneManager::CreateScene("Physics");
        physics = std::make_unique<Engine::PhysicsSystem>(&app);
        provider = std::make_shared<Engine::MemoryResourceProvider>();
        Engine::Resources::AddProvider(provider);
    }
    ~SceneTest() override {
        // The provider and the physics system go while app is still alive, since members are
        // destroyed after this body. The system is gone before Configure cuts the table down to
        // one layer.
        Engine::Resources::RemoveProvider(provider);
        physics.reset();
        Engine::Physics::Configure({{"Default"}, {}, glm::vec3(0.0f, -9.81f, 0.0f)});
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }

    // Stores `json` as a template under a fresh path (loaded templates are
    // cached by path) and instantiates it.
    Engine::GameObject* Spawn(const std::string& name, const Json& json) {
        // The counter makes equal names distinct: a floor and then a ball become "Match/Floor_1"
        // and "Match/Ball_2".
        const std::string path = name + "_" + std::to_string(++_spawned);
        provider->SetJson(path, json);
        Engine::GameObject* original = Engine::Resources::LoadTemplate(path);
        // ASSERT_NE cannot be used in a function that returns a value, so a failed load is
        // recorded and the caller receives null.
        EXPECT_NE(original, nullptr) << path;
        return original ? Engine::Instantiate(original) : nullptr;
    }

    static int Layer(const char* name) { return Engine::Physics::LayerMask::NameToLayer(name); }

    // A 20 x 20 slab whose top face is y = 0.
    static Json Floor(bool withProbe = false) {
        // One unit high and centred at y = -0.5, the slab reaches from -1 to 0.
        Json components = Json::array({{{"type", "BoxCollider"}, {"fields", {{"size", {20, 1, 20}}}}}});
        if (withProbe) components.push_back({{"type", "Probe"}});
        return {{"name", "Floor"},
                {"layer", 6},
                {"transform", {{"position", {0, -0.5, 0}}}},
                {"components", components}};
    }
    // A ball of radius 0.5 at height y.
    static Json Ball(float y, bool withProbe = false) {
        Json components =
            Json::array({{{"type", "Rigidbody"}, {"fields", {{"mass", 0.45}, {"angularDrag", 0.5}}}},
                         {{"type", "SphereCollider"}, {"fields", {{"radius", 0.5}}}}});
        if (withProbe) components.push_back({{"type", "Probe"}});
        return {{"name", "Ball"},
                {"layer", 4},
                {"transform", {{"position", {0, y, 0}}}},
                {"components", components}};
    }

    Engine::Application app;
    Engine::Scene* scene = nullptr;
    std::unique_ptr<Engine::PhysicsSystem> physics;
    std::shared_ptr<Engine::MemoryResourceProvider> provider;

private:
    int _spawned = 0;
};

}  // namespace PhysicsSceneTest
