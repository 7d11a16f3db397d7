#pragma once
// One entry of the developer-only extended action log: what the selection
// saw and chose at one decision step.
#include <map>
#include <string>

namespace TARN::Player {

struct ExtendedFormActionsLog {
    std::string step;
    std::string selectedAction;
    std::map<std::string, float> actionScores;  // action name -> blended score
    std::map<std::string, float> incentives;    // incentive name -> reward
};

}  // namespace TARN::Player
