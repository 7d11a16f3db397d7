#pragma once
// The match's physical and football tuning, read from "GameplaySettings.json"
// when a match initialises. Plain values apply to every pawn; the levelled
// ones depend on the pawn's skills and genome (see LevelledMinMaxFloat and
// LevelledFloat for how a pawn's value is found). A key the file lacks keeps
// the default below; the defaults of the levelled values have three levels,
// so a file is expected to give all four.
#include "core/config/ConfigBase.h"
#include "match/config/KnockDownStrength.h"
#include "match/config/LevelledFloat.h"
#include "match/config/LevelledMinMaxFloat.h"
#include "match/config/MinMaxFloat.h"

namespace TARN::Config {

class GameplaySettings : public QEL::AI::Training::Config::ConfigBase {
public:
    using MinMaxFloat = TARN::Runtime::Misc::MinMaxFloat;
    using LevelledMinMaxFloat = TARN::Runtime::Misc::LevelledMinMaxFloat;
    using LevelledFloat = TARN::Runtime::Misc::LevelledFloat;

    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Config.GameplaySettings";
    static constexpr const char* FILE_NAME = "GameplaySettings.json";
    using ConfigParent = ConfigBase;

    // Times in seconds, angles in degrees, distances in metres.
    float formsScale = 1.0f;  // uniform scale of every pawn
    float ballScale = 1.0f;
    float ballMass = 1.0f;  // kick speeds are divided by it
    float movementActionMinDuration = 0.5f;  // before a move or standing still can be interrupted
    // A shot is allowed when the distance along the pitch to the opposite
    // goal, over the goal-to-goal distance, is at most this.
    float maxDistanceAllowedToShotRatio = 0.35f;
    LevelledFloat fatigueSpeedPenalty = LevelledFloat::Repeated(3, 0.25f);  // share of speed lost per unit of fatigue
    float senseBallProximityDistance = 2.5f;  // a free ball this close is sensed
    float standingStealCooldown = 1.0f;
    float standingStealLostStunTime = 0.5f;  // stun after a failed standing steal or tackle
    float senseBallProximityDuration = 1.0f;  // a free ball stays near this long before the pawn turns to it
    LevelledMinMaxFloat temperamentalFatigueMultipliers = LevelledMinMaxFloat::Repeated(3, {1.0f, 1.25f});  // unused
    // Mood added to a pawn's temperament on these events.
    float temperamentalShootErrorAddition = 0.05f;
    float temperamentalPassErrorAddition = 0.025f;
    float temperamentalLostBallTackleAddition = 0.025f;
    float temperamentalOpponentGoalAddition = 0.05f;  // to the conceding side's pawns
    float temperamentalSelfGoalAddition = -0.1f;      // unused
    LevelledMinMaxFloat staminaMinMaxMultiplier = LevelledMinMaxFloat::Repeated(3, {0.7f, 2.5f});  // unused
    float receivePassLookDirectionTimeLimit = 2.0f;  // how long a receiver keeps watching the ball
    float comfortZoneDistance = 2.5f;  // an opponent this close presses the pawn
    float catchTheBallCooldown = 0.7f;  // after losing the ball, before taking it again
    LevelledMinMaxFloat runSpeedMinMax = LevelledMinMaxFloat::Repeated(3, {0.6f, 1.1f});       // by Speed
    LevelledMinMaxFloat carryBallSpeedMinMax = LevelledMinMaxFloat::Repeated(3, {0.6f, 9.0f});  // by Skill
    // Knock-back strengths; High is also the limit of any knock-back.
    float stunStrengthWeak = 1.0f;
    float stunStrengthMedium = 2.0f;
    float stunStrengthHigh = 3.0f;
    // Kick powers before the levelled factors and the ball's mass.
    float playerPassPower = 25.0f;  // ground pass and kick-off pass
    float playerRicochetPassPower = 25.0f;
    float playerOverheadPassPower = 25.0f;
    float playerShootPower = 25.0f;
    float playerRicochetShootPower = 25.0f;
    float playerSuperShootPower = 25.0f;
    LevelledMinMaxFloat shootPowerMult = LevelledMinMaxFloat::Repeated(3, {0.2f, 1.0f});  // by Power
    LevelledMinMaxFloat passPowerMult = LevelledMinMaxFloat::Repeated(3, {0.2f, 1.0f});   // by Power
    LevelledMinMaxFloat shootAccMult = LevelledMinMaxFloat::Repeated(3, {0.7f, 0.9f});    // by Accuracy
    LevelledMinMaxFloat passAccMult = LevelledMinMaxFloat::Repeated(3, {0.7f, 0.9f});     // by Accuracy
    MinMaxFloat shootErrorAngle{5.0f, 45.0f};  // range of the random shot error
    MinMaxFloat passErrorAngle{5.0f, 45.0f};
    float tackleCollisionRange = 1.5f;
    float tackleRecoveryTime = 1.0f;
    float tackleSpeed = 3.0f;  // lunge speed
    float tackleDuration = 1.0f;
    float knockdownDurationWeak = 1.0f;
    float knockdownDurationMedium = 2.0f;
    float knockdownDurationStrong = 3.0f;
    float maximumRepulsionDistance = 32.0f;  // teammates farther away do not push a de-bunching pawn
    // The pawn's super cool-down after each super power.
    LevelledFloat superShootCooldown = LevelledFloat::Repeated(3, 5.0f);
    LevelledFloat superSizeCooldown = LevelledFloat::Repeated(3, 5.0f);
    LevelledFloat superTeleportCooldown = LevelledFloat::Repeated(3, 5.0f);
    float superSizeKnockDistance = 30.0f;  // knock-down reach around a growing pawn
    float teleportMinDistToGoal = 10.0f;  // a teleport target is at least this far from the opposite goal
    float maxTeleportDistance = 50.0f;    // and at most this far from the pawn
    float distanceToReset = 100.0f;       // unused
    float freeBallTimer = 6.0f;           // a ball free for longer is reset
    float ballEnergyDecay = 0.15f;        // unused

