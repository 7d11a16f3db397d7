#pragma once
// Where the match controller calls parts of the match that are built
// elsewhere: the policy agents, the influence map, the statistics, the event
// log, the cameras and the end of a headless run. Each slot is filled by its
// owner when it is set up; an empty slot is skipped, so a match plays the
// same (kick-offs, clock, goals, half time, the end) without them.
//
// One struct rather than a hook per call, so the list of what is still
// outside the controller is in one place.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TARN {
struct TARNStatisticsResult;
}
namespace TARN::Player {
class PlayerForm;
}

namespace TARN::Game {

class TARNGame;
class IScheduledAgent;

struct MatchSeams {
    // The agents of one pawn in decision order: its first brain's and, when
    // `bothBrains` (a player's match), its second brain's.
    std::function<void(TARN::Player::PlayerForm& form, bool bothBrains, std::vector<IScheduledAgent*>& out)>
        collectAgents;
    // Utility selection set-up, before the gameplay settings load.
    std::function<void()> initializeUtilitySelection;
    // Influence map set-up, right before the ball's.
    std::function<void(TARNGame& game)> initializeInfluenceMap;
    // Training and evaluation runs: the training profiles in the shared game state.
    std::function<void()> initializeTrainingData;
    // The statistics record of a finished match, from (user name, team A's
    // pawns) and (opponent name, team B's pawns); null: no record.
    std::function<std::shared_ptr<TARN::TARNStatisticsResult>(
        const std::string& userName, const std::vector<TARN::Player::PlayerForm*>& teamA,
        const std::string& opponentName, const std::vector<TARN::Player::PlayerForm*>& teamB)>
        statisticsResult;
    // The finished match's counters are logged and sent to analytics.
    std::function<void(TARNGame& game)> reportStatistics;
    // The event log of an evaluation run starts, and is stopped and saved.
    std::function<void()> startEventLog;
    std::function<void()> stopEventLog;
    // A player's match: the 3D intro is hidden, then the kick-off camera
    // runs, when a point is set up.
    std::function<void()> hideIntro;
    std::function<void()> kickOffCamera;
    // Ends the process of a headless run at the final whistle.
    std::function<void()> shutDown;
};

}  // namespace TARN::Game
