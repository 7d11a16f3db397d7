#pragma once
// Per-pawn state shared by the pawn, its form actions and its perception.
// The actions write the expected move and look directions; the pawn's
// physics step consumes them. Lives as a component on the pawn's object so
// that designers can set its starting values in the player template.
#include <glm/vec3.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/FieldTable.h"
#include "match/config/KnockDownStrength.h"
#include "match/players/ClockLogBlackboard.h"

namespace TARN::Player {

class PlayerBlackboard : public Engine::Behaviour {
public:
    // Fresh state for a match: no fatigue or mood, a random super cool-down
    // in [2, 10] s, empty clock-log lists.
    void Initialize();

    glm::vec3 passDirection{0.0f};  // direction of the pass being made

    // s, all counting up from 0
    float timeSinceLostBall = 0.0f;  // 0 while the pawn holds the ball
    float timeCarryingTheBall = 0.0f;  // 0 while it does not
    float timeSincePositionIncentive = 0.0f;  // training runs only
    float timeSinceSpreadIncentive = 0.0f;    // training runs only
    float timeSinceLastSuper = 0.0f;
    float timeSinceLastTackle = 0.0f;

    bool canBallBeStolen = true;
    bool isKnockedDown = false;  // set by the knocked-down action; the pawn does not turn meanwhile
    bool canMove = true;         // false: the pawn's step does not move it
    bool isInSuperSize = false;

    float timeSinceOpponentEnteredComfortZone = 0.0f;  // s; kept by the perception

    glm::vec3 knockdownDirection{0.0f};  // where the pending knock-down pushes; zero: none yet
    TARN::Config::KnockDownStrength expectedKnockdownStrength = TARN::Config::KnockDownStrength::Weak;

    // Written by the actions, consumed by the pawn's movement and turning.
    // A (near) zero move direction means "stand".
    glm::vec3 expectedMoveDirection{0.0f};
    glm::vec3 expectedLookDirection{0.0f};
    bool noLerpRotationFrame = false;  // turn at once on the next step (then cleared)

    float lastTimeStandingStealAttempt = 1.0f;
    float standingStillStunTime = 0.0f;  // s
    bool ballInSensor = false;           // set each step by the ball sensor

    float fatigue = 0.0f;            // 0..1 share of the speed penalty; no match rule raises it
    float temperamentalMood = 0.0f;  // grows on conceded goals, tackles and kick errors
    float cooldownSuper = 1.0f;      // s until a super power may be used; may go below 0

    ClockLogBlackboard clockClockLogData;
    bool showDebug = false;  // debug shapes of this pawn; false in a player's match

    static void DescribeFields(auto& t) {
        using B = PlayerBlackboard;
        t.Field("canBallBeStolen", &B::canBallBeStolen)
            .Field("canMove", &B::canMove)
            .Field("lastTimeStandingStealAttempt", &B::lastTimeStandingStealAttempt)
            .Field("standingStillStunTime", &B::standingStillStunTime)
            .Field("cooldownSuper", &B::cooldownSuper)
            .Field("showDebug", &B::showDebug);
    }
};

}  // namespace TARN::Player
