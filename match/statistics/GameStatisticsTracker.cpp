/*
 * Gathers the end-of-match record by asking scene trackers for each value and passing the
 * assembled result through the hub. Trackers are collected on awake; Init then publishes a
 * class-wide function that leads back to this component, and destruction withdraws it. Building a
 * record reads the list of live trackers once, makes both sides the same way, and derives the win,
 * loss and draw counts from the finished goal totals. Because the function is shared by the whole
 * class, the most recent Init decides whose trackers answer.
 */
#include "match/statistics/GameStatisticsTracker.h"

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/Statistics.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/players/PlayerForm.h"
#include "match/statistics/IStatisticTracker.h"

TARN_REGISTER_TYPE(TARN::Scripts::Statistics::GameStatisticsTracker, "GameStatisticsTracker")

namespace TARN::Scripts::Statistics {

using QEL::AI::Teams::TeamID;

namespace {

// Sets each exactly-one-of game count by the goal difference d.
void SetMatchResult(TARN::TeamStatistics& side, float d) {
    // With goals 3 to 1 the owner is given d = 2 and its players a win, the opponent d = -2 and
    // its players a loss.
    for (auto& entry : side.individualStatistics) {
        entry->gamesWin = d > 0.0f ? 1 : 0;
        entry->gamesLost = d < 0.0f ? 1 : 0;
        entry->gamesDrawn = d == 0.0f ? 1 : 0;
    }
}

}  // namespace

void GameStatisticsTracker::SetTrackers() {
    _allTrackers.clear();
    for (const auto& object : globalTrackers) {
        const Engine::GameObject* go = object.Get();
        IStatisticTracker* tracker = go ? go->GetComponent<IStatisticTracker>() : nullptr;
        if (!tracker) continue;
        // The interface is not itself a component, so the tracker is cast across to its component
        // to get a handle that notices destruction. If that cast gave null, the entry would stay
        // but trackers() would skip it.
        _allTrackers.push_back({dynamic_cast<Engine::Component*>(tracker), tracker});
    }
}

std::vector<IStatisticTracker*> GameStatisticsTracker::trackers() const {
    std::vector<IStatisticTracker*> live;
    // The raw pointer is handed out only while its owner is alive, so the returned list is for
    // immediate use, not for keeping.
    for (const auto& entry : _allTrackers)
        if (entry.owner) live.push_back(entry.tracker);
    return live;
}

void GameStatisticsTracker::Init() {
    if (MatchStatisticsHubSO* hub = matchStatisticsHub.Get()) hub->Clear();
    s_published = this;
    // Result can be copied and outlive this component, so it captures a handle and not this; once
    // the tracker is gone the call yields null.
    Engine::Ref<GameStatisticsTracker> self(this);
    Result = [self](const Side& owner, const Side& opponent) -> std::shared_ptr<TARN::TARNStatisticsResult> {
        const GameStatisticsTracker* tracker = self.Get();
        return tracker ? tracker->GetResult(owner, opponent) : nullptr;
    };
}

void GameStatisticsTracker::OnDestroyed() {
    // The handle reads null once its target is going; a newer match's tracker stays published.
    if (s_published == this || !s_published) {
        // Both are cleared together: a Result left set without a tracker would still look callable
        // to code that tests it.
        s_published = nullptr;
        Result = nullptr;
    }
}

std::shared_ptr<TARN::TARNStatisticsResult> GameStatisticsTracker::GetResult(const Side& teamA,
                                                                             const Side& teamB) const {
    const std::vector<IStatisticTracker*> live = trackers();
    auto team = [&live](TeamAfterMatch statistic, TeamID side) -> StatisticResult {
        // The first tracker whose set holds the statistic decides, even when its own answer is
        // empty; later ones are not asked.
        for (IStatisticTracker* t : live)
            if (IStatisticTracker::Contains(statistic, t->TeamStatistics()))
                return t->GetTeamStatistic(statistic, side);
        return StatisticResult();
    };
    auto individual = [&live](const std::string& id, IndividualAfterMatch statistic,
                              TeamID side) -> StatisticResult {
        for (IStatisticTracker* t : live)
            if (IStatisticTracker::Contains(statistic, t->IndividualStatistics()))
                return t->GetIndividualStatistic(id, statistic, side);
        return StatisticResult();
    };

    auto makeSide = [&](const Side& source, TeamID side) {
        auto record = std::make_shared<TARN::TeamStatistics>();
        record->name = source.first;
        record->goals = team(TeamAfterMatch::Goals, side).GetValue();
        record->tacklesAmount = team(TeamAfterMatch::TacklesAmount, side).GetValue();
        record->possessionPercentage = team(TeamAfterMatch::PossessionPercentage, side).GetValue();
        record->totalPasses = team(TeamAfterMatch::TotalPasses, side).GetValue();
        record->shotsOnTarget = team(TeamAfterMatch::ShotsOnTarget, side).GetValue();
        record->clearances = 0.0f;  // nothing counts clearances
        record->powerUpsUsed = team(TeamAfterMatch::PowerUpsUsed, side).GetValue();
        record->timeOnTeamField = team(TeamAfterMatch::TimeOnTeamField, side).GetValue();
        for (const TARN::Player::PlayerForm* pawn : source.second) {
            // A null pawn gets no entry, so the entries can be fewer than the pawns passed in.
            if (!pawn) continue;
            const std::string id = pawn->vidAdurConfig ? pawn->vidAdurConfig->id : std::string();
            auto value = [&](IndividualAfterMatch statistic) {
                return individual(id, statistic, side).GetValue();
            };
            auto entry = std::make_shared<TARN::IndividualStatistic>();
            entry->playerId = id;
            entry->goals = value(IndividualAfterMatch::Goals);
            entry->assists = value(IndividualAfterMatch::Assists);
            entry->ballPossession = value(IndividualAfterMatch::BallPossession);
            entry->dispossessed = value(IndividualAfterMatch::Dispossessed);
            entry->tacklesAmount = value(IndividualAfterMatch::TacklesAmount);
            entry->totalPasses = value(IndividualAfterMatch::TotalPasses);
            entry->shotsOnTarget = value(IndividualAfterMatch::ShotsOnTarget);
            entry->successfulPasses = value(IndividualAfterMatch::SuccessfulPasses);
            entry->distanceCovered = value(IndividualAfterMatch::DistanceCovered);
            entry->timeOnTeamField = value(IndividualAfterMatch::TimeOnTeamField);
            entry->teleports = value(IndividualAfterMatch::Teleports);
            entry->scaleUps = value(IndividualAfterMatch::ScaleUps);
            entry->superShoots = value(IndividualAfterMatch::SuperShoots);
            // The one value here that is not a number, so it bypasses the value helper and reads
            // the blend from the result.
            entry->blendingStrategy =
                individual(id, IndividualAfterMatch::BlendingStrategy, side).GetBlendingStrategy();
            record->individualStatistics.push_back(std::move(entry));
        }
        return record;
    };

    auto statistics = std::make_shared<TARN::Statistics>();
    statistics->owner = makeSide(teamA, TeamID::TeamA);
    statistics->opponent = makeSide(teamB, TeamID::TeamB);
    // Taken after both sides are complete, since each side's outcome needs the other's goals. If
    // no tracker answers goals, both read -1, d is 0 and the match counts as drawn.
    const float d = statistics->owner->goals - statistics->opponent->goals;
    SetMatchResult(*statistics->owner, d);
    SetMatchResult(*statistics->opponent, -d);

    auto result = std::make_shared<TARN::TARNStatisticsResult>();
    result->statistics = std::move(statistics);
    MatchStatisticsHubSO* hub = matchStatisticsHub.Get();
    // With a hub, callers get what Preview returns; without one they get the fresh record as
    // built.
    return hub ? hub->Preview(std::move(result)) : result;
}

}  // namespace TARN::Scripts::Statistics
