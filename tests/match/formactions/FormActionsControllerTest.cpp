// The run protocol of the form actions on a real pawn: which requests
// switch, that every run is a fresh copy, how a copy ends, and that an ended
// action asks the pawn's agents for a new decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/events/NotificationEvents.h"
#include "match/players/formactions/FormActionTypes.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/players/formactions/FormActionsList.h"
#include "match/players/formactions/general/FormAction_KnockedDown.h"
#include "match/players/formactions/shot/FormAction_Shoot.h"
#include "tests/match/formactions/ProbeAction.h"
#include "tests/match/players/PawnFixture.h"

namespace FormActionTests {
namespace {

using namespace TARN::Player::Actions;
using QEL::AI::Game::GameMode;
using QEL::AI::Teams::TeamID;
using TARN::Player::ClockLogBlackboard;
using TARN::Player::PlayerForm;

// A condition that counts how often it was asked.
class CountingCondition : public TARN::CommonAI::Conditions::UtilityCondition {
public:
    // Several conditions can share one counter, because each keeps only the address the test gave
    // it.
    CountingCondition(bool result, int* calls) : _result(result), _calls(calls) {}
    bool Evaluate(const PlayerForm&, const TARN::Game::TARNGame*) const override {
        ++*_calls;
        return _result;
    }

private:
    bool _result;
    int* _calls;
};

// The controller copies from the fixture's own a and b, so changing their fields in a test changes
// what the next run starts with. A copy that is already running keeps its own values.
class FormActionsControllerTest : public PawnTests::PawnFixture {
protected:
    void SetUp() override {
        PawnFixture::SetUp();
        RegisterFormActionTypes();
        RegisterProbes();
        // The braced list needs one element type, hence the casts. Every permission starts out
        // granted, so a refusal in a test comes from what that test itself changed.
        for (FormAction_InputControlled* archetype :
             {static_cast<FormAction_InputControlled*>(&a), static_cast<FormAction_InputControlled*>(&b)}) {
            archetype->isEnabled = true;
            archetype->canBeInterrupted = true;
            archetype->canBeKnockedDown = true;
            archetype->canCatchTheBall = true;
        }
        a.SetName("FormAction_ProbeA");
        b.SetName("FormAction_ProbeB");
        knockedDown.SetName("FormAction_KnockedDown");
        knockedDown.isEnabled = true;
        // FormAction_Shoot is deliberately absent: RefusedRequestsLeaveTheCurrentAction requests
        // it as the type that has no archetype.
        list.actions = {&a, &b, &knockedDown};
        form = MakePawn(TeamID::TeamA, {0, 0, 0});
        // The pawn template carries the controller; the test swaps in its probes.
        controller = form->GetGameObject()->GetComponent<FormActionsController>();
        if (!controller) controller = form->GetGameObject()->AddComponent<FormActionsController>();
        controller->SetActionArchetypes(&list);
        controller->Initialize(*form);
        ClockLogBlackboard::recording = true;
        // The seam is static while the lambda holds this fixture's address, so TearDown has to
        // empty it before the fixture goes away.
        FormAction::seams.markAgentsToDecide = [this](PlayerForm& pawn) {
            EXPECT_EQ(&pawn, form);
            ++decisionMarks;
        };
    }

    void TearDown() override {
        FormAction::seams = {};
        PawnFixture::TearDown();
    }

    // Returned by reference so that a test can clear the list between its steps.
    std::vector<std::string>& Markers() {
        return form->blackboard->clockClockLogData.actionsInvokedSinceLastClock;
    }
    bool HasMarker(const std::string& marker) {
        return std::find(Markers().begin(), Markers().end(), marker) != Markers().end();
    }
    // Physics steps until the current copy has ended (bounded).
    void RunUntilEnded() {
        // There must be a current action, since the loop dereferences it unchecked. An action that
        // has already ended costs no step, and one that never ends fails after 50. The ASSERT
        // leaves only this helper, not the calling test.
        for (int i = 0; i < 50 && !controller->currentAction()->isTerminated; ++i) Frames(1);
        ASSERT_TRUE(controller->currentAction()->isTerminated);
    }

