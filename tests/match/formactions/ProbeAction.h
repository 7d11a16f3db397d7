#pragma once
// A policy-chosen action for the tests: its routine waits a number of
// physics steps, it may end itself in its start step or lock itself against
// interruption while it runs, and it counts its starts and clean-ups per
// kind. Two kinds (A and B) so that switches between types can be seen.
#include <typeindex>
#include <typeinfo>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction_InputControlled.h"
#include "match/players/formactions/FormActionsController.h"

namespace FormActionTests {

struct ProbeCounters {
    int begins = 0;
    int terminations = 0;
    int stepsAfterReplacingItself = 0;
};

template <char Kind>
class ProbeAction : public TARN::Player::Actions::FormAction_InputControlled {
public:
    int steps = 3;                  // physics steps the routine waits
    bool endInBegin = false;        // ends in its start step
    bool lockWhileRunning = false;  // the running copy cannot be interrupted
    // Set for the kind: after each step the routine has its controller switch,
    // forced, to this other kind (as a lost steal switches to the stun), then
    // goes on.
    static inline TARN::Player::Actions::FormAction* replaceItselfWith = nullptr;

    static inline ProbeCounters counters;

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("steps", &ProbeAction::steps)
            .Field("endInBegin", &ProbeAction::endInBegin)
            .Field("lockWhileRunning", &ProbeAction::lockWhileRunning);
    }

protected:
    void Begin() override {
        ++counters.begins;
        if (lockWhileRunning) canBeInterrupted = false;
        if (endInBegin) Terminate();
    }
    Engine::Routine CustomExecutionRoutine() override {
        for (int i = 0; i < steps; ++i) {
            co_await Engine::WaitForFixedUpdate{};
            if (replaceItselfWith) {
                auto* controller = parentForm()
                                       ->GetGameObject()
                                       ->GetComponent<TARN::Player::Actions::FormActionsController>();
                controller->ChangeToAction(std::type_index(typeid(*replaceItselfWith)), true);
            }
            if (isTerminated) ++counters.stepsAfterReplacingItself;  // still running on a replaced copy
        }
    }
    void OnTerminated() override { ++counters.terminations; }
};

using ProbeA = ProbeAction<'A'>;
using ProbeB = ProbeAction<'B'>;

inline void RegisterProbes() {
    Engine::TypeRegistry::Register<ProbeA>("FormAction_ProbeA");
    Engine::TypeRegistry::Register<ProbeB>("FormAction_ProbeB");
    ProbeA::counters = {};
    ProbeB::counters = {};
    ProbeA::replaceItselfWith = nullptr;
    ProbeB::replaceItselfWith = nullptr;
}

}  // namespace FormActionTests
