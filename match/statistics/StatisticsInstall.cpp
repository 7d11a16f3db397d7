/*
 * Fills static callback slots of the match and of the tackle action with lambdas that capture
 * nothing. Each looks up its tracker or match when it is called, so installing needs no running
 * match, and installing again replaces the slots.
 */
#include "match/statistics/StatisticsInstall.h"

#include "data/backend/api/models/Statistics.h"
#include "match/game/TARNGame.h"
#include "match/players/formactions/FormAction.h"
#include "match/statistics/GameStatisticsTracker.h"
#include "match/statistics/MatchStatistics.h"

namespace TARN::Scripts::Statistics {

void InstallMatchSeams() {
    auto& seams = TARN::Game::TARNGame::seams;
    seams.statisticsResult =
        [](const std::string& userName, const std::vector<TARN::Player::PlayerForm*>& teamA,
           const std::string& opponentName, const std::vector<TARN::Player::PlayerForm*>& teamB)
        -> std::shared_ptr<TARN::TARNStatisticsResult> {
        // Checked at each call, so a tracker published after the install is still used.
        if (!GameStatisticsTracker::Result) return nullptr;
        return GameStatisticsTracker::Result({userName, teamA}, {opponentName, teamB});
    };
    seams.reportStatistics = [](TARN::Game::TARNGame& game) {
        // A match without a statistics object is passed over, neither logged nor sent.
        if (!game.statistics) return;
        game.statistics->LogMatchStats();
        game.statistics->SendAnalytics();
    };
    // The tackle action reports every tackle at the ball holder, lost ones included.
    TARN::Player::Actions::FormAction::seams.registerTackle =
        [](TARN::Player::PlayerForm& tackler, TARN::Player::PlayerForm& tacklee, bool won) {
            // The action passes no match, so the current instance is looked up for each tackle;
            // without one the tackle is dropped.
            if (TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance(); game && game->statistics)
                game->statistics->RegisterTackle(tackler, tacklee, won);
        };
}

}  // namespace TARN::Scripts::Statistics