    ProbeA a;
    ProbeB b;
    FormAction_KnockedDown knockedDown;
    FormActionsList list;
    PlayerForm* form = nullptr;
    FormActionsController* controller = nullptr;
    int decisionMarks = 0;
};

TEST_F(FormActionsControllerTest, ChangeToActionKeepsOrSwitchesByTheRunningCopy) {
    const struct {
        const char* name;
        bool locked;     // the running A cannot be interrupted
        bool ended;      // A has ended before the request
        char requested;  // 'A' or 'B'
        bool force;
        bool switches;
        // For a refusal the marker names the running action: "ProbeA-Aborted" is recorded although
        // A goes on running.
        const char* marker;
    } cases[] = {
        {"same type while running goes on", false, false, 'A', false, false, "ProbeA-Continued"},
        {"same type goes on even when forced", true, false, 'A', true, false, "ProbeA-Continued"},
        {"same type after it ended runs afresh", true, true, 'A', false, true, "ProbeA-Started"},
        {"other type, interruptible: switches", false, false, 'B', false, true, "ProbeB-Started"},
        {"other type, not interruptible: refused", true, false, 'B', false, false, "ProbeA-Aborted"},
        {"other type, not interruptible, forced: switches", true, false, 'B', true, true, "ProbeB-Started"},
        {"other type, ended: switches", true, true, 'B', false, true, "ProbeB-Started"},
    };
    // Long enough that A ends only when a row ends it.
    a.steps = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        a.lockWhileRunning = c.locked;
        // Ending the old copy first makes the next request start a new one. Row 1 leaves an
        // unlocked A running; without this call, row 2 would merely continue that copy and never
        // pick up its lock. In the first row nothing is running yet, and the call has to cope with
        // that.
        controller->Terminate();
        controller->ChangeToAction<ProbeA>(true);
        ASSERT_EQ(controller->CurrentActionTypeName(), "FormAction_ProbeA");
        if (c.ended) controller->Terminate();
        // Starting A has just recorded "ProbeA-Started", which is also the marker row 3 expects,
        // so the setup's markers must go before the request under test.
        Markers().clear();

        FormAction* before = controller->currentAction();
        if (c.requested == 'A')
            controller->ChangeToAction<ProbeA>(c.force);
        else
            controller->ChangeToAction<ProbeB>(c.force);

        // Only the addresses are compared, because a switch destroys the earlier copy. The pointer
        // is dereferenced below only when no switch was expected.
        EXPECT_EQ(controller->currentAction() != before, c.switches);
        EXPECT_TRUE(HasMarker(c.marker));
        if (!c.switches) {
            EXPECT_FALSE(before->isTerminated);
        }
    }
}

TEST_F(FormActionsControllerTest, EveryRunIsAFreshCopyAndTheArchetypeStaysAsDesigned) {
    a.steps = 1000;
    a.lockWhileRunning = true;
    // The current action is null until the first request, and an idle controller counts as
    // interruptible.
    ASSERT_EQ(controller->currentAction(), nullptr);
    EXPECT_TRUE(controller->CanBeInterrupted());  // nothing runs yet

    controller->ChangeToAction<ProbeA>(false);
    auto* first = static_cast<ProbeA*>(controller->currentAction());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &a);
    EXPECT_EQ(first->GetName(), "FormAction_ProbeA");
    EXPECT_EQ(first->archetype.Get(), &a);
    EXPECT_EQ(first->steps, 1000);  // designer values come along
    // The routine is already running when ChangeToAction returns; no physics step is needed to
    // start it.
    EXPECT_TRUE(first->routine().IsRunning());
    // The blackboard refers to the archetype, not to the copy, so the entry does not depend on the
    // life of a single run.
    EXPECT_EQ(form->actionsBlackboard.currentAction.get(), &a);
    // The running copy changed its own flag; the archetype did not.
    EXPECT_FALSE(controller->CanBeInterrupted());
    EXPECT_TRUE(a.canBeInterrupted);
    EXPECT_FALSE(a.isTerminated);
    EXPECT_FALSE(a.routine().IsRunning());

    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    Engine::Ref<FormAction> firstRef = first;
    controller->ChangeToAction<ProbeB>(true);
    EXPECT_FALSE(firstRef) << "a replaced copy is destroyed";
    EXPECT_EQ(ProbeA::counters.terminations, 1);

