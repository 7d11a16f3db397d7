/*
 * Checks how a physical controller sets up its body and keeps one input component enabled for the
 * chosen mode. A mode is requested by writing inputType and applied at the controller's next
 * update, which disables the old input and enables the one for the new mode. Inputs are kept for
 * reuse, and a mode without an input is reported through the log.
 */
#include "characters/controllers/VidAdurCharacterController.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {
namespace {

using Corvane::CharacterInput::CharacterInputBase;
using Corvane::CharacterInput::InputType;
using Corvane::Settings::LateralMoveType;
using TARN::DudAzezi::VidAdurCharacterController;

class InputModeTest : public CharacterScene {};

// The enabled inputs on the controller's object.
std::vector<CharacterInputBase*> EnabledInputs(const Engine::Component* controller) {
    std::vector<CharacterInputBase*> out;
    // Disabled inputs stay on the object after a mode change, so counting components alone would
    // not show which one is in use.
    for (CharacterInputBase* input : controller->GetComponents<CharacterInputBase>())
        if (input->enabled()) out.push_back(input);
    return out;
}

TEST_F(InputModeTest, CreationSetsUpTheBodyAndOneInput) {
    // The collider takes its size from the settings at creation, so they have to be changed before
    // the character is spawned.
    Settings()->colliderRadius = 0.4f;
    Settings()->colliderHeight = 1.8f;
    auto* controller =
        SpawnCharacter("VidAdurCharacterController")->GetComponent<VidAdurCharacterController>();

    ASSERT_NE(controller->Collider(), nullptr);
    EXPECT_FLOAT_EQ(controller->Collider()->GetRadius(), 0.4f);
    EXPECT_FLOAT_EQ(controller->Collider()->GetHeight(), 1.8f);
    // The centre is raised by the full collider height, 1.8, not by half of it.
    EXPECT_EQ(controller->Collider()->GetCenter(), glm::vec3(0, 1.8f, 0));
    ASSERT_NE(controller->RigidBody(), nullptr);
    EXPECT_EQ(controller->RigidBody()->GetConstraints(), Engine::RigidbodyConstraints::FreezeAll);
    EXPECT_FALSE(controller->RigidBody()->UsesGravity());
    EXPECT_TRUE(controller->OnGround);
    EXPECT_EQ(Settings()->ControllerType, Corvane::Settings::ControllerType::VurAvur);
    ASSERT_NE(controller->Attributes, nullptr);
    EXPECT_EQ(controller->Attributes->speed, 10.0f);
    ASSERT_TRUE(controller->Avatar);
    // The template calls this child "Rig"; after creation the bound avatar's object goes by
    // "Avatar".
    EXPECT_EQ(controller->Avatar->GetGameObject()->GetName(), "Avatar");

    const auto enabled = EnabledInputs(controller);
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled[0], controller->InputController());
    EXPECT_EQ(Engine::TypeRegistry::NameOf(*enabled[0]), "UserCharacterInput");
    EXPECT_EQ(enabled[0]->Controller.Get(), controller);
}

TEST_F(InputModeTest, AChangedModeTakesEffectNextFrameAndTheAgentDoesTheMoving) {
    auto* controller =
        SpawnCharacter("VidAdurCharacterController")->GetComponent<VidAdurCharacterController>();
    Frames(1);
    CharacterInputBase* user = controller->InputController();
    controller->Attributes->speed = 1.0f;
    // Only a request: _currentInputType follows in the next frame.
    controller->inputType = InputType::NavMeshAgent;
    Frames(1);

    EXPECT_EQ(controller->_currentInputType, InputType::NavMeshAgent);
    const auto enabled = EnabledInputs(controller);
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_NE(enabled[0], user);
    EXPECT_EQ(Engine::TypeRegistry::NameOf(*enabled[0]), "NavMeshCharacterInput");

    // The test fills in the record itself, so the active input must not overwrite it.
    SilenceInput(controller);
    const glm::vec3 start = controller->GetTransform()->GetPosition();
    controller->inputState->lateralMovement = 1;
    controller->inputState->strafeToggled = true;
    // In agent mode the controller acts on neither request: ten frames of forward movement leave
    // the position as it was, and the strafe toggle does not change the lateral mode.
    Frames(10);
    EXPECT_EQ(controller->GetTransform()->GetPosition(), start);
    EXPECT_EQ(controller->lateralMoveType, LateralMoveType::RotateInDirection);

    controller->inputType = InputType::User;  // back again: the same component, not a new one
    Frames(1);
    ASSERT_EQ(EnabledInputs(controller).size(), 1u);
    EXPECT_EQ(EnabledInputs(controller)[0], user);
    // One input per mode used so far, user and agent; a third would mean that switching back had
    // created a duplicate.
    EXPECT_EQ(controller->GetComponents<CharacterInputBase>().size(), 2u);
}

TEST_F(InputModeTest, ReplayHasNoInput) {
    auto* atCreation = SpawnCharacter("CharacterController", Json{{"inputType", "Replay"}})
                           ->GetComponent<Corvane::Character::CharacterController>();
    // The failure at creation is logged as an exception and does not reach the caller, so the
    // controller exists, but without an enabled input.
    EXPECT_EQ(CountLog(Engine::LogType::Exception, "InputMode: Replay not supported"), 1u);
    EXPECT_TRUE(EnabledInputs(atCreation).empty());

    auto* atRunTime =
        SpawnCharacter("CharacterController")->GetComponent<Corvane::Character::CharacterController>();
    Frames(1);
    atRunTime->inputType = InputType::Replay;
    // The mode is never accepted, so each update tries again: one report from the first controller
    // plus three frames make 4.
    Frames(3);  // reported at every update that tries to apply it
    EXPECT_EQ(CountLog(Engine::LogType::Exception, "InputMode: Replay not supported"), 4u);
    EXPECT_TRUE(EnabledInputs(atRunTime).empty());
}

}  // namespace
}  // namespace CharacterTests
