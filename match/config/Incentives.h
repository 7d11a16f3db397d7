#pragma once
// The reward values of one brain in a training run. The brain applies them
// by name (a game event names its reward, an action its own reward name), so
// the field names are at once the JSON keys and the reward ids, and the
// tables below are the one list both the settings reader and the brain use.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QEL::AI::Training::Config {

// The rewards of one policy-chosen action.
struct ActionIncentive {
    float trigger = 0.0f;    // the selection picked the action
    float discarded = 0.0f;  // the selection passed it over
    float success = 0.0f;    // the action reported success
    float fail = 0.0f;       // the action reported failure

    static void DescribeFields(auto& t) {
        t.Field("trigger", &ActionIncentive::trigger)
            .Field("discarded", &ActionIncentive::discarded)
            .Field("success", &ActionIncentive::success)
            .Field("fail", &ActionIncentive::fail);
    }
};

struct Incentives {
    // Game-event rewards.
    float onSelfGoal = 0.0f;  // nothing in the match gives it
    float onTeamGoal = 0.0f;
    float onOpponentGoal = 0.0f;
    float onBallPossessed = 0.0f;
    float teamPossession5 = 0.0f;
    float teamPossession10 = 0.0f;
    float agentPossession5 = 0.0f;
    float ballInTeamSide10 = 0.0f;
    float ballInOppSide10 = 0.0f;
    float teamLostPossession = 0.0f;
    float oppTeamShotBlocked = 0.0f;
    float selfTeamShotBlocked = 0.0f;
    float onBallPossessedWithinTimer = 0.0f;
    float onPositionDefensive = 0.0f;
    float onPositionOffensive = 0.0f;
    float onPositionCentral = 0.0f;
    float onLowSpread = 0.0f;
    float onHighSpread = 0.0f;

    // Per-action rewards, named by each action's reward name.
    ActionIncentive shoot;
    ActionIncentive shootRicochet;
    ActionIncentive passClosest;
    ActionIncentive passToMostOffensive;
    ActionIncentive passToMostOffensiveOpen;
    ActionIncentive passOpenOffensiveRicochet;
    ActionIncentive passOffensiveRicochet;
    ActionIncentive passSafestRicochet;
    ActionIncentive passOffensiveOverhead;
    ActionIncentive passOffensiveOpenOverhead;
    ActionIncentive passToSafest;
    ActionIncentive clearBall;
    ActionIncentive moveOffensive;
    ActionIncentive debunch;
    ActionIncentive moveOffensiveArea;
    ActionIncentive moveDefensive;
    ActionIncentive moveWithBall;
    ActionIncentive moveToDefensiveArea;
    ActionIncentive moveToBallPredictedPosition;
    ActionIncentive chasePlayerWithBall;
    ActionIncentive moveToOpenSpaceNearby;
    ActionIncentive coverGoal;
    ActionIncentive tackle;
    ActionIncentive powerColossus;
    ActionIncentive powerSuperShot;
    ActionIncentive powerTeleport;
    ActionIncentive standStill;
    ActionIncentive moveCentralArea;

    using RewardField = std::pair<const char*, float Incentives::*>;
    using ActionField = std::pair<const char*, ActionIncentive Incentives::*>;
    // The fields in declaration order: 18 game-event rewards, 28 actions.
    static const std::vector<RewardField>& RewardFields();
    static const std::vector<ActionField>& ActionFields();

    // Every reward key in declaration order: a game-event reward's name, and
    // for an action its name plus ".trigger", ".discarded", ".success", ".fail".
    static std::vector<std::string> RewardKeys();

    // The field of that exact (case-sensitive) name; null when there is none.
    const float* FindReward(std::string_view name) const;
    const ActionIncentive* FindActionIncentive(std::string_view name) const;

    static void DescribeFields(auto& t) {
        for (const auto& [name, member] : RewardFields()) t.Field(name, member);
        for (const auto& [name, member] : ActionFields()) t.Field(name, member);
    }
};

}  // namespace QEL::AI::Training::Config
