/*
 * Drives a spawned character through each movement type and compares where it ends up, and which
 * way it faces, with worked values. A test writes its request straight into the controller's input
 * state, steps frames of 0.02 s, then reads the root's transform and sometimes the rig's. Spawn
 * silences the regular input first, because it would otherwise replace those requests. The
 * remaining tests cover the Custom type and MoveToPosition.
 */
#include <cmath>
#include <functional>
#include <optional>

#include <glm/geometric.hpp>

#include "characters/controllers/VidAdurCharacterController.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {
namespace {

using Corvane::Character::InputState;
using Corvane::CharacterInput::DiscreteMovement;
using Corvane::Settings::MovementType;
using TARN::DudAzezi::VidAdurCharacterController;

// Angle about the y axis in degrees: 0 along +z and growing towards +x, so (1, 0, 0) gives 90.
float YawOf(const glm::vec3& forward) {
    return std::atan2(forward.x, forward.z) * 57.29578f;
}

class MovementTypesTest : public CharacterScene {
protected:
    // A VurAvur walking at 1 unit per second (running at 2), its input
    // silenced so the test's requests stand.
    VidAdurCharacterController* Spawn(MovementType type) {
        Engine::GameObject* go =
            SpawnCharacter("VidAdurCharacterController", Json{{"movementType", static_cast<int>(type)}});
        auto* controller = go->GetComponent<VidAdurCharacterController>();
        Frames(1);
        SilenceInput(controller);
        controller->Attributes->speed = 1.0f;
        return controller;
    }
};

// An empty displacement asks only that the character moved more than 0.01 units, and an empty
// avatarForward skips the check of the rig.
struct MoveCase {
    const char* name;
    MovementType type;
    std::function<void(InputState&)> request;
    int frames;                              // of 0.02 s
    std::optional<glm::vec3> displacement;   // world units
    float yaw;                               // the root's, degrees
    std::optional<glm::vec3> avatarForward;  // the rig's facing in the root's frame
};

TEST_F(MovementTypesTest, EachTypeReadsItsOwnRequest) {
    const glm::vec3 ahead(0, 0, 1);
    // 25 frames are half a second, so walking at 1 unit per second covers 0.5 units. The arcade
    // diagonal covers 0.5 on both axes, about 0.71 in all. Half rotation for 5 frames turns 720 x
    // 0.5 x 0.1 = 36 degrees. Strafing on the spot covers 1 x 0.25 x 0.5 = 0.125 units.
    const MoveCase cases[] = {
        {"arcade forward", MovementType::Arcade,
         [](InputState& s) { s.discreteMovement = DiscreteMovement::Forward; }, 25, glm::vec3(0, 0, 0.5f), 0,
         ahead},
        {"arcade diagonal is not normalised", MovementType::Arcade,
         [](InputState& s) { s.discreteMovement = DiscreteMovement::ForwardRight; }, 25,
         glm::vec3(0.5f, 0, 0.5f), 0, glm::normalize(glm::vec3(1, 0, 1))},
        {"arcade strafing keeps the rig's facing", MovementType::Arcade,
         [](InputState& s) { s.discreteMovement = DiscreteMovement::Right, s.strafeToggled = true; }, 25,
         glm::vec3(0.5f, 0, 0), 0, ahead},
        {"arcade turn on the spot moves nothing", MovementType::Arcade,
         [](InputState& s) { s.discreteMovement = DiscreteMovement::RotateLeft; }, 25, glm::vec3(0), 0,
         ahead},
        {"move-rotate forward", MovementType::MoveRotate, [](InputState& s) { s.lateralMovement = 1; }, 25,
         glm::vec3(0, 0, 0.5f), 0, std::nullopt},
        {"move-rotate turns at 720 degrees per second", MovementType::MoveRotate,
         [](InputState& s) { s.rotation = 0.5f; }, 5, glm::vec3(0), 36, std::nullopt},
        {"move-rotate forward and turn", MovementType::MoveRotate,
         [](InputState& s) { s.rotation = 1, s.lateralMovement = 0.5f, s.strafeToggled = true; }, 5,
         std::nullopt, 72, std::nullopt},
        {"move-rotate strafes on the spot at a quarter speed", MovementType::MoveRotate,
         [](InputState& s) { s.rotation = 1, s.strafeToggled = true; }, 25, glm::vec3(0.125f, 0, 0), 0,
         std::nullopt},
        {"directional backwards", MovementType::Directional,
         [](InputState& s) {
             // Only the rig turns round here: the root's yaw is expected to stay 0 while the rig
             // faces -z.
             s.move = {0, 0, -1};
         },
         25, glm::vec3(0, 0, -0.5f), 0, glm::vec3(0, 0, -1)},
        {"directional running", MovementType::Directional,
         [](InputState& s) {
             s.move = {0, 0, 1}, s.runToggled = true;
         },
         25, glm::vec3(0, 0, 1), 0, ahead},
    };
    for (const MoveCase& c : cases) {
        // Each row gets its own character, destroyed at the end, so no pose or request reaches the
        // next row.
        VidAdurCharacterController* controller = Spawn(c.type);
        Engine::Transform* root = controller->GetTransform();
        // Spawn has already run a frame, so movement is measured from here rather than from the
        // origin.
        const glm::vec3 start = root->GetPosition();
        c.request(*controller->inputState);
        Frames(c.frames);

        const glm::vec3 moved = root->GetPosition() - start;
        if (c.displacement) {
            EXPECT_NEAR(moved.x, c.displacement->x, 1e-4f) << c.name;
            EXPECT_NEAR(moved.y, c.displacement->y, 1e-4f) << c.name;
            EXPECT_NEAR(moved.z, c.displacement->z, 1e-4f) << c.name;
        } else {
            // Moving while turning follows a curve, so the end point isn't worked out for such a
            // row.
            EXPECT_GT(glm::length(moved), 0.01f) << c.name;
        }
        EXPECT_NEAR(YawOf(root->Forward()), c.yaw, 1e-2f) << c.name;
        if (c.avatarForward) {
            // The local rotation leaves out the root's own turn, so this is the facing relative to
            // the root.
            const glm::vec3 facing =
                controller->Avatar->GetTransform()->GetLocalRotation() * glm::vec3(0, 0, 1);
            EXPECT_NEAR(glm::distance(facing, *c.avatarForward), 0.0f, 1e-4f) << c.name;
        }
        Engine::Destroy(controller->GetGameObject());
        Frames(1);
    }
    EXPECT_EQ(CountErrors(), 0u);
}

TEST_F(MovementTypesTest, CustomTypeIsReportedEveryFrameAndStandsStill) {
    VidAdurCharacterController* controller = Spawn(MovementType::Custom);
    const glm::vec3 start = controller->GetTransform()->GetPosition();
    controller->inputState->move = {1, 0, 1};
    controller->inputState->lateralMovement = 1;
    const char* message = "Custom MovementType not supported on VidAdurCharacterController";
    // Spawn ran a frame with this type already, so only errors added after this count are
    // compared: one for each of the ten frames.
    const std::size_t before = CountLog(Engine::LogType::Error, message);
    Frames(10);
    EXPECT_EQ(controller->GetTransform()->GetPosition(), start);
    EXPECT_EQ(CountLog(Engine::LogType::Error, message) - before, 10u);
}

TEST_F(MovementTypesTest, MoveToPositionHeadsForTheWorldPointWhateverTheFacing) {
    VidAdurCharacterController* controller = Spawn(MovementType::MoveRotate);  // idle: moves nothing itself
    Engine::Transform* root = controller->GetTransform();
    // With the root turned away from the target, a step taken in the root's own frame would show
    // up as an error in x.
    root->SetEulerAngles({0, 90, 0});  // facing +x
    const glm::vec3 target(0, 0, 5);
    for (int i = 0; i < 10; ++i) {
        // The request is renewed before each frame. At speed 1 a frame covers 0.02 units, so ten
        // of them reach z = 0.2.
        controller->MoveToPosition(target, 1.0f, false);
        Frames(1);
    }
    const glm::vec3 p = root->GetPosition();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, 10 * 0.02f, 1e-4f);

    root->SetPosition(target + glm::vec3(0.05f, 0, 0));  // inside the arrival distance
    controller->MoveToPosition(target, 1.0f, false);
    EXPECT_EQ(controller->_moveDirection, glm::vec3(0.0f));
}

}  // namespace
}  // namespace CharacterTests
