// Bodies built from templates: simulation moves the Transform, code moving
// the Transform moves the body, and the physics scene follows the objects'
// active and enabled state.
#include <functional>

#include "SceneFixture.h"

#include <glm/gtc/epsilon.hpp>

using namespace Engine;
using namespace PhysicsSceneTest;

namespace {

// Adds nothing to SceneTest and only names the suite. GoogleTest builds a new fixture object for
// each test, but the cases of a loop inside one test share it, so those loops destroy their own
// objects between rounds.
class BodiesTest : public SceneTest {};

TEST_F(BodiesTest, DroppedBallComesToRestOnTheFloorAtItsScaledRadius) {
    struct Case {
        float scale;
        float restHeight;
        bool colliderListedFirst;  // the collider wakes before the body exists
    };
    // The expected rest height is the ball's radius times its scale, as the floor's top lies at y
    // = 0: 0.5 * 1 = 0.5 and 0.5 * 2 = 1.0. The third case repeats the first with the component
    // order reversed.
    for (const Case& c : {Case{1.0f, 0.5f, false}, Case{2.0f, 1.0f, false}, Case{1.0f, 0.5f, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << " colliderListedFirst " << c.colliderListedFirst);
        GameObject* floor = Spawn("Match/Floor", Floor());
        Json ball = Ball(3.0f);
        ball["transform"]["scale"] = {c.scale, c.scale, c.scale};
        // Entry 0 is the Rigidbody and entry 1 the collider, so after the swap the collider comes
        // first and has no body to join yet.
        if (c.colliderListedFirst) std::swap(ball["components"][0], ball["components"][1]);
        GameObject* go = Spawn("Match/Ball", ball);
        auto* body = go->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->GetMass(), 0.45f);
        ASSERT_TRUE(body->HasBody());
        // In the swapped case this catches a ball collider that was registered as static on waking
        // and never handed over to the body.
        EXPECT_EQ(physics->GetWorld().GetStaticColliderCount(), 1u) << "only the floor is static";

        // One frame is 0.02 s. With earth-like gravity the ball drops about 1.2 m in 25 frames, to
        // roughly y = 1.8, which clears even the 1.1 bound of the scale 2 case.
        app.RunFrames(25);  // 0.5 s: still falling
        const float midFall = go->GetTransform()->GetPosition().y;
        EXPECT_LT(midFall, 3.0f);
        EXPECT_GT(midFall, c.restHeight + 0.1f);
        EXPECT_FLOAT_EQ(body->GetPosition().y, midFall);

        app.RunFrames(150);
        EXPECT_NEAR(go->GetTransform()->GetPosition().y, c.restHeight, 0.02f);
        EXPECT_NEAR(glm::length(body->GetVelocity()), 0.0f, 0.05f);
        // Both objects must go before the next case, or a second floor would break the static
        // count of one and an old ball could block the new one.
        DestroyImmediate(go);
        DestroyImmediate(floor);
        app.RunFrames(1);
    }
}

TEST_F(BodiesTest, TemplateFieldsReachTheBody) {
    // The constraints value 84 is 4 + 16 + 64, three bits set, matching the three freeze flags
    // compared below. Mass, drag and size are given as integers where the engine may hold floats.
    GameObject* go =
        Spawn("Match/Pawn", {{"name", "Pawn"},
                             {"layer", 1},
                             {"components",
                              {{{"type", "Rigidbody"},
                                {"fields",
                                 {{"mass", 50},
                                  {"drag", 10},
                                  {"useGravity", false},
                                  {"constraints", 84},
                                  {"collisionDetectionMode", "ContinuousDynamic"}}}},
                               {{"type", "CapsuleCollider"},
                                {"fields",
                                 {{"radius", 0.85},
                                  {"height", 2},
                                  {"direction", "Y"},
                                  {"material", {{"friction", 0}, {"frictionCombine", "minimum"}}},
                                  {"center", {0, 1, 0}}}}}}}});
    auto* body = go->GetComponent<Rigidbody>();
    EXPECT_FALSE(body->UsesGravity());
    EXPECT_EQ(body->GetCollisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezePositionY |
                                          RigidbodyConstraints::FreezeRotationX |
                                          RigidbodyConstraints::FreezeRotationZ);
    // A push sideways and up: the frozen height holds, drag slows it.
    body->SetVelocity({5.0f, 5.0f, 0.0f});
    // Ten frames are 0.2 s. A drag of 10 leaves about e^-2, or 0.14, of the sideways speed, so 5
    // drops to about 0.7, below the limit of 1, after travelling some 0.4 units.
    app.RunFrames(10);
    const glm::vec3 p = go->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_GT(p.x, 0.1f);
    EXPECT_LT(glm::length(body->GetVelocity()), 1.0f);
    auto* capsule = go->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->GetMaterial().friction, 0.0f);
    EXPECT_EQ(capsule->GetMaterial().frictionCombine, Physics::MaterialCombine::Minimum);
    EXPECT_EQ(capsule->GetMaterial().bounciness, 0.0f) << "unlisted members keep their defaults";
    // Bounds of the capsule around its raised centre.
    const Bounds b = capsule->GetBounds();
    // Height 2 around a centre at y = 1 spans 0 to 2, and the sideways extent is the radius.
    EXPECT_NEAR(b.GetMin().y, 0.0f, 1e-4f);
    EXPECT_NEAR(b.GetMax().y, 2.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.85f, 1e-4f);
}

