/*
 * Tests how the animator chooses and plays clips: the generated motion map, locomotion on layer 0,
 * and actions on layer 1. Tests either write to the controller's input state and step a frame, or
 * call the animator directly and look at the result at once. The scene sets the transition time to
 * zero, so a single frame is enough for the requested clip to be the current one. An action in
 * InPlace mode takes over from locomotion and input until it ends, while an Additive one plays
 * alongside both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/animator/ClipLibrary.h"
#include "characters/controllers/VidAdurCharacterController.h"
#include "tests/characters/animator/AnimatorScene.h"

namespace CharacterTests {
namespace {

using Corvane::Character::DudAzezi::ActionPlayMode;
using Corvane::CharacterInput::DiscreteMovement;
using Corvane::Settings::LateralMoveType;
using Corvane::Settings::MovementType;
using TARN::DudAzezi::VidAdurAnimator;

using MotionMapTest = AnimatorScene;
using LocomotionTest = AnimatorScene;
using ActionTest = AnimatorScene;

TEST_F(MotionMapTest, EveryNamedClipIsGeneratedAndMapped) {
    VidAdurAnimator* animator = Spawn();
    // Spawn only records a failure when it finds no animator, so the test has to stop here before
    // using the pointer.
    ASSERT_NE(animator, nullptr);
    const auto& map = *animator->Motions;
    for (const auto* clip :
         {&map.Idle_01, &map.Idle_02, &map.Idle_03, &map.IdlePuffed, &map.IdleExhasted, &map.Walk,
          &map.WalkLeft, &map.WalkRight, &map.Run, &map.RunLeft, &map.RunRight, &map.RotateLeft,
          &map.RotateRight, &map.StrafeLeft, &map.StrafeRight, &map.StrafeLeftFast, &map.StrafeRightFast})
        EXPECT_NE(*clip, nullptr);
    ASSERT_EQ(map.EmbeddedActions.size(), 12u);
    // IDs count from 1 and must match the ID stored in the action, because callers play actions by
    // number.
    for (int id = 1; id <= 12; ++id) {
        const auto action = animator->GetActionMotion(id);
        EXPECT_EQ(action->ID, id);
        EXPECT_EQ(action->mode, ActionPlayMode::Additive);
        EXPECT_NE(action->Clip(), nullptr) << id;
    }
    EXPECT_EQ(map.RotateLeft->GetName(), "Character_Rig|WalkOnSpotLeft");
    EXPECT_EQ(map.Jump->Clip()->GetName(), "Character_Rig|IdleJump");
    // The random sets: ten idles, 22 celebrations, four tantrums.
    const auto& set = TARN::DudAzezi::ClipLibrary::Load();
    EXPECT_NE(set.Find("Character_Rig|Idle_10"), nullptr);
    EXPECT_NE(set.Find("Character_Rig|Celebrate_22"), nullptr);
    EXPECT_NE(set.Find("Character_Rig|Tantrum_04"), nullptr);
    EXPECT_EQ(set.Find("Character_Rig|Tantrum_05"), nullptr);
}

TEST_F(MotionMapTest, CustomActionsNumberFromThirteenAndUnknownIdsFail) {
    VidAdurAnimator* animator = Spawn();
    auto& map = *animator->Motions;
    // The twelve embedded actions hold IDs 1 to 12, so the first created action becomes 13 and the
    // next 14.
    map.CreateAction();
    map.CreateAction();
    EXPECT_EQ(map.CustomActions->at(0)->ID, 13);
    EXPECT_EQ(map.CustomActions->at(1)->ID, 14);
    EXPECT_EQ(map.GetActionMotion(14), map.CustomActions->at(1));
    try {
        map.GetActionMotion(0);
        FAIL() << "ID 0 is not in the map";
    } catch (const std::out_of_range& e) {
        // Only the start of the message is compared, as the rest depends on the object it names.
        EXPECT_TRUE(std::string(e.what()).starts_with("No Action with ID 0 defined on ")) << e.what();
    }
}

TEST_F(MotionMapTest, ApplyActionSettingsCopiesPlaySettingsAndSharesCustomActions) {
    VidAdurAnimator* target = Spawn();
    VidAdurAnimator* source = Spawn();
    // All three values are changed on the source before the copy, so the checks on the target can
    // tell copied settings from its own.
    source->Motions->Shoot->mode = ActionPlayMode::InPlace;
    source->Motions->Shoot->blendWeight = 0.9f;
    source->Motions->Shoot->normalizedTime = 0.25f;
    source->Motions->CreateAction();
    target->Motions->ApplyActionSettings(*source->Motions);
    EXPECT_EQ(target->Motions->Shoot->mode, ActionPlayMode::InPlace);
    EXPECT_FLOAT_EQ(target->Motions->Shoot->blendWeight, 0.9f);
    EXPECT_FLOAT_EQ(target->Motions->Shoot->normalizedTime, 0.25f);
    // This compares the lists themselves, not their contents: both maps hold the same list
    // afterwards, so an action created through one is seen by the other.
    EXPECT_EQ(target->Motions->CustomActions, source->Motions->CustomActions);

    // A target action that has lost its embedded clip makes the whole call throw instead of being
    // skipped.
    target->Motions->Shoot->_embeddedClip = nullptr;
    EXPECT_THROW(target->Motions->ApplyActionSettings(*source->Motions), std::runtime_error);
}

// For a speedSign of 1 or -1 only the direction of playback is checked, since the rate itself may
// vary with movement. With 0 the clip must play at its normal rate of 1.
struct LocomotionCase {
    const char* name;
    MovementType type;
    LateralMoveType lateral;
    std::function<void(Corvane::Character::InputState&)> request;
    bool running;
    const char* clip;  // expected layer-0 clip, after "Character_Rig|"
    int speedSign;     // sign of layer 0's speed; 0: exactly 1
};

TEST_F(LocomotionTest, ClipAndDirectionFollowTheRequest) {
    using I = Corvane::Character::InputState;
    const LocomotionCase cases[] = {
        {"move-rotate backwards walks backwards", MovementType::MoveRotate,
         LateralMoveType::RotateInDirection, [](I& i) { i.lateralMovement = -1; }, false, "Walk", -1},
        {"move-rotate backwards running", MovementType::MoveRotate, LateralMoveType::RotateInDirection,
         [](I& i) { i.lateralMovement = -1; }, true, "Run", -1},
        {"move-rotate forward left", MovementType::MoveRotate, LateralMoveType::RotateInDirection,
         [](I& i) { i.lateralMovement = 1, i.rotation = -0.5f; }, false, "WalkLeft", 1},
        {"turn on the spot", MovementType::MoveRotate, LateralMoveType::RotateInDirection,
         [](I& i) { i.rotation = 1; }, false, "WalkOnSpotRight", 0},
        {"fast strafe", MovementType::MoveRotate, LateralMoveType::Strafe, [](I& i) { i.rotation = -1; },
         true, "RunStrafeLeft", 0},
        {"arcade back, turning: forwards", MovementType::Arcade, LateralMoveType::RotateInDirection,
         [](I& i) { i.discreteMovement = DiscreteMovement::Back; }, false, "Walk", 1},
        {"arcade back, strafing: backwards", MovementType::Arcade, LateralMoveType::Strafe,
         [](I& i) { i.discreteMovement = DiscreteMovement::Back; }, false, "Walk", -1},
        {"arcade forward right running", MovementType::Arcade, LateralMoveType::RotateInDirection,
         [](I& i) { i.discreteMovement = DiscreteMovement::ForwardRight; }, true, "RunRight", 1},
        {"directional sideways strafes slowly", MovementType::Directional, LateralMoveType::Strafe,
         [](I& i) {
             // Running is switched on in this row, yet the walking strafe is expected, unlike the
             // MoveRotate row that gets RunStrafeLeft.
             i.move = {-1, 0, 0};
         },
         true, "WalkStrafeLeft", 1},
        {"directional sideways turning", MovementType::Directional, LateralMoveType::RotateInDirection,
         [](I& i) {
             // The same kind of sideways request as in the row before, but RotateInDirection turns
             // it into a turning clip at normal rate instead of a strafe.
             i.move = {1, 0, 0};
         },
         false, "WalkOnSpotRight", 0},
        {"directional backwards", MovementType::Directional, LateralMoveType::RotateInDirection,
         [](I& i) {
             // Going backwards plays the walk in reverse here even with RotateInDirection, whereas
             // the Arcade type plays it forwards in that mode.
             i.move = {0, 0, -1};
         },
         false, "Walk", -1},
    };
    // One character serves all the rows, so movement type, lateral type and input are set anew for
    // each.
    VidAdurAnimator* animator = Spawn();
    auto* controller = animator->Controller.Get();
    for (const LocomotionCase& c : cases) {
        controller->movementType = c.type;
        controller->lateralMoveType = c.lateral;
        I& input = Input(animator);
        // A fresh state clears the previous row's request. Without it the lateralMovement of -1
        // from the first rows would still be there for a row that sets only rotation.
        input = I();
        input.runToggled = c.running;
        c.request(input);
        Frames(1);
        EXPECT_EQ(LayerClip(animator, 0), std::string("Character_Rig|") + c.clip) << c.name;
        const float speed = animator->_animancer->GetLayerSpeed(0);
        if (c.speedSign == 0)
            EXPECT_FLOAT_EQ(speed, 1.0f) << c.name;
        else
            EXPECT_GT(speed * static_cast<float>(c.speedSign), 0.0f) << c.name;
    }
}

TEST_F(LocomotionTest, SlowCharactersIdleWhateverTheInput) {
    VidAdurAnimator* animator = Spawn();
    // The forward request stays, but at this low speed the character counts as standing. The idle
    // comes from a set of several, so only the start of its name is checked.
    Settings()->movementSpeed = 0.05f;
    animator->Controller->movementType = MovementType::MoveRotate;
    Input(animator).lateralMovement = 1;
    Frames(1);
    EXPECT_TRUE(LayerClip(animator, 0).starts_with("Character_Rig|Idle_")) << LayerClip(animator, 0);
}

TEST_F(LocomotionTest, FatigueChoosesTheTiredIdles) {
    VidAdurAnimator* animator = Spawn("VidAdurCharacterController");
    // State belongs to the derived controller, while the animator holds its controller through a
    // more general type, hence the cast.
    auto* controller = dynamic_cast<TARN::DudAzezi::VidAdurCharacterController*>(animator->Controller.Get());
    ASSERT_NE(controller, nullptr);
    controller->State.FatigueEnabled = true;
    // 0.8 still gives the puffed idle and 0.85 the exhausted one, so the upper limit of the puffed
    // range is included.
    const std::pair<float, const char*> cases[] = {{0.7f, "Character_Rig|IdlePuffed"},
                                                   {0.8f, "Character_Rig|IdlePuffed"},
                                                   {0.85f, "Character_Rig|IdleExhasted"}};
    for (const auto& [fatigue, clip] : cases) {
        // The clip is asked for directly, with no frame in between that could change the fatigue
        // just set.
        controller->State.Fatigue = fatigue;
        EXPECT_EQ(animator->GetIdleClip()->GetName(), clip) << fatigue;
    }
    controller->State.Fatigue = 0.5f;
    EXPECT_EQ(animator->GetIdleClip(), animator->_defaultIdleAnimation);
}

TEST_F(ActionTest, JumpWinsTheFrameAndTheIndexPlaysNext) {
    VidAdurAnimator* animator = Spawn();
    auto& input = Input(animator);
    // Both requests arrive in the same frame. The jump is taken and cleared, while the index stays
    // at 4 and is played and reset to 0 one frame later.
    input.jump = true;
    input.actionIndex = 4;
    Frames(1);
    EXPECT_EQ(LayerClip(animator, 1), "Character_Rig|IdleJump");
    EXPECT_FALSE(input.jump);
    EXPECT_EQ(input.actionIndex, 4);
    Frames(1);
    EXPECT_EQ(LayerClip(animator, 1), "Character_Rig|Pass");
    EXPECT_EQ(input.actionIndex, 0);
}

TEST_F(ActionTest, InPlaceHoldsTheInputUntilTheClipEnds) {
    VidAdurAnimator* animator = Spawn();
    auto* controller = animator->Controller.Get();
    // The mode has to be changed before PlayAction, because the input is already off when that
    // call returns.
    animator->Motions->Shoot->mode = ActionPlayMode::InPlace;
    animator->PlayAction(9);
    EXPECT_FALSE(controller->InputEnabled);
    EXPECT_FLOAT_EQ(animator->_animancer->GetLayerWeight(1), 1.0f);
    Frames(1);
    EXPECT_EQ(LayerClip(animator, 0), "");  // locomotion is suspended
    // Nothing in the test switches the input back on: the end of the clip does. The limit of 100
    // frames keeps a clip that never ends from hanging the test.
    EXPECT_TRUE(FramesUntil([&] { return controller->InputEnabled; }, 100));
    EXPECT_EQ(animator->_activeAction, nullptr);
    Frames(1);
    EXPECT_NE(LayerClip(animator, 0), "");  // and comes back

    animator->PlayAction(4);  // Additive: input stays on, locomotion keeps playing
    EXPECT_TRUE(controller->InputEnabled);
    // Additive actions play at a layer weight of 0.5 here, against 1 for the InPlace action above.
    EXPECT_FLOAT_EQ(animator->_animancer->GetLayerWeight(1), 0.5f);
    Frames(1);
    EXPECT_NE(LayerClip(animator, 0), "");
}

TEST_F(ActionTest, ClipEventsReachTheEngineAnimatorInOrder) {
    VidAdurAnimator* animator = Spawn();
    std::vector<std::string> events;
    animator->_animancer->SetEventListener(
        [&](const Engine::AnimationEvent& e, Engine::AnimationState&) { events.push_back(e.name); });
    Input(animator).actionIndex = 8;  // Tackle
    // The result of the wait can be ignored: if the events don't arrive in time, the list compared
    // below is too short and the test fails.
    FramesUntil([&] { return events.size() >= 2; }, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"TACKLE", "TACKLE_FINISHED"}));
}

TEST_F(ActionTest, MissingClipEndsTheActionAtOnce) {
    VidAdurAnimator* animator = Spawn();
    auto* controller = animator->Controller.Get();
    // InPlace makes this the hard case: input normally returns when the clip ends, and without a
    // clip there is no such end to wait for. The action must therefore finish within the call,
    // with input on and no active action left.
    animator->Motions->Tackle->_embeddedClip = nullptr;
    animator->Motions->Tackle->mode = ActionPlayMode::InPlace;
    animator->PlayAction(8);
    EXPECT_TRUE(controller->InputEnabled);
    EXPECT_EQ(animator->_activeAction, nullptr);
    EXPECT_EQ(CountLog(Engine::LogType::Error, "unable to play null clip on Character"), 1u);
}

TEST_F(ActionTest, UnknownIndexIsLoggedOnceAndCleared) {
    VidAdurAnimator* animator = Spawn();
    for (int i = 0; i < 3; ++i) {
        // The index is cleared after each frame, so it is requested again every time. Three failed
        // requests still leave a single log entry.
        Input(animator).actionIndex = 42;
        Frames(1);
        EXPECT_EQ(Input(animator).actionIndex, 0);
    }
    EXPECT_EQ(CountLog(Engine::LogType::Error, "No Action with ID 42 defined on "), 1u);
}

TEST_F(ActionTest, RandomCelebrationPlaysInPlaceAndRestoresLocomotion) {
    VidAdurAnimator* animator = Spawn();
    auto* controller = animator->Controller.Get();
    animator->PlayRandomCelebration();
    EXPECT_FALSE(controller->InputEnabled);
    EXPECT_TRUE(LayerClip(animator, 1).starts_with("Character_Rig|Celebrate_")) << LayerClip(animator, 1);
    // A random celebration carries ID 0, which the motion map itself rejects, so it can't be
    // mistaken for a mapped action.
    EXPECT_EQ(animator->_activeAction->ID, 0);
    EXPECT_TRUE(FramesUntil([&] { return controller->InputEnabled; }, 200));
    Frames(1);
    // Locomotion must come back at full weight, not only have a clip assigned again.
    EXPECT_FLOAT_EQ(animator->_animancer->GetLayerWeight(0), 1.0f);
}

}  // namespace
}  // namespace CharacterTests
