/*
 * Checks what the dome does to a ball, or to a pawn carrying it, on contact, and how the ripple
 * shown for the hit spreads and ends. The collider and the visuals sit on the same object, and
 * SetUp runs a frame before a test uses them. Launch lets physics bring the ball to the lid, while
 * other tests pass OnCollisionEnter a hand-made Collision to fix the contact point and normal
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/Collision.h"
#include "match/vfx/ForceFieldCollider.h"
#include "match/vfx/ForceFieldVisuals.h"
#include "tests/match/ball/BallFixture.h"

namespace BallTests {
namespace {

using TARN::Visuals::ForceFieldCollider;
using TARN::Visuals::ForceFieldVisuals;

constexpr int kObstacleLayer = 7;

// The ball match with a dome lid at y = 8 (its underside at 7.5).
class ForceFieldTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        Engine::GameObject* dome = Engine::GameObject::Create("Dome");
        dome->SetLayer(kObstacleLayer);
        dome->GetTransform()->SetPosition({0, 8, 0});
        dome->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 24});
        collider = dome->AddComponent<ForceFieldCollider>();
        visuals = dome->AddComponent<ForceFieldVisuals>();
        Frames(1);
    }

    void Launch(const glm::vec3& from, const glm::vec3& velocity) {
        // The reset comes first because the lines below replace the position and motion it leaves.
        // Without gravity the ball keeps its launch speed until it hits.
        ball->ResetForKickOff();
        ball->GetTransform()->SetPosition(from);
        Body()->SetKinematic(false);
        Body()->SetUseGravity(false);
        Body()->SetVelocity(velocity);
    }

    ForceFieldCollider* collider = nullptr;
    ForceFieldVisuals* visuals = nullptr;
};

TEST_F(ForceFieldTest, TheBallBouncesBackWithEightyPercentAndARipple) {
    Launch({2, 3, 1}, {0, 10, 0});
    // From y = 3 the underside is 4.5 units away, at 10 units per second at most 0.45 s or 23
    // frames. The limit of 100 ends the loop if the ball never turns.
    int frames = 0;
    while (Body()->GetVelocity().y >= 0.0f && frames++ < 100) Frames(1);
    EXPECT_LT(Body()->GetVelocity().y, 0.0f);
    EXPECT_NEAR(glm::length(Body()->GetVelocity()), 8.0f, 0.5f);
    EXPECT_TRUE(visuals->_showingImpact);
    EXPECT_LT(visuals->_waveDistance, 0.2f);
    Frames(120);  // 2.4 s at 2 units per second: the ripple has spread to 4 and stopped
    EXPECT_FALSE(visuals->_showingImpact);
    EXPECT_GE(visuals->_waveDistance, ForceFieldVisuals::MAX_WAVE_DISTANCE);
}

TEST_F(ForceFieldTest, AContactTheRayCannotReachDoesNothing) {
    Launch({0, 3, 0}, {0, 0, 0});
    Engine::Collision touch;
    touch.collider = ball->GetComponent<Engine::Collider>();
    // The contact lies below the ball: the ray points away from the dome.
    touch.contacts.push_back({glm::vec3(0, 2.5f, 0), glm::vec3(0, 1, 0), 0.0f, 0.0f});
    collider->OnCollisionEnter(touch);
    EXPECT_FALSE(visuals->_showingImpact);
    EXPECT_EQ(Body()->GetVelocity(), glm::vec3(0.0f));
}

TEST_F(ForceFieldTest, APawnCarryingTheBallIntoTheDomeLosesIt) {
    PlayerForm* pawn = MakePawn(TeamID::TeamA, {0, 0, 0});
    ASSERT_TRUE(ball->AttachToPlayer(pawn));
    ball->GetTransform()->SetPosition({0, 6.5f, 0});
    Engine::Collision touch;
    // The contact names the pawn's collider, not the ball's, so the dome has to reach the ball
    // through its carrier. The ball at 6.5 is below the contact at 7.5, so this time the ray
    // points at the dome.
    touch.collider = pawn->GetComponent<Engine::Collider>();
    touch.contacts.push_back({glm::vec3(0, 7.5f, 0), glm::vec3(0, -1, 0), 0.0f, 0.0f});
    collider->OnCollisionEnter(touch);
    EXPECT_EQ(ball->possessingPlayer.Get(), nullptr);
    EXPECT_TRUE(visuals->_showingImpact);
    EXPECT_FALSE(Body()->IsKinematic());
}

TEST_F(ForceFieldTest, ASecondImpactRestartsTheRipple) {
    visuals->ShowImpactVFX({1, 7.5f, 0}, {0, -1, 0});
    // 50 frames of 0.02 s at 2 units per second take the ripple to 2.
    Frames(50);
    EXPECT_NEAR(visuals->_waveDistance, 2.0f, 0.1f);
    visuals->ShowImpactVFX({-3, 7.5f, 2}, {0, -1, 0});
    EXPECT_FLOAT_EQ(visuals->_waveDistance, 0.0f);
    EXPECT_TRUE(visuals->_showingImpact);
}

}  // namespace
}  // namespace BallTests