    controller->ChangeToAction<ProbeA>(true);
    EXPECT_NE(controller->currentAction(), nullptr);
    EXPECT_EQ(controller->currentAction()->archetype.Get(), &a);
    // A has begun twice, once per copy, and B once. The blackboard's tally below has to give the
    // same counts under the archetypes' names.
    EXPECT_EQ(ProbeA::counters.begins, 2);
    EXPECT_EQ(form->actionsBlackboard.GetSortedActions(),
              (std::vector<std::pair<std::string, int>>{{"FormAction_ProbeA", 2}, {"FormAction_ProbeB", 1}}));
}

TEST_F(FormActionsControllerTest, ACopyReplacedFromItsOwnRoutineStopsAtItsNextWait) {
    a.steps = 1000;
    ProbeA::replaceItselfWith = &b;
    b.steps = 1000;
    controller->ChangeToAction<ProbeA>(false);
    // Taken before the steps, because afterwards the current action is already B's copy.
    Engine::Ref<FormAction> first = controller->currentAction();
    Frames(5);
    EXPECT_FALSE(first) << "the replaced copy is destroyed";
    EXPECT_EQ(controller->CurrentActionTypeName(), "FormAction_ProbeB");
    EXPECT_TRUE(controller->currentAction()->routine().IsRunning());
    // The rest of that step ran on the (still held) copy, and nothing after.
    EXPECT_EQ(ProbeA::counters.stepsAfterReplacingItself, 1);
    EXPECT_EQ(ProbeA::counters.terminations, 1);
}

