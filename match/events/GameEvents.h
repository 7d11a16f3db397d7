#pragma once
// The match's happenings, one event list each, on the match object. The
// match controller, the ball and the form actions raise them; the HUD,
// statistics, sounds, effects and training panels listen. The lists belong
// to the match scene and end with it.
#include "engine/kernel/Behaviour.h"
#include "match/events/GameEventList.h"

namespace TARN::Game {

class GameEvents : public Engine::Behaviour {
public:
    ~GameEvents() override;

    PlainGameEvent onMatchAboutToStart;  // the line-ups are set up
    PlainGameEvent onMatchFinished;      // some seconds after the final whistle of a player's match
    PlainGameEvent onReadyForKickoff;    // a point is set up
    PlainGameEvent onHalfTime;
    GoalScoredEvent onGoalScored;   // the scoring side
    GoalScoredEvent onGoalWalkIn;   // nothing raises it yet
    PlayerEventArg1 onPlayerShoot;  // shooter, true for a super shot
    PlayerEvent onPlayerTeleport;
    PlayerEvent onPlayerScaleUp;
    PlayerEvent onPlayerPossession;  // the player who took the ball
    PlayerEvent onPlayerPass;
    PlayerEvent onPlayerTackle;                   // the tackled player
    PlainGameEvent onScoreboardUpdated;           // nothing raises it yet
    OnDomeImpactEvent onDomeImpact;               // nothing raises it yet
    RunningStateEvent onMatchRunningStateChange;  // raised before the new state is stored
};

}  // namespace TARN::Game
