/*
 * Produces the skill record stored with a match and adds match records into a running total.
 */
#include "data/backend/api/models/IndividualStatistic.h"

#include "engine/base/Log.h"

namespace TARN {

std::shared_ptr<BlendingStrategy> BlendingStrategy::From(const std::shared_ptr<DudAzezIkillsBlend>& skills) {
    auto strategy = std::make_shared<BlendingStrategy>();
    if (!skills) return strategy;
    // Scales the weight from 0 to 1 up to 0 to 100: 0.25 is stored as 25. The skill entries below
    // are shared with the character, not copied.
    strategy->blend = skills->blend * 100.0f;
    strategy->skill1 = skills->skill1;
    strategy->skill2 = skills->skill2;
    return strategy;
}

void IndividualStatistic::Sum(const IndividualStatistic& stats) {
    // The check comes before the first addition, so a refused record leaves the totals untouched.
    if (stats.playerId != playerId) {
        Engine::Log::Error("Trying to sum stats from different characters");
        return;
    }
    // Plain sums, so a per-match average needs a division by TotalMatches, and adding the same
    // record twice counts it twice.
    gamesWin += stats.gamesWin;
    gamesLost += stats.gamesLost;
    gamesDrawn += stats.gamesDrawn;
    goals += stats.goals;
    assists += stats.assists;
    ballPossession += stats.ballPossession;
    dispossessed += stats.dispossessed;
    tacklesAmount += stats.tacklesAmount;
    totalPasses += stats.totalPasses;
    shotsOnTarget += stats.shotsOnTarget;
    successfulPasses += stats.successfulPasses;
    distanceCovered += stats.distanceCovered;
    timeOnTeamField += stats.timeOnTeamField;
    teleports += stats.teleports;
    scaleUps += stats.scaleUps;
    superShoots += stats.superShoots;
}

}  // namespace TARN
