#pragma once
// The action selection of one match: it turns the latest policy scores of a
// pawn's brains into a ranking of the policy-chosen actions, drops those that
// cannot run now and picks one for the pawn's FormActionsController.
//
// Policy order: the controlled actions are the policy-chosen archetypes of
// the pawns' action list that are enabled for machine learning, sorted by
// asset name ordinally (byte by byte), so the order is the same on every
// machine and in every locale. Output i of a policy scores action i.
//
// One selection (GetBestUtilityAction):
//   1. no scores from Brain1 yet: none (the pawn idles);
//   2. score_i = Brain1_i, or in a player's match, once Brain2 has decided,
//      Brain1_i * w + (1 - w) * Brain2_i with w the VurAvur's skill blend;
//      each is stored with whether its archetype can run now;
//   3. the actions are ordered by score, highest first; equal scores keep
//      policy order (a stable sort; a score that is not a number sorts last);
//   4. the walk, with the running action's CanBeInterrupted():
//      - interruptible: the actions above the first runnable one get their
//        discard penalty, the first runnable one is selected with its trigger
//        reward; none runnable: all are discarded, nothing selected;
//      - not interruptible: every action is visited and discarded, and the
//        selection is still the highest-scored runnable action. (Taking the
//        last runnable one visited would hand the pawn the policy's worst
//        choice at the forced decision that follows the action's end, the
//        only time the controller then switches.)
//      - training runs stop after the top action: runnable, it is selected
//        (trigger reward when interruptible, else its discard penalty); not
//        runnable, it is discarded and nothing is selected.
// The rewards reach the trainer only in training runs with a trainer.
//
// A single-instance service of the match scene; main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"
#include "match/players/formactions/FormAction_InputControlled.h"
#include "match/players/formactions/FormActionsList.h"

namespace TARN::Game {
class TARNGame;
}
namespace TARN::Player {
class PlayerForm;
}

namespace TARN::CommonAI {

class AIUtilityManager : public QEL::Core::MonoSingleton<AIUtilityManager> {
public:
    using FormAction = TARN::Player::Actions::FormAction;
    using FormAction_InputControlled = TARN::Player::Actions::FormAction_InputControlled;
    using FormActionsList = TARN::Player::Actions::FormActionsList;

    // The pawns' action list when the manager names none.
    static constexpr const char* DEFAULT_ACTIONS_LIST = "Match/FormActions/FormActionsList";

    // The match's manager: the one in the loaded scenes, else a new one on
    // the running match's object; null without either.
    static AIUtilityManager* Ensure();

    // Builds the controlled actions in policy order (once per match).
    void Initialize();
    bool isInitialized() const { return _initialized; }

    // The selection of the class comment; null: the pawn idles.
    FormAction* GetBestUtilityAction(TARN::Game::TARNGame* game, TARN::Player::PlayerForm& form);
    FormAction* GetBestFromAllSpaceScored(TARN::Game::TARNGame* game, TARN::Player::PlayerForm& form);
    int GetQtyControlledActions() const { return static_cast<int>(_controlledActionsList.size()); }
    const std::vector<FormAction_InputControlled*>& controlledActionsList() const {
        return _controlledActionsList;
    }

    void SetActionsMap(FormActionsList* list) { _actionsMap = list; }

    // The controlled action names of a list in policy order (the pawn's
    // scored actions are keyed by them).
    static std::vector<std::string> ControlledActionNames(const FormActionsList& list);
    // The same for the default list; empty when it does not load.
    static std::vector<std::string> DefaultControlledActionNames();

    static void DescribeFields(auto& t) { t.Field("_actionsMap", &AIUtilityManager::_actionsMap); }

private:
    Engine::Ref<FormActionsList> _actionsMap;  // designer reference; DEFAULT_ACTIONS_LIST when unset
    std::vector<FormAction_InputControlled*> _controlledActionsList;  // policy order
    std::vector<std::size_t> _workingActionsList;  // indices into it, re-sorted by score each selection
    std::vector<float> _ranks;  // of the selection in progress, by policy index: the scores as they sort
    std::vector<std::uint8_t> _runnable;
    bool _initialized = false;
};

}  // namespace TARN::CommonAI