TEST_F(FormActionsControllerTest, AnEndedActionEndsOnceAndAsksForADecision) {
    // The pawn's own physics step ticks the controller through its seams.
    FormActionsController::InstallPawnSeams(PlayerForm::seams);
    const struct {
        const char* name;
        bool endInBegin;
        int steps;
    } cases[] = {
        {"its routine runs out", false, 3},
        {"its start step ends it", true, 3},
        {"an empty body ends at once", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        a.endInBegin = c.endInBegin;
        a.steps = c.steps;
        // The counters are static and keep growing from row to row, so each row compares against
        // its own starting value.
        const int terminations = ProbeA::counters.terminations;
        decisionMarks = 0;
        Markers().clear();

        // No force is needed: the previous row's copy has ended, and a request for the same type
        // then runs afresh.
        controller->ChangeToAction<ProbeA>(false);
        FormAction* copy = controller->currentAction();
        // Only the first row gets here. The other two end inside ChangeToAction, so their routines
        // are no longer running at this point.
        if (c.steps > 0 && !c.endInBegin) {
            EXPECT_TRUE(copy->routine().IsRunning());
            Frames(1);
            EXPECT_EQ(decisionMarks, 0) << "no decision is asked for while it runs";
        }
        RunUntilEnded();
        EXPECT_FALSE(copy->routine().IsRunning());
        Frames(2);
        // A lower bound, because the ended copy stays current and the pawn may ask again on each
        // further step.
        EXPECT_GE(decisionMarks, 1);
        EXPECT_EQ(controller->currentAction(), copy) << "the ended copy stays current until the next switch";

        // Both calls reach a copy that has already ended and must change nothing: the count rises
        // by one for the whole row, and "ProbeA-Ended" appears once in the exact marker list.
        copy->Terminate();
        controller->Terminate();
        EXPECT_EQ(ProbeA::counters.terminations, terminations + 1);
        EXPECT_EQ(Markers(), (std::vector<std::string>{"ProbeA-Started", "ProbeA-Ended"}));
    }
}

TEST_F(FormActionsControllerTest, RefusedRequestsLeaveTheCurrentAction) {
    a.steps = 1000;
    controller->ChangeToAction<ProbeA>(false);
    FormAction* running = controller->currentAction();

    // All three requests are forced, which shows that force overrides a running action but not a
    // missing archetype, a disabled one or a failed condition.
    controller->ChangeToAction<FormAction_Shoot>(true);
    EXPECT_EQ(CountLog(Engine::LogType::Warning,
                       "No action of type <FormAction_Shoot> was included in this form's archetypes"),
              1u);

    b.isEnabled = false;
    controller->ChangeToAction<ProbeB>(true);
    EXPECT_EQ(CountLog(Engine::LogType::Warning,
                       "Action of type <FormAction_ProbeB> requested, but it's disabled in the archetype"),
              1u);

    // Enabled again so that the condition is what refuses; a disabled action would never ask it,
    // and calls would stay 0.
    b.isEnabled = true;
    int calls = 0;
    b.conditions().push_back(std::make_shared<CountingCondition>(false, &calls));
    controller->ChangeToAction<ProbeB>(true);
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(controller->currentAction(), running);
    EXPECT_FALSE(running->isTerminated);

    // This second controller gets neither archetypes nor Initialize. That is a setup error and
    // throws, whereas an unknown type on a bound controller only logs a warning.
    auto* unbound = form->GetGameObject()->AddComponent<FormActionsController>();
    EXPECT_THROW(unbound->ChangeToAction<ProbeA>(false), FormActionsSetupError);
}

TEST_F(FormActionsControllerTest, CanExecuteForFormStopsAtTheFirstFailingTest) {
    int calls = 0;
    // All three share one counter. The second answers false, so the count stops at 2 and the third
    // is never asked.
    a.conditions() = {std::make_shared<CountingCondition>(true, &calls),
                      std::make_shared<CountingCondition>(false, &calls),
                      std::make_shared<CountingCondition>(true, &calls)};
    EXPECT_FALSE(a.CanExecuteForForm(*form));
    EXPECT_EQ(calls, 2);

    calls = 0;
    a.isEnabled = false;
    EXPECT_FALSE(a.CanExecuteForForm(*form));
    EXPECT_EQ(calls, 0) << "a disabled action evaluates no condition";
}

TEST_F(FormActionsControllerTest, ThePawnsKnockDownGoesThroughTheController) {
    FormActionsController::InstallPawnSeams(PlayerForm::seams);
    a.steps = 1000;
    // Set before the request, because the running copy answers with the flag it was created with.
    a.canBeKnockedDown = false;
    controller->ChangeToAction<ProbeA>(false);
    form->KnockDown({1, 0, 0}, TARN::Config::KnockDownStrength::Weak);
    EXPECT_EQ(form->CurrentActionTypeName(), "FormAction_ProbeA") << "the running action forbids knock-downs";

    // This does not reach the A copy already running. The second knock-down gets through because
    // B's copy, started next, allows it.
    a.canBeKnockedDown = true;
    controller->ChangeToAction<ProbeB>(true);
    form->KnockDown({1, 0, 0}, TARN::Config::KnockDownStrength::Weak);
    EXPECT_EQ(form->CurrentActionTypeName(), "FormAction_KnockedDown");
    EXPECT_FALSE(controller->currentAction()->isTerminated);
    EXPECT_TRUE(form->blackboard->isKnockedDown);
}

TEST_F(FormActionsControllerTest, NamesAndNotifications) {
    // The name is what follows the underscore, or the whole asset name if there is none. The
    // message splits it at its capitals: "RicochetShot" gives "USED RICOCHET SHOT". An empty name
    // leaves "USED " with its trailing space.
    const struct {
        const char* asset;
        const char* name;
        const char* message;
    } names[] = {
        {"FormAction_PassToClosest", "PassToClosest", "USED PASS TO CLOSEST"},
        {"FormAction_RicochetShot", "RicochetShot", "USED RICOCHET SHOT"},
        {"NoUnderscore", "NoUnderscore", "USED NO UNDERSCORE"},
        {"FormAction_", "", "USED "},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.asset);
        a.SetName(n.asset);
        EXPECT_EQ(a.Name(), n.name);
        EXPECT_EQ(a.NotificationMessage(), n.message);
    }

    std::vector<std::string> shown;
    TARN::Game::NotificationEvents::OnRicochetShot.AddListener(
        [&](const std::string& message, QEL::AI::Player::QELPlayer*) { shown.push_back(message); });
    a.steps = 1000;
    a.notifyActionInGame = true;
    for (const char* asset : {"FormAction_RicochetShot", "FormAction_PassToClosest"}) {
        a.SetName(asset);
        // B has to run in between. Requesting A while A runs continues the same copy even when
        // forced, so the second pass would notify under the first asset's name.
        controller->ChangeToAction<ProbeB>(true);
        controller->ChangeToAction<ProbeA>(true);
        static_cast<ProbeA*>(controller->currentAction())->Notify();
    }
    // The listener refers to the local list, so it must be removed before the test returns.
    TARN::Game::NotificationEvents::ClearAll();
    EXPECT_EQ(shown, std::vector<std::string>{"USED RICOCHET SHOT"});
    EXPECT_EQ(CountLog(Engine::LogType::Info, "Event with name onPassToClosest not found"), 1u);
}

