#pragma once
// The 28 policy-chosen actions in the order every shipped policy scores
// them (output i scores entry i): the ordinal order of the asset names.
// Written out by hand, so the tests pin the order rather than re-derive it.
#include <array>

namespace TestSupport {

inline constexpr std::array<const char*, 28> kPolicyActionOrder{
    "FormAction_ChasePlayerWithBall",
    "FormAction_ClearBall",
    "FormAction_Debunch",
    "FormAction_MoveCentralArea",
    "FormAction_MoveCoverGoal",
    "FormAction_MoveDefensive",
    "FormAction_MoveOffensive",
    "FormAction_MoveOffensiveArea",
    "FormAction_MoveToDefensiveArea",
    "FormAction_MoveToOpenSpaceNearby",
    "FormAction_MoveToPredictedBall",
    "FormAction_MoveWithBall",
    "FormAction_PassToClosest",
    "FormAction_PassToOffensive",
    "FormAction_PassToOffensiveOpen",
    "FormAction_PassToOffensiveOpenOverhead",
    "FormAction_PassToOffensiveOpenRicochet",
    "FormAction_PassToOffensiveOverhead",
    "FormAction_PassToOffensiveRicochet",
    "FormAction_PassToSafest",
    "FormAction_PassToSafestRicochet",
    "FormAction_RicochetShot",
    "FormAction_Shoot",
    "FormAction_StandStill",
    "FormAction_SuperShot",
    "FormAction_SuperSize",
    "FormAction_SuperTeleport",
    "FormAction_Tackle",
};

}  // namespace TestSupport
