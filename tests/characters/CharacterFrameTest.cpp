/*
 * Runs characters built from templates through single frames and checks what each component sees
 * at its turn. A writer fills the controller's input record, the controller refreshes or clears
 * that record, and the animator copies what is left, so the assertions pin the order writer,
 * controller, animator. Other tests swap and remove avatars, where replaced objects live on until
 * the frame ends, so checks on their removal come after a further frame. The last test calls the
 * animator's helpers directly.
 */
#include <memory>
#include <vector>

#include "characters/base/CharacterAnimatorBase.h"
#include "characters/controllers/SimpleCharacterController.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {
namespace {

using Corvane::Character::CharacterAnimatorBase;
using Corvane::Character::CharacterAvatarBase;
using Corvane::Character::InputState;
using Corvane::Character::SimpleCharacterController;

// Writes the driver's requests each frame, as the match pawn does.
class Writer : public QEL::Core::CoreBehaviour {
public:
    // Both values differ from the cleared state of the record (0.0 and 0), so a read of 0 can only
    // mean that the controller cleared them after the write.
    float lateralMovement = 0.7f;
    int actionIndex = 5;

protected:
    void OnUpdate() override {
        auto* controller = GetComponent<SimpleCharacterController>();
        controller->inputState->lateralMovement = lateralMovement;
        controller->inputState->actionIndex = actionIndex;
        // The run request goes in as a toggle, not as isRunning. The controller derives isRunning
        // from it, which lets the test tell a refreshed record from one that was merely written.
        controller->inputState->runToggled = true;
    }
};

// Keeps what it read from its controller's record in its own update.
class ReadingAnimator : public CharacterAnimatorBase {
public:
    // One entry per update, held by value. The entries keep the state of their own frame although
    // the controller goes on reusing a single record.
    std::vector<InputState> seen;
    void PlayAction(std::shared_ptr<Corvane::Character::DudAzezi::ActionMotionBase>) override {}

protected:
    // Reads through Controller without a check, so the animator has to be bound to a controller
    // before its first update.
    void OnUpdate() override { seen.push_back(*Controller->inputState); }
};

class CharacterFrameTest : public CharacterScene {
protected:
    void SetUp() override {
        CharacterScene::SetUp();
        // SetUp runs before each test, while a name may still be registered from an earlier one.
        // The lookup keeps the registration to the first time.
        if (!Engine::TypeRegistry::Find("Test.Writer")) Engine::TypeRegistry::Register<Writer>("Test.Writer");
        if (!Engine::TypeRegistry::Find("Test.ReadingAnimator"))
            Engine::TypeRegistry::Register<ReadingAnimator>("Test.ReadingAnimator");
    }