// GetBounds keeps its answer while nothing it depends on changes; each of
// these changes must show at the next call.
TEST_F(BodiesTest, BoundsFollowEveryChangeOfPoseScaleAndShape) {
    GameObject* parent = Spawn("Match/Holder", {{"name", "Holder"}});
    GameObject* go = Spawn("Match/Crate", {{"name", "Crate"}, {"components", {{{"type", "BoxCollider"}}}}});
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* box = go->GetComponent<BoxCollider>();
    struct Step {
        const char* change;
        std::function<void()> apply;
        glm::vec3 center, extents;
    };
    // Steps accumulate, so their order matters and each expectation builds on the one before.
    // Parent scale: 2 * (1, 0, 0) + (0, 2, 0) = (2, 2, 0). Centre: the offset (0, 1, 0) doubles to
    // 2, giving y = 4. Turn: that offset swings to (-2, 0, 0), giving (0, 2, 0), and the x and y
    // extents swap.
    const Step steps[] = {
        {"none", [] {}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {"own move", [&] { go->GetTransform()->SetLocalPosition({1, 0, 0}); }, {1, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {"parent move", [&] { parent->GetTransform()->SetPosition({0, 2, 0}); }, {1, 2, 0}, {0.5f, 0.5f, 0.5f}},
        {"parent scale", [&] { parent->GetTransform()->SetLocalScale({2, 2, 2}); }, {2, 2, 0}, {1, 1, 1}},
        {"size", [&] { box->SetSize({1, 2, 1}); }, {2, 2, 0}, {1, 2, 1}},
        {"centre", [&] { box->SetCenter({0, 1, 0}); }, {2, 4, 0}, {1, 2, 1}},
        {"turn", [&] { go->GetTransform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))); },
         {0, 2, 0}, {2, 1, 1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // The first call must notice the change; the second, with nothing changed in between, must
        // return the same answer from the kept value.
        for (int ask = 0; ask < 2; ++ask) {
            const Bounds b = box->GetBounds();
            EXPECT_NEAR(glm::length(b.center - step.center), 0.0f, 1e-5f);
            EXPECT_NEAR(glm::length(b.extents - step.extents), 0.0f, 1e-5f);
        }
    }
}

TEST_F(BodiesTest, MovingATransformFromCodeMovesItsCollider) {
    GameObject* wall = Spawn(
        "Match/Wall",
        {{"name", "Wall"}, {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {1, 1, 1}}}}}}}});
    GameObject* ball = Spawn("Match/Ball", Ball(5.0f));
    auto* body = ball->GetComponent<Rigidbody>();
    // Kinematic keeps gravity from moving the ball, so the exact position checks at the end hold.
    body->SetKinematic(true);
    app.RunFrames(1);

    wall->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    ball->GetTransform()->SetPosition({-10.0f, 0.0f, 0.0f});
    Engine::RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({10.0f, 5.0f, 0.0f}, {0, -1, 0}, hit)) << "not synced before the next step";
    app.RunFrames(1);
    ASSERT_TRUE(Physics::Raycast({10.0f, 5.0f, 0.0f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetGameObject(), wall);
    // The wall is 1 high and centred on y = 0, so a ray from above meets its top face at 0.5.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_EQ(body->GetPosition(), glm::vec3(-10.0f, 0.0f, 0.0f));
    EXPECT_EQ(ball->GetTransform()->GetPosition(), glm::vec3(-10.0f, 0.0f, 0.0f))
        << "kinematic: nothing moves it";
}

// Colliders whose pose did not change are skipped when the world is synced;
// a move of the object, or of a parent, after quiet frames still counts.
TEST_F(BodiesTest, AStaticColliderFollowsItsParentAfterQuietFrames) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* wall = Spawn(
        "Match/Wall",
        {{"name", "Wall"}, {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {1, 1, 1}}}}}}}});
    wall->GetTransform()->SetParent(holder->GetTransform());
    app.RunFrames(10);
    Engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, {0, -1, 0}, hit));

    // Only the parent's transform is written; the wall's local position stays the same, so a check
    // on local values alone would miss this move.
    holder->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    app.RunFrames(1);
    // The old spot must be empty as well, which rules out a collider left behind there.
    EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, {0, -1, 0}, hit));
    ASSERT_TRUE(Physics::Raycast({10.0f, 5.0f, 0.0f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetGameObject(), wall);

    app.RunFrames(10);
    // Local (0, 0, 3) under a holder at (10, 0, 0) is world (10, 0, 3). The wall is only 0.5 deep
    // on each side, so the ray at z = 3 hits only if this second move arrived.
    wall->GetTransform()->SetLocalPosition({0.0f, 0.0f, 3.0f});
    app.RunFrames(1);
    ASSERT_TRUE(Physics::Raycast({10.0f, 5.0f, 3.0f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetGameObject(), wall);
}

TEST_F(BodiesTest, InactiveObjectsAndDisabledCollidersLeaveThePhysicsScene) {
    enum class Toggle { ObjectInactive, ColliderDisabled, ParentInactive };
    for (Toggle toggle : {Toggle::ObjectInactive, Toggle::ColliderDisabled, Toggle::ParentInactive}) {
        SCOPED_TRACE(static_cast<int>(toggle));
        GameObject* holder = GameObject::Create("Holder");
        GameObject* ball = Spawn("Match/Ball", Ball(0.0f));
        ball->GetTransform()->SetParent(holder->GetTransform());
        auto* collider = ball->GetComponent<SphereCollider>();
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetKinematic(true);
        // Exactly one hit is required: the array has room for four, so a collider registered twice
        // would fail too.
        auto hitsBall = [] {
            Engine::Collider* found[4] = {};
            return Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, found) == 1;
        };
        // No frame has run since the spawn: adding and removing colliders shows in queries at
        // once, whereas a moved Transform waits for the next step.
        ASSERT_TRUE(hitsBall());
        const auto set = [&](bool on) {
            switch (toggle) {
                case Toggle::ObjectInactive:
                    ball->SetActive(on);
                    break;
                case Toggle::ColliderDisabled:
                    collider->SetEnabled(on);
                    break;
                case Toggle::ParentInactive:
                    holder->SetActive(on);
                    break;
            }
        };
        set(false);
        EXPECT_FALSE(hitsBall());
        // Holds for the disabled collider too: a body whose only collider is off leaves the world,
        // although its Rigidbody is still enabled.
        EXPECT_EQ(physics->GetWorld().GetBodyCount(), 0u);
        app.RunFrames(2);
        set(true);
        EXPECT_TRUE(hitsBall());
        EXPECT_TRUE(body->HasBody());
        EXPECT_TRUE(body->IsKinematic()) << "settings survive the rebuild";
        // Takes the child ball along; a leftover ball would spoil the next round's counts.
        DestroyImmediate(holder);
    }
}

TEST_F(BodiesTest, DestroyingTheRigidbodyLeavesAStaticCollider) {
    GameObject* ball = Spawn("Match/Ball", Ball(2.0f));
    auto* collider = ball->GetComponent<SphereCollider>();
    ASSERT_EQ(physics->GetWorld().GetBodyCount(), 1u);
    Destroy(ball->GetComponent<Rigidbody>());
    // Destroy, unlike DestroyImmediate, is given a frame to take effect before the counts are
    // read.
    app.RunFrames(1);
    EXPECT_EQ(physics->GetWorld().GetBodyCount(), 0u);
    EXPECT_EQ(physics->GetWorld().GetStaticColliderCount(), 1u);
    EXPECT_EQ(collider->GetAttachedRigidbody(), nullptr);
    // Read after that frame rather than assumed to be 2, since the ball may already have fallen
    // slightly.
    const float y = ball->GetTransform()->GetPosition().y;
    app.RunFrames(20);
    EXPECT_EQ(ball->GetTransform()->GetPosition().y, y) << "no body, no fall";
    DestroyImmediate(ball);
    EXPECT_EQ(physics->GetWorld().GetStaticColliderCount(), 0u);
}

TEST_F(BodiesTest, ColliderOnAChildRidesWithItsBodyWithoutTouchingIt) {
    // A pawn with a sensor capsule on a child that overlaps the pawn's own
    // capsule: the parts of one body never meet.
    GameObject* pawn = Spawn("Match/Pawn", Json::parse(R"({
      "name": "Pawn", "layer": 1,
      "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.5}},
        {"type": "Probe"}
      ],
      "children": [{
        "name": "Sensor", "layer": 3,
        "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.6}}, {"type": "Probe"}]
      }]
    })"));
    auto* body = pawn->GetComponent<Rigidbody>();
    GameObject* sensor = pawn->GetTransform()->Find("Sensor")->GetGameObject();
    auto* sensorCollider = sensor->GetComponent<CapsuleCollider>();
    EXPECT_EQ(sensorCollider->GetAttachedRigidbody(), body);

    body->SetVelocity({1.0f, 0.0f, 0.0f});
    app.RunFrames(50);  // 1 s at 1 m/s
    EXPECT_NEAR(pawn->GetTransform()->GetPosition().x, 1.0f, 0.02f) << "not pushed by its own sensor";
    EXPECT_EQ(pawn->GetComponent<Probe>()->Total(), 0);
    EXPECT_EQ(sensor->GetComponent<Probe>()->Total(), 0);
    // The sensor trails its body by one step at most.
    Engine::Collider* found[2] = {};
    // The mask shuts out the pawn's own capsule on layer 1, which also covers this point. A sensor
    // left at the origin would reach only x = 0.6 and miss, while one trailing by a step, 0.02,
    // still covers it.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({1.0f, 0.0f, 0.0f}, 0.05f, found,
                                             Physics::LayerMask::GetMask("BallSensor")),
              1);
    EXPECT_EQ(found[0], sensorCollider);
}

}  // namespace
