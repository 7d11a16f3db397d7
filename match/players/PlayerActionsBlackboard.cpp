/*
 * Keeps a pawn's action scores by name and by policy output index, and counts action starts in a
 * small list searched by name.
 */
#include "match/players/PlayerActionsBlackboard.h"

#include <algorithm>
#include <stdexcept>

namespace TARN::Player {

PlayerActionsBlackboard::PlayerActionsBlackboard(std::vector<std::string> controlledActions)
    : _controlledActions(std::move(controlledActions)) {
    // Reads the member, not the parameter, whose contents were moved away above.
    for (const std::string& name : _controlledActions) scoredActions[name] = FormScoredAction{};
}

void PlayerActionsBlackboard::AddActionCount(const std::string& name) {
    auto it = std::find_if(_actionCountMap.begin(), _actionCountMap.end(),
                           [&](const auto& entry) { return entry.first == name; });
    if (it == _actionCountMap.end())
        _actionCountMap.emplace_back(name, 1);
    else
        ++it->second;
}

std::vector<std::pair<std::string, int>> PlayerActionsBlackboard::GetSortedActions() const {
    auto sorted = _actionCountMap;
    // The sort works on a copy and must be stable: counts pass 1, shoot 3, run 1 give shoot, pass,
    // run, with the tie left in first-start order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

FormScoredAction& PlayerActionsBlackboard::GetScoreActionAtIndex(std::size_t index) {
    if (index >= _controlledActions.size())
        throw std::out_of_range("No controlled action at index " + std::to_string(index));
    return scoredActions.at(_controlledActions[index]);
}

}  // namespace TARN::Player
