/*
 * Checks that the IK controller refuses a plain avatar, binds an IK one, and copies its ground and
 * crouch state into the animation state during a frame.
 */
#include "characters/controllers/IKCharacterController.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {
namespace {

using Corvane::Character::IK::IKAvatar;
using Corvane::Character::IK::IKCharacterController;

class IKCharacterControllerTest : public CharacterScene {};

TEST_F(IKCharacterControllerTest, HandsItsAnimationStateOnEveryFrame) {
    // A plain avatar first: the IK controller binds only its own kind.
    auto* controller = SpawnCharacter("IKCharacterController", Json::object(),
                                      Json::array({Json{{"type", "CharacterAvatarBase"}}}))
                           ->GetComponent<IKCharacterController>();
    EXPECT_FALSE(controller->Avatar);
    auto* ik = controller->GetTransform()->GetChild(0)->GetGameObject()->AddComponent<IKAvatar>();
    // The search at creation has already ended without a match, so it has to be run again to find
    // the component added since.
    controller->InitAvatar();
    EXPECT_EQ(controller->Avatar.Get(), ik);

    Frames(1);
    controller->OnGround = true;
    controller->inputState->crouch = true;
    // Starts away from its target so that the easing shows: one frame takes off a fifth, 1 - 0.02
    // x 10 x 1 = 0.8.
    controller->animState->yVelocity = 1.0f;
    Frames(1);
    EXPECT_TRUE(controller->animState->onGround);
    EXPECT_TRUE(controller->animState->crouch);
    EXPECT_NEAR(controller->animState->yVelocity, 0.8f, 1e-5f);  // eased towards 0 by 0.02 x 10
    EXPECT_EQ(controller->animState->moveDirection, glm::vec3(0.0f));
    EXPECT_EQ(CountErrors(), 0u);
}

}  // namespace
}  // namespace CharacterTests