TEST_F(FormActionsControllerTest, RewardsOnlyInTraining) {
    const struct {
        const char* name;
        GameMode mode;
        const char* incentive;
        int expectedCalls;  // of the three operations together
        bool expectError;
    } cases[] = {
        {"Gameplay gives none", GameMode::Gameplay, "", 0, false},
        {"Evaluation gives none", GameMode::Evaluation, "", 0, false},
        {"Training gives all three", GameMode::Training, "shoot", 3, false},
        {"Training with a blank name reports it and still asks", GameMode::Training, "  ", 3, true},
    };
    std::vector<std::pair<ActionIncentiveKind, std::string>> requests;
    FormAction::seams.applyIncentive = [&](PlayerForm&, ActionIncentiveKind kind, const std::string& name,
                                           bool) { requests.emplace_back(kind, name); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QEL::AI::Game::SetCurrentGameMode(c.mode);
        requests.clear();
        a._incentiveName = c.incentive;
        // Log entries add up over the rows, so only the increase counts. The blank name in the
        // last row is reported once per operation, three times in all.
        const std::size_t errors =
            CountLog(Engine::LogType::Error, "Null Incentive Name for FormAction_ProbeA");
        a.ApplyTriggerIncentive(*form);
        a.ApplyDiscardPenalty(*form);
        a.ApplySuccessIncentive(*form, true);
        EXPECT_EQ(static_cast<int>(requests.size()), c.expectedCalls);
        // Guards the indexing below, since the other rows leave the list empty.
        if (c.expectedCalls == 3) {
            EXPECT_EQ(requests[0], std::make_pair(ActionIncentiveKind::Trigger, std::string(c.incentive)));
            EXPECT_EQ(requests[1].first, ActionIncentiveKind::Discarded);
            EXPECT_EQ(requests[2].first, ActionIncentiveKind::Evaluation);
        }
        EXPECT_EQ(CountLog(Engine::LogType::Error, "Null Incentive Name for FormAction_ProbeA") - errors,
                  c.expectError ? 3u : 0u);
    }
}

}  // namespace
}  // namespace FormActionTests
