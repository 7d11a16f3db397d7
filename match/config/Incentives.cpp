/*
 * Builds the two name-to-member tables of the rewards and answers lookups by name from them. An
 * entry pairs a field's name with a pointer to member, so one table serves every Incentives object
 * and holds no reward values itself. The key list and both finders walk these tables in their
 * listed order, as does DescribeFields, so a field left out of its table is neither described nor
 * found.
 */
#include "match/config/Incentives.h"

namespace QEL::AI::Training::Config {

const std::vector<Incentives::RewardField>& Incentives::RewardFields() {
    using I = Incentives;
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference.
    static const std::vector<RewardField> fields{
        {"onSelfGoal", &I::onSelfGoal},
        {"onTeamGoal", &I::onTeamGoal},
        {"onOpponentGoal", &I::onOpponentGoal},
        {"onBallPossessed", &I::onBallPossessed},
        {"teamPossession5", &I::teamPossession5},
        {"teamPossession10", &I::teamPossession10},
        {"agentPossession5", &I::agentPossession5},
        {"ballInTeamSide10", &I::ballInTeamSide10},
        {"ballInOppSide10", &I::ballInOppSide10},
        {"teamLostPossession", &I::teamLostPossession},
        {"oppTeamShotBlocked", &I::oppTeamShotBlocked},
        {"selfTeamShotBlocked", &I::selfTeamShotBlocked},
        {"onBallPossessedWithinTimer", &I::onBallPossessedWithinTimer},
        {"onPositionDefensive", &I::onPositionDefensive},
        {"onPositionOffensive", &I::onPositionOffensive},
        {"onPositionCentral", &I::onPositionCentral},
        {"onLowSpread", &I::onLowSpread},
        {"onHighSpread", &I::onHighSpread},
    };
    return fields;
}

const std::vector<Incentives::ActionField>& Incentives::ActionFields() {
    using I = Incentives;
    // Order matters to RewardKeys: inserting an action here shifts the keys of all later actions
    // by four places.
    static const std::vector<ActionField> fields{
        {"shoot", &I::shoot},
        {"shootRicochet", &I::shootRicochet},
        {"passClosest", &I::passClosest},
        {"passToMostOffensive", &I::passToMostOffensive},
        {"passToMostOffensiveOpen", &I::passToMostOffensiveOpen},
        {"passOpenOffensiveRicochet", &I::passOpenOffensiveRicochet},
        {"passOffensiveRicochet", &I::passOffensiveRicochet},
        {"passSafestRicochet", &I::passSafestRicochet},
        {"passOffensiveOverhead", &I::passOffensiveOverhead},
        {"passOffensiveOpenOverhead", &I::passOffensiveOpenOverhead},
        {"passToSafest", &I::passToSafest},
        {"clearBall", &I::clearBall},
        {"moveOffensive", &I::moveOffensive},
        {"debunch", &I::debunch},
        {"moveOffensiveArea", &I::moveOffensiveArea},
        {"moveDefensive", &I::moveDefensive},
        {"moveWithBall", &I::moveWithBall},
        {"moveToDefensiveArea", &I::moveToDefensiveArea},
        {"moveToBallPredictedPosition", &I::moveToBallPredictedPosition},
        {"chasePlayerWithBall", &I::chasePlayerWithBall},
        {"moveToOpenSpaceNearby", &I::moveToOpenSpaceNearby},
        {"coverGoal", &I::coverGoal},
        {"tackle", &I::tackle},
        {"powerColossus", &I::powerColossus},
        {"powerSuperShot", &I::powerSuperShot},
        {"powerTeleport", &I::powerTeleport},
        {"standStill", &I::standStill},
        {"moveCentralArea", &I::moveCentralArea},
    };
    return fields;
}

// Plain names come first, then four keys per action: 18 + 28 * 4 = 130 keys, with "shoot.trigger"
// at index 18 and "shootRicochet.trigger" at index 22.
std::vector<std::string> Incentives::RewardKeys() {
    std::vector<std::string> keys;
    for (const auto& [name, member] : RewardFields()) keys.emplace_back(name);
    for (const auto& [name, member] : ActionFields())
        for (const char* suffix : {".trigger", ".discarded", ".success", ".fail"})
            keys.push_back(std::string(name) + suffix);
    return keys;
}

const float* Incentives::FindReward(std::string_view name) const {
    for (const auto& [fieldName, member] : RewardFields())
        if (name == fieldName) return &(this->*member);
    return nullptr;
}

// Takes the bare action name: "shoot" matches, while a full key such as "shoot.trigger" gives
// null.
const ActionIncentive* Incentives::FindActionIncentive(std::string_view name) const {
    for (const auto& [fieldName, member] : ActionFields())
        if (name == fieldName) return &(this->*member);
    return nullptr;
}

}  // namespace QEL::AI::Training::Config
