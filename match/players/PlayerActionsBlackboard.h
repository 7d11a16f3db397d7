#pragma once
// The action bookkeeping of one pawn: the policy score of every controlled
// action, how often each action was started, and the selected and running
// action. A plain object, made fresh for each match by the pawn.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/players/FormScoredAction.h"

namespace TARN::Player::Actions {
class FormAction;
}

namespace TARN::Player {

class PlayerActionsBlackboard {
public:
    // One scored action per name, at score 0 and disabled. The names are the
    // policy-controlled actions in policy output order.
    explicit PlayerActionsBlackboard(std::vector<std::string> controlledActions = {});

    // Counts one more start of the action `name` (the first start counts 1).
    void AddActionCount(const std::string& name);
    // (name, count) pairs, highest count first; equal counts keep the order
    // in which the actions were first started.
    std::vector<std::pair<std::string, int>> GetSortedActions() const;
    // The scored action of the i-th policy-chosen action; throws
    // std::out_of_range for an index outside the list.
    FormScoredAction& GetScoreActionAtIndex(std::size_t index);
    const std::vector<std::string>& controlledActions() const { return _controlledActions; }

    std::map<std::string, FormScoredAction> scoredActions;  // by action name
    // Set by the action controller; null while none.
    std::shared_ptr<Actions::FormAction> selectedAction;
    std::shared_ptr<Actions::FormAction> currentAction;

private:
    std::vector<std::string> _controlledActions;  // policy output order
    // First-start order is kept in the vector; a map would sort by name.
    std::vector<std::pair<std::string, int>> _actionCountMap;
};

}  // namespace TARN::Player
