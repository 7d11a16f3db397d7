/*
 * Runs characters through keyboard, learning-agent and navmesh input, and checks what ends up in
 * the controller's inputState or, for navmesh actions, how the walk goes. Tests that need a
 * character get it from one spawn helper, which picks the input class by name. They then set keys,
 * agent outputs or action fields and step frames, or call the input directly. Key state and the
 * navmesh surface are static and shared between tests, so the fixture clears both on the way out.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "characters/input/AgentCharacterInput.h"
#include "characters/input/Keyboard.h"
#include "characters/input/UserCharacterInput.h"
#include "characters/input/navmesh/NavMeshCharacterInput.h"
#include "characters/input/navmesh/NavMeshSurface.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {
namespace {

using Corvane::Character::CharacterController;
using Corvane::CharacterInput::AgentCharacterInput;
using Corvane::CharacterInput::DiscreteMovement;
using Corvane::CharacterInput::Keyboard;
using Corvane::CharacterInput::NavMeshCharacterInput;
using Corvane::CharacterInput::NavMeshSurface;
using Corvane::CharacterInput::NavMeshWaypoints;
using Corvane::Settings::KeyCode;
using MoveMode = Corvane::Settings::CharacterSettings::MoveMode;

class CharacterInputsTest : public CharacterScene {
protected:
    void TearDown() override {
        // Neither belongs to the scene: a key left down or a floor left built would still be there
        // for the next test.
        Keyboard::Reset();
        NavMeshSurface::Clear();
        CharacterScene::TearDown();
    }
    // The string goes into the controller's JSON and decides the input class. The casts in the
    // tests show the pairs: "User" gives UserCharacterInput, "LearningAgent" AgentCharacterInput
    // and "NavMeshAgent" NavMeshCharacterInput.
    CharacterController* Spawn(const char* inputType, const glm::vec3& position = glm::vec3(0.0f)) {
        Engine::GameObject* root =
            SpawnCharacter("CharacterController", Json{{"inputType", inputType}},
                           Json::array({Json{{"type", "CharacterAvatarBase"}}}), position);
        // Callers use InputController() and inputState straight after this helper returns, so the
        // new controller gets its first frames here.
        Frames(2);
        return root->GetComponent<CharacterController>();
    }
};

TEST_F(CharacterInputsTest, KeyboardMoveLengthFollowsMoveModeAndRunFlag) {
    struct Case {
        MoveMode mode;
        bool run;
        float length;
    };
    // Full length is expected where the run key agrees with the mode and half where it disagrees.
    // Holding the key in Walk mode therefore gives 0.5, not a longer move.
    const Case cases[] = {{MoveMode::Walk, false, 1.0f},
                          {MoveMode::Walk, true, 0.5f},
                          {MoveMode::Run, false, 0.5f},
                          {MoveMode::Run, true, 1.0f}};
    CharacterController* controller = Spawn("User");
    ASSERT_NE(dynamic_cast<Corvane::CharacterInput::UserCharacterInput*>(controller->InputController()),
              nullptr);
    // Up stays down through the whole loop, so lateralMovement is 1 in each case and just the
    // length of the move vector varies.
    Keyboard::SetKey(KeyCode::UpArrow, true);
    for (const Case& c : cases) {
        Settings()->moveMode = c.mode;
        // Passing false also releases the key that the preceding case held down.
        Keyboard::SetKey(Settings()->runKey, c.run);
        Frames(2);
        const auto& input = *controller->inputState;
        EXPECT_FLOAT_EQ(input.lateralMovement, 1.0f);
        EXPECT_NEAR(glm::length(input.move), c.length, 1e-5f) << static_cast<int>(c.mode) << c.run;
        EXPECT_NEAR(glm::normalize(input.move).z, 1.0f, 1e-5f);  // the character faces +z
    }
}

TEST_F(CharacterInputsTest, KeysDecideInTheirOrder) {
    Keyboard::SetKey(KeyCode::UpArrow, true);
    Keyboard::SetKey(KeyCode::LeftArrow, true);
    // With Up and Left both down the discrete answer is a single direction, Forward. The move
    // vector adds the two instead: x is -1 from Left and z is 1 from Up, with no scaling to length
    // 1.
    EXPECT_EQ(Corvane::CharacterInput::CharacterInputBase::GetDiscreteMovementFromInput(),
              DiscreteMovement::Forward);
    EXPECT_EQ(Corvane::CharacterInput::CharacterInputBase::GetMoveFromInput(), glm::vec3(-1, 0, 1));
    // Up and Left are released so that Keypad7 alone accounts for the diagonal.
    Keyboard::Reset();
    Keyboard::SetKey(KeyCode::Keypad7, true);
    EXPECT_EQ(Corvane::CharacterInput::CharacterInputBase::GetDiscreteMovementFromInput(),
              DiscreteMovement::ForwardLeft);
}

TEST_F(CharacterInputsTest, AgentOutputsBecomeRequests) {
    CharacterController* controller = Spawn("LearningAgent");
    auto* input = dynamic_cast<AgentCharacterInput*>(controller->InputController());
    ASSERT_NE(input, nullptr);
    // Starts from a type other than the expected Arcade, so the check below proves that the call
    // changed it.
    controller->movementType = Corvane::Settings::MovementType::MoveRotate;
    Engine::ML::ActionBuffers actions;
    // Under the configuration the input starts with, the first number, 2, becomes actionIndex and
    // the second, 5, becomes ForwardLeft.
    actions.discreteActions = {2, 5};
    input->OnAgentActions(actions);
    EXPECT_EQ(controller->inputState->actionIndex, 2);
    EXPECT_EQ(controller->movementType, Corvane::Settings::MovementType::Arcade);
    EXPECT_EQ(controller->inputState->discreteMovement, DiscreteMovement::ForwardLeft);

    // The discrete numbers stay as they were. The two floats now drive the movement, 0.5 as
    // lateralMovement and -0.25 as rotation, and the type leaves Arcade again.
    input->_outputConfiguration = AgentCharacterInput::OutputConfiguration::ContinuousMovementPlusAction;
    actions.continuousActions = {0.5f, -0.25f};
    input->OnAgentActions(actions);
    EXPECT_EQ(controller->movementType, Corvane::Settings::MovementType::MoveRotate);
    EXPECT_FLOAT_EQ(controller->inputState->lateralMovement, 0.5f);
    EXPECT_FLOAT_EQ(controller->inputState->rotation, -0.25f);

    input->_outputConfiguration = AgentCharacterInput::OutputConfiguration::Custom;
    EXPECT_THROW(input->OnAgentActions(actions), std::runtime_error);  // no handler
    EXPECT_THROW(input->GetMockActionBuffers(), std::logic_error);
}

TEST_F(CharacterInputsTest, ProxyAgentDecidesEveryTenthFrame) {
    CharacterController* controller = Spawn("LearningAgent");
    auto* input = dynamic_cast<AgentCharacterInput*>(controller->InputController());
    input->_agentMode = AgentCharacterInput::AgentMode::ProxyAgent;
    // Restarts the count, since frames have already run in Spawn and the nine and one below are
    // counted from here.
    input->_mockDecisionCount = 0;
    // A mock decision gives at most 2, so 99 serves as a marker: while it is still there, no
    // decision has been written.
    controller->inputState->actionIndex = 99;
    Frames(9);
    EXPECT_EQ(controller->inputState->actionIndex, 99);
    Frames(1);
    EXPECT_LE(controller->inputState->actionIndex, 2);
    EXPECT_EQ(input->_mockDecisionCount, 0);
}

TEST_F(CharacterInputsTest, WaypointsStopAtTheLastOrLoop) {
    ASSERT_TRUE(NavMeshSurface::BuildFloor({-10, 0, -10}, {10, 0, 10}));
    // Both variants run in one scene on the same floor, first the one that stops and then the one
    // that loops.
    for (bool loop : {false, true}) {
        CharacterController* controller = Spawn("NavMeshAgent", {0, 0, 0});
        auto* input = dynamic_cast<NavMeshCharacterInput*>(controller->InputController());
        ASSERT_NE(input, nullptr);
        input->actionType = Corvane::CharacterInput::NavMeshActionType::WayPoint;
        // The action type is switched and a frame run before the waypoint action is asked for.
        Frames(1);
        auto* waypoints = input->GetAction<NavMeshWaypoints>();
        ASSERT_NE(waypoints, nullptr);
        waypoints->waypoints = {{3, 0, 0}, {3, 0, 3}, {0, 0, 3}};
        waypoints->loop = loop;
        bool wentBack = false;
        // 1500 frames is a ceiling, not a duration: the loop leaves once the agent has reached
        // index 2, the last of the three points.
        for (int i = 0; i < 1500; ++i) {
            Frames(1);
            if (waypoints->_currentIndex == 2 && waypoints->_agentReachedTarget) break;
        }
        EXPECT_EQ(waypoints->_currentIndex, 2) << loop;
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            // Remembers that index 0 was seen at any time, because a looping agent may have moved
            // on to index 1 before the 100 frames are over.
            wentBack = wentBack || waypoints->_currentIndex == 0;
        }
        EXPECT_EQ(wentBack, loop);
        const glm::vec3 p = controller->GetTransform()->GetPosition();
        // Height is left out: x and z are compared with the last waypoint, (3 on z, 0 on x). A
        // looping agent has already set off again, so it is not measured.
        if (!loop) EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(0, 3)), 0.5f);
        controller->GetGameObject()->SetActive(false);
    }
}

TEST_F(CharacterInputsTest, FollowNeverStartsInsideItsStoppingDistance) {
    ASSERT_TRUE(NavMeshSurface::BuildFloor({-10, 0, -10}, {10, 0, 10}));
    CharacterController* controller = Spawn("NavMeshAgent");
    auto* input = dynamic_cast<NavMeshCharacterInput*>(controller->InputController());
    auto* follow = input->GetAction<Corvane::CharacterInput::NavMeshFollow>();
    ASSERT_NE(follow, nullptr);
    follow->stoppingDistance = 2.0f;
    // The starting distance of 1 lies inside the stopping distance of 2, and one frame is enough
    // for the action to raise it to 2.
    follow->startingDistance = 1.0f;
    follow->target = Engine::GameObject::Create("Target")->GetTransform();
    follow->target->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(follow->startingDistance, 2.0f);
    // The point is far off the floor, which ends at 10 on both axes, and the call reports that by
    // throwing.
    EXPECT_THROW(follow->SetDestination({500, 0, 500}), std::runtime_error);
}

}  // namespace
}  // namespace CharacterTests