    // The knock-down duration of a strength (the name is historical: it
    // returns a duration, not a direction).
    float GetKnockdownDirectionForStrength(KnockDownStrength strength) const;

    std::string VERSION_NUMBER() const override { return "0001"; }

    static void DescribeFields(auto& t) {
        using S = GameplaySettings;
        ConfigParent::DescribeFields(t);
        t.Field("formsScale", &S::formsScale)
            .Field("ballScale", &S::ballScale)
            .Field("ballMass", &S::ballMass)
            .Field("movementActionMinDuration", &S::movementActionMinDuration)
            .Field("maxDistanceAllowedToShotRatio", &S::maxDistanceAllowedToShotRatio)
            .Field("fatigueSpeedPenalty", &S::fatigueSpeedPenalty)
            .Field("senseBallProximityDistance", &S::senseBallProximityDistance)
            .Field("standingStealCooldown", &S::standingStealCooldown)
            .Field("standingStealLostStunTime", &S::standingStealLostStunTime)
            .Field("senseBallProximityDuration", &S::senseBallProximityDuration)
            .Field("temperamentalFatigueMultipliers", &S::temperamentalFatigueMultipliers)
            .Field("temperamentalShootErrorAddition", &S::temperamentalShootErrorAddition)
            .Field("temperamentalPassErrorAddition", &S::temperamentalPassErrorAddition)
            .Field("temperamentalLostBallTackleAddition", &S::temperamentalLostBallTackleAddition)
            .Field("temperamentalOpponentGoalAddition", &S::temperamentalOpponentGoalAddition)
            .Field("temperamentalSelfGoalAddition", &S::temperamentalSelfGoalAddition)
            .Field("staminaMinMaxMultiplier", &S::staminaMinMaxMultiplier)
            .Field("receivePassLookDirectionTimeLimit", &S::receivePassLookDirectionTimeLimit)
            .Field("comfortZoneDistance", &S::comfortZoneDistance)
            .Field("catchTheBallCooldown", &S::catchTheBallCooldown)
            .Field("runSpeedMinMax", &S::runSpeedMinMax)
            .Field("carryBallSpeedMinMax", &S::carryBallSpeedMinMax)
            .Field("stunStrengthWeak", &S::stunStrengthWeak)
            .Field("stunStrengthMedium", &S::stunStrengthMedium)
            .Field("stunStrengthHigh", &S::stunStrengthHigh)
            .Field("playerPassPower", &S::playerPassPower)
            .Field("playerRicochetPassPower", &S::playerRicochetPassPower)
            .Field("playerOverheadPassPower", &S::playerOverheadPassPower)
            .Field("playerShootPower", &S::playerShootPower)
            .Field("playerRicochetShootPower", &S::playerRicochetShootPower)
            .Field("playerSuperShootPower", &S::playerSuperShootPower)
            .Field("shootPowerMult", &S::shootPowerMult)
            .Field("passPowerMult", &S::passPowerMult)
            .Field("shootAccMult", &S::shootAccMult)
            .Field("passAccMult", &S::passAccMult)
            .Field("shootErrorAngle", &S::shootErrorAngle)
            .Field("passErrorAngle", &S::passErrorAngle)
            .Field("tackleCollisionRange", &S::tackleCollisionRange)
            .Field("tackleRecoveryTime", &S::tackleRecoveryTime)
            .Field("tackleSpeed", &S::tackleSpeed)
            .Field("tackleDuration", &S::tackleDuration)
            .Field("knockdownDurationWeak", &S::knockdownDurationWeak)
            .Field("knockdownDurationMedium", &S::knockdownDurationMedium)
            .Field("knockdownDurationStrong", &S::knockdownDurationStrong)
            .Field("maximumRepulsionDistance", &S::maximumRepulsionDistance)
            .Field("superShootCooldown", &S::superShootCooldown)
            .Field("superSizeCooldown", &S::superSizeCooldown)
            .Field("superTeleportCooldown", &S::superTeleportCooldown)
            .Field("superSizeKnockDistance", &S::superSizeKnockDistance)
            .Field("teleportMinDistToGoal", &S::teleportMinDistToGoal)
            .Field("maxTeleportDistance", &S::maxTeleportDistance)
            .Field("distanceToReset", &S::distanceToReset)
            .Field("freeBallTimer", &S::freeBallTimer)
            .Field("ballEnergyDecay", &S::ballEnergyDecay);
    }
};

}  // namespace TARN::Config
