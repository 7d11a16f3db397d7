// The facade's queries and the layer set-up, on a scene of templates.
#include "SceneFixture.h"

using namespace Engine;
using namespace PhysicsSceneTest;
using Engine::Physics::LayerMask;

namespace {

class QueriesTest : public SceneTest {};

TEST_F(QueriesTest, QueriesLeadToTheCollidersObjects) {
    GameObject* floor = Spawn("Match/Floor", Floor());
    Json ballJson = Ball(3.0f);
    // Ball() lists the Rigidbody before the SphereCollider, so index 0 reaches the body's fields.
    // Reordering that list would put isKinematic on the collider instead.
    ballJson["components"][0]["fields"]["isKinematic"] = true;
    GameObject* ball = Spawn("Match/Ball", ballJson);

    Engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetGameObject(), ball);
    EXPECT_EQ(hit.GetRigidbody(), ball->GetComponent<Rigidbody>());
    // The ray starts at y = 10 and the ball's top is at 3 + 0.5 = 3.5, which leaves 6.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    // The ball's layer is outside this mask, so the same ray goes on to the floor. The floor has
    // no Rigidbody, hence the null body.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f, LayerMask::GetMask("GameBounds")));
    EXPECT_EQ(hit.GetGameObject(), floor);
    EXPECT_EQ(hit.GetRigidbody(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 5.0f)) << "too short";

    // A buffer of five, as the ricochet code uses: two hits, nearest first,
    // the rest untouched.
    Engine::RaycastHit hits[5];
    ASSERT_EQ(Physics::SphereCastNonAlloc({0, 10, 0}, 0.5f, {0, -1, 0}, hits), 2);
    EXPECT_EQ(hits[0].GetGameObject(), ball);
    EXPECT_EQ(hits[1].GetGameObject(), floor);
    EXPECT_EQ(hits[2].collider, nullptr);
    EXPECT_EQ(Physics::SphereCastAll({0, 10, 0}, 0.5f, {0, -1, 0}).size(), 2u);

    // The ball sensor's query: one slot, the "Ball" layer only.
    Engine::Collider* found[1] = {};
    // The capsule surrounds the ball's centre at y = 3 and ends well above the floor, so the mask
    // alone decides between one hit here and none with "PlayerPawn" below.
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({0, 2, 0}, {0, 4, 0}, 0.3f, found, LayerMask::GetMask("Ball")),
              1);
    EXPECT_EQ(found[0]->GetGameObject(), ball);
    EXPECT_EQ(
        Physics::OverlapCapsuleNonAlloc({0, 2, 0}, {0, 4, 0}, 0.3f, found, LayerMask::GetMask("PlayerPawn")),
        0);
    Engine::Collider* all[4] = {};
    // Four slots for two colliders, so the buffer does not cut the count short.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 4.0f, all), 2);

    DestroyImmediate(ball);
    // No frame runs after the destruction, so the collider must leave the physics world at once
    // and not at the next step.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 4.0f, all), 1)
        << "a destroyed collider is never found";
    EXPECT_EQ(all[0]->GetGameObject(), floor);
}

TEST_F(QueriesTest, TriggersCanBeLeftOutOfQueries) {
    Spawn("Match/Goal",
          {{"name", "Goal"}, {"components", {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}}}}});
    Engine::Collider* found[2] = {};
    // Without an explicit trigger argument the query reports triggers; the same sphere with Ignore
    // finds nothing.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, found), 1);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, found, LayerMask::All(),
                                             QueryTriggerInteraction::Ignore),
              0);
}

TEST_F(QueriesTest, MeshColliderFromATemplateIsHitOnItsTriangles) {
    // One quad, 10 x 10, at height 0 of its object, which stands at y = 2.
    GameObject* bounds =
        Spawn("Match/Bounds", {{"name", "Bounds"},
                               {"layer", 6},
                               {"transform", {{"position", {0, 2, 0}}}},
                               {"components",
                                {{{"type", "MeshCollider"},
                                  {"fields",
                                   {{"vertices", {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}},
                                    {"indices", {0, 2, 1, 0, 3, 2}}}}}}}});
    Engine::RaycastHit hit;
    // x = z = 1 lies on the diagonal from vertex 0 to vertex 2, the edge both triangles share, so
    // the ray must not slip through the seam.
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, hit, 100.0f, LayerMask::GetMask("GameBounds")));
    EXPECT_EQ(hit.GetGameObject(), bounds);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({6, 10, 0}, {0, -1, 0}, hit)) << "off the mesh";
    const Bounds box = bounds->GetComponent<MeshCollider>()->GetBounds();
    // The box is in world space: it holds y = 2, the object's height, although the vertices are at
    // 0. It ends at x = 5, between 4.9 and 5.1.
    EXPECT_TRUE(box.Contains({4.9f, 2.0f, -4.9f}));
    EXPECT_FALSE(box.Contains({5.1f, 2.0f, 0.0f}));
}

TEST_F(QueriesTest, IgnoredLayerPairsPassThroughAndTheObjectLayerDecides) {
    GameObject* floor = Spawn("Match/Floor", Floor());
    GameObject* ball = Spawn("Match/Ball", Ball(1.0f));
    Physics::IgnoreLayerCollision("Ball", "GameBounds");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layer("GameBounds"), Layer("Ball")));
    app.RunFrames(50);
    // Resting on the floor would leave the centre at 0.5. Below -1 it has passed the slab's bottom
    // face.
    EXPECT_LT(ball->GetTransform()->GetPosition().y, -1.0f) << "fell through";

    // Moved to a layer that still meets the floor: it lands.
    ball->SetLayer(Layer("Default"));
    // The speed gained in the fall is cleared, so the second drop starts from rest.
    ball->GetComponent<Rigidbody>()->SetVelocity(glm::vec3(0.0f));
    ball->GetTransform()->SetPosition({0, 1, 0});
    app.RunFrames(100);
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 0.02f);
    (void)floor;
}

TEST_F(QueriesTest, LayerSettingsRejectUnknownNames) {
    Physics::PhysicsSettings bad{kGameLayers, {{"Ball", "Balls"}}, glm::vec3(0.0f, -9.81f, 0.0f)};
    // Each bad name is a near miss or absent from kGameLayers. It must throw, because a silently
    // dropped pair or an empty mask would only show later as wrong collisions.
    EXPECT_THROW(Physics::Configure(bad), std::invalid_argument);
    EXPECT_THROW(Physics::IgnoreLayerCollision("Ball", "Nope"), std::invalid_argument);
    EXPECT_THROW(LayerMask::GetMask("SuperBal"), std::invalid_argument);

    Physics::PhysicsSettings good{kGameLayers, {{"Ball", "PlayerPawn"}}, glm::vec3(0.0f, -20.0f, 0.0f)};
    Physics::Configure(good);
    // The physics system already exists when Configure runs, so its world must take over the new
    // table. Pairs that are not listed still collide.
    EXPECT_TRUE(physics->GetWorld().GetLayerCollision(Layer("Ball"), Layer("Ball")));
    EXPECT_FALSE(physics->GetWorld().GetLayerCollision(Layer("Ball"), Layer("PlayerPawn")));
    EXPECT_EQ(physics->GetWorld().GetGravity().y, -20.0f);
    EXPECT_EQ(LayerMask::NameToLayer("OnlyAgainstDefault"), 8);
}

}  // namespace
