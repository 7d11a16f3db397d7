/*
 * Tests the orbit camera's pitch limits, zoom range, behaviour without a target, and following in
 * step with physics. Most tests set the camera's fields and call single stages of its update
 * directly, so that exact values can be compared; the others step whole frames. Input comes from
 * the shared Keyboard state, which is reset after each test.
 */
#include <gtest/gtest.h>

#include "characters/camera/ThirdPersonCamera.h"
#include "characters/input/Keyboard.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {
namespace {

using Corvane::Cameras::ThirdPersonCamera;
using Corvane::CharacterInput::Keyboard;
using Corvane::Settings::ThirdPersonCameraSettings;

class ThirdPersonCameraTest : public CharacterScene {
protected:
    void SetUp() override {
        CharacterScene::SetUp();
        SetResource("Test/CameraSettings",
                    Json{{"type", "ThirdPersonCameraSettings"}, {"fields", Json::object()}});
        settings = Engine::Resources::Load<ThirdPersonCameraSettings>("Test/CameraSettings");
        Engine::GameObject* go = Engine::GameObject::Create("Camera");
        camera = go->AddComponent<ThirdPersonCamera>();
        camera->SetSettings(settings);
        target = Engine::GameObject::Create("Target")->GetTransform();
        Frames(2);
    }
    void TearDown() override {
        // Key and mouse state is static, so a key held down in one test would still be down in the
        // next.
        Keyboard::Reset();
        CharacterScene::TearDown();
    }
    ThirdPersonCameraSettings* settings = nullptr;
    ThirdPersonCamera* camera = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(ThirdPersonCameraTest, PitchStopsAtItsLimits) {
    camera->SetAngles(0.0f, 0.0f);
    // A negative y raises YRotation and a positive one lowers it, so these two large steps end at
    // the upper limit of 80 and the lower limit of -20.
    camera->SetRotation({0.0f, -100.0f});  // pitch down a long way
    EXPECT_FLOAT_EQ(camera->YRotation, 80.0f);
    camera->SetRotation({0.0f, 100.0f});
    EXPECT_FLOAT_EQ(camera->YRotation, -20.0f);
    // Angles past a full turn wrap before they are clamped: 370 becomes 10, not 360.
    EXPECT_FLOAT_EQ(ThirdPersonCamera::ClampAngle(370.0f, -360.0f, 360.0f), 10.0f);
}

TEST_F(ThirdPersonCameraTest, ScrollZoomsWithinTheDistanceRange) {
    camera->_target = target;
    camera->distanceTarget = 10.0f;
    Keyboard::SetMouseDelta(0.0f, 0.0f, 1.0f);
    // One notch of scrolling gives a small negative movement, which brings the camera closer.
    EXPECT_FLOAT_EQ(camera->GetMovementInput(), -0.0625f);
    camera->SetMoveDirection(camera->GetMovementInput());
    const float z = camera->MoveDirection.z;
    EXPECT_FLOAT_EQ(z, -0.0625f * camera->GetTransform()->Forward().z);
    // Both steps are far larger than the range, so the distance must stop at 4 and then at 10.
    camera->MoveDirection = {0, 0, -100};
    camera->CalculateTargetPosition(0.02f);
    EXPECT_FLOAT_EQ(camera->distanceTarget, 4.0f);
    camera->MoveDirection = {0, 0, 100};
    camera->CalculateTargetPosition(0.02f);
    EXPECT_FLOAT_EQ(camera->distanceTarget, 10.0f);
}

TEST_F(ThirdPersonCameraTest, WithoutATargetOnlyTheRotationFollows) {
    const glm::vec3 before = camera->GetTransform()->GetPosition();
    Keyboard::SetKey(settings->rotateRightKey, true);
    Frames(3);
    EXPECT_EQ(camera->GetTransform()->GetPosition(), before);
    EXPECT_GT(camera->XRotation, 0.0f);
}

TEST_F(ThirdPersonCameraTest, LatePhysicsStepMovesOncePerStepsSeen) {
    settings->updateMode = ThirdPersonCameraSettings::UpdateMode::LatePhysicsStep;
    camera->_target = target;
    // Without smoothing the camera covers the whole distance in one frame, so x can be compared
    // with 5 directly.
    settings->smoothFollow = false;
    target->SetPosition({5, 0, 0});
    Frames(1);  // one physics step per 20 ms frame
    EXPECT_NEAR(camera->GetTransform()->GetPosition().x, 5.0f, 1e-3f);
    // The collected step time and the flag are used up by the move, so a later frame without a
    // physics step has nothing left to apply.
    EXPECT_FLOAT_EQ(camera->_fixedDeltaTime, 0.0f);
    EXPECT_FALSE(camera->_fixedFrame);
}

}  // namespace
}  // namespace CharacterTests
