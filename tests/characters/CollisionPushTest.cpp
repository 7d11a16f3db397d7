/*
 * Places two overlapping characters in the physics scene and checks how their power decides the
 * outcome of the contact. The weaker one is unfrozen, pushed and given an action, then frozen
 * again after a delay; equals are both pushed. Each test spawns the pair, waits for the first
 * reaction and then runs on past the delay.
 */
#include "characters/controllers/VidAdurCharacterController.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {
namespace {

using Engine::RigidbodyConstraints;
using TARN::DudAzezi::VidAdurCharacterController;

class CollisionPushTest : public CharacterScene {
protected:
    // Two VurAvur side by side along x, their capsules (radius 1.5) overlapping.
    void SpawnPair(float leftPower, float rightPower) {
        left = SpawnCharacter("VidAdurCharacterController", Json::object(),
                              Json::array({Json{{"type", "CharacterAvatarBase"}}}), {0, 0, 0})
                   ->GetComponent<VidAdurCharacterController>();
        // With the centres 2.9 apart and two radii of 1.5, the capsules overlap by 0.1, enough for
        // a contact without any movement.
        right = SpawnCharacter("VidAdurCharacterController", Json::object(),
                               Json::array({Json{{"type", "CharacterAvatarBase"}}}), {2.9f, 0, 0})
                    ->GetComponent<VidAdurCharacterController>();
        // Power is set after creation but before the first frame, as the contact is resolved while
        // frames run.
        left->Attributes->power = leftPower;
        right->Attributes->power = rightPower;
    }
    // Runs frames until either VurAvur reacted to the contact.
    void UntilContact() {
        // A failed assertion here only leaves this helper; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(FramesUntil(
            [&] { return left->inputState->actionIndex != 0 || right->inputState->actionIndex != 0; }, 50));
        Frames(3);  // the push acts over the following steps
    }

    // Raw pointers, not handles: once a test destroys one of the objects, it must not use that
    // pointer again.
    VidAdurCharacterController* left = nullptr;
    VidAdurCharacterController* right = nullptr;
};

TEST_F(CollisionPushTest, TheWeakerIsPushedAndTheStrongerStandsFirm) {
    SpawnPair(0.9f, 0.2f);
    UntilContact();

    EXPECT_EQ(left->inputState->actionIndex, 0);
    EXPECT_EQ(left->RigidBody()->GetConstraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(left->RigidBody()->GetVelocity(), glm::vec3(0.0f));

    EXPECT_EQ(right->inputState->actionIndex, 1);  // Dizzy
    EXPECT_EQ(right->RigidBody()->GetConstraints(), RigidbodyConstraints::None);
    EXPECT_GT(right->RigidBody()->GetVelocity().x, 0.0f);  // away from the stronger one

    // At 0.02 seconds a step, 30 frames are 0.6 seconds, so the delayed freeze has happened.
    Frames(30);  // past the half second
    EXPECT_EQ(right->RigidBody()->GetConstraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(right->RigidBody()->GetVelocity(), glm::vec3(0.0f));
    EXPECT_EQ(CountErrors(), 0u);
}

TEST_F(CollisionPushTest, EqualsPushEachOtherApart) {
    SpawnPair(0.5f, 0.5f);
    UntilContact();

    EXPECT_EQ(left->inputState->actionIndex, 1);
    EXPECT_EQ(right->inputState->actionIndex, 1);
    // Left stands at x 0 and right at x 2.9, so moving apart means a negative and a positive x
    // velocity.
    EXPECT_LT(left->RigidBody()->GetVelocity().x, 0.0f);
    EXPECT_GT(right->RigidBody()->GetVelocity().x, 0.0f);

    Frames(30);
    EXPECT_EQ(left->RigidBody()->GetConstraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(right->RigidBody()->GetConstraints(), RigidbodyConstraints::FreezeAll);
}

TEST_F(CollisionPushTest, APushedVurAvurThatIsGoneIsLeftAlone) {
    SpawnPair(0.9f, 0.2f);
    UntilContact();
    // Destroyed while still unfrozen, so the delayed freeze falls due within the next 30 frames,
    // after its target has gone.
    Engine::Destroy(right->GetGameObject());
    Frames(30);  // the pending re-freeze finds nothing
    EXPECT_EQ(CountErrors(), 0u);
}

}  // namespace
}  // namespace CharacterTests