    // Writer and controller on the root, avatar and animator on the child.
    SimpleCharacterController* SpawnDriven() {
        // The frame test needs the writer to update before the controller and the controller
        // before the animator; the template lists them in that order. The settings resource is the
        // fixture's own asset, stored in its SetUp, so that must have run first.
        SetResource(
            "Test/Driven",
            Json{{"name", "Driven"},
                 {"components",
                  Json::array({Json{{"type", "Test.Writer"}},
                               Json{{"type", "SimpleCharacterController"},
                                    {"fields", {{"Settings", {{"resource", kSettingsPath}}}}}}})},
                 {"children", Json::array({Json{
                                  {"name", "Rig"},
                                  {"components", Json::array({Json{{"type", "CharacterAvatarBase"}},
                                                              Json{{"type", "Test.ReadingAnimator"}}})}}})}});
        Engine::GameObject* go = Engine::Instantiate(Engine::Resources::LoadTemplate("Test/Driven"));
        return go->GetComponent<SimpleCharacterController>();
    }
};

TEST_F(CharacterFrameTest, TheAnimatorSeesThisFramesRequestRefreshed) {
    SimpleCharacterController* controller = SpawnDriven();
    auto* animator = controller->GetGameObject()->GetComponentInChildren<ReadingAnimator>();
    ASSERT_NE(animator, nullptr);
    // Nothing here assigns the controller by hand: instantiating the template has already bound
    // the animator on the child to the controller on the root.
    EXPECT_EQ(animator->Controller.Get(), controller);
    // The controller records its own kind in the settings asset it was given, and Settings() loads
    // that same asset.
    EXPECT_EQ(Settings()->ControllerType, Corvane::Settings::ControllerType::Simple);

    // One frame gives exactly one entry, so seen[n] below is the record as it stood in frame n,
    // counted from 0.
    Frames(1);
    ASSERT_EQ(animator->seen.size(), 1u);
    EXPECT_FLOAT_EQ(animator->seen[0].lateralMovement, 0.7f);
    EXPECT_EQ(animator->seen[0].actionIndex, 5);
    EXPECT_TRUE(animator->seen[0].isRunning);  // derived by the controller earlier in the frame
    EXPECT_EQ(animator->seen[0]._movementType, Corvane::Settings::MovementType::MoveRotate);

    // Input disabled (an in-place action playing): the writes are cleared
    // before the animator reads them, the run flag survives.
    controller->InputEnabled = false;
    // The writer still puts in 5 and 0.7 during this frame. The zeros show that the clearing
    // happens after the write and before the animator's read, not once when the flag was changed.
    Frames(1);
    EXPECT_EQ(animator->seen[1].actionIndex, 0);
    EXPECT_EQ(animator->seen[1].lateralMovement, 0.0f);
    EXPECT_FALSE(animator->seen[1].isRunning);
    EXPECT_TRUE(animator->seen[1].runToggled);

    // No request has to be restored by hand: the writer repeats its values each frame, and
    // isRunning is derived again from the toggle that survived.
    controller->InputEnabled = true;
    Frames(1);
    EXPECT_EQ(animator->seen[2].actionIndex, 5);
    EXPECT_TRUE(animator->seen[2].isRunning);
}

TEST_F(CharacterFrameTest, SetAvatarReplacesTheRig) {
    SimpleCharacterController* controller =
        SpawnCharacter("SimpleCharacterController")->GetComponent<SimpleCharacterController>();
    Frames(1);
    // A weak handle, so it can be asked after the frame whether the avatar still exists. A raw
    // pointer would dangle by then.
    Engine::Ref<CharacterAvatarBase> old = controller->Avatar;
    ASSERT_TRUE(old);

    Engine::GameObject* rig = Engine::GameObject::Create("NewRig");
    // The rig starts away from the origin and at double size so that the checks can tell the two
    // apart: SetAvatar zeroes the local position but leaves the local scale at 2.
    rig->GetTransform()->SetPosition({3, 0, 0});
    rig->GetTransform()->SetLocalScale({2, 2, 2});
    auto* avatar = rig->AddComponent<CharacterAvatarBase>();
    auto* animator = rig->AddComponent<ReadingAnimator>();
    // The avatar has to know its animator before SetAvatar is called, since the controller reaches
    // the animator through the avatar.
    avatar->CharacterAnimator = animator;

    controller->SetAvatar(avatar);
    EXPECT_EQ(controller->Avatar.Get(), avatar);  // not the old one, still there until the frame ends
    EXPECT_EQ(rig->GetTransform()->GetParent(), controller->GetTransform());
    EXPECT_EQ(rig->GetTransform()->GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(rig->GetTransform()->GetLocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(animator->Controller.Get(), controller);
    Frames(1);
    // The old avatar is gone only now, one frame after it was replaced.
    EXPECT_FALSE(old);

    // Replacing an avatar destroys the previous one, so passing the current one must not count as
    // a replacement, or the rig would destroy itself.
    controller->SetAvatar(avatar);  // the same rig again is kept
    Frames(1);
    EXPECT_EQ(controller->Avatar.Get(), avatar);
    EXPECT_TRUE(Engine::IsAlive(avatar));

    controller->SetAvatar(nullptr);
    Frames(1);
    EXPECT_FALSE(controller->Avatar);
}

TEST_F(CharacterFrameTest, AnAvatarOnTheControllersOwnObjectGoesAlone) {
    Engine::GameObject* go = Engine::GameObject::Create("Character");
    // Both components are added while the object is inactive. Once it is activated, the controller
    // has picked up the avatar from its own object, as the assertion below confirms.
    go->SetActive(false);
    auto* controller = go->AddComponent<SimpleCharacterController>();
    // Weak handles: the avatar is freed by the time the checks run.
    Engine::Ref<CharacterAvatarBase> avatar = go->AddComponent<CharacterAvatarBase>();
    Engine::Ref<SimpleCharacterController> controllerRef = controller;
    go->SetActive(true);
    ASSERT_EQ(controller->Avatar.Get(), avatar.Get());

    // Destroying the avatar's whole object would take the controller with it here, so only the
    // avatar component may go.
    controller->SetAvatar(nullptr);
    Frames(1);
    EXPECT_FALSE(avatar);
    EXPECT_TRUE(controllerRef);
}

TEST_F(CharacterFrameTest, AnimatorHelpers) {
    SimpleCharacterController* controller = SpawnDriven();
    auto* animator = controller->GetGameObject()->GetComponentInChildren<ReadingAnimator>();

    // Plain objects serve as clips because the lookup goes by name. Clips holds pointers to these
    // locals, so the animator must not use them after this test returns.
    Engine::Object idle, idleAlt, run;
    idle.SetName("Character_Rig|Idle_01");
    idleAlt.SetName("Other_Rig|Idle_01");
    run.SetName("Character_Rig|Run");
    // Two names end in "Idle_01", and the list order decides between them: idle stands before
    // idleAlt and wins. "Walk" matches no ending and gives null.
    animator->Clips = {&run, &idle, &idleAlt};
    EXPECT_EQ(animator->GetClip("Idle_01"), &idle);  // the first that ends so
    EXPECT_EQ(animator->GetClip("Run"), &run);
    EXPECT_EQ(animator->GetClip("Walk"), nullptr);

    controller->GetTransform()->SetEulerAngles({0, 90, 0});  // the animator faces +x
    EXPECT_NEAR(animator->GetAngleFromForward({1, 0, 0}), 0.0f, 1e-3f);
    // Angles are signed and taken from the animator's forward. With +x as 0, a direction along -z
    // lies at +90 and one along +z at -90.
    EXPECT_NEAR(animator->GetAngleFromForward({0, 0, -1}), 90.0f, 1e-3f);
    EXPECT_NEAR(animator->GetAngleFromForward({0, 0, 1}), -90.0f, 1e-3f);
    EXPECT_TRUE(animator->AnimationGrounded());
    EXPECT_EQ(animator->GetPivotPoint(), animator->GetTransform()->GetPosition());
}

}  // namespace
}  // namespace CharacterTests
