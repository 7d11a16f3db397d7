#pragma once
// Base of the policy-chosen ways of taking up a position: the pawn runs
// toward a target point that the action recomputes every physics step, and
// the action cannot be interrupted until the minimum movement time
// (movementActionMinDuration) has passed.
//
// A kind's routine runs CompleteMovement once per cycle: it steers the pawn
// at _targetPosition (or makes it stand), counts the minimum time down by
// the physics step and waits one physics step. The pawn's own physics step
// then moves it; the actions never move the rigid body themselves.
#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"
#include "engine/kernel/Routine.h"
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::CommonAI {
class InfluenceMap;
}

namespace TARN::Player::Actions {

class FormAction_Move_Base : public FormAction_InputControlled {
public:
    float _debugLineDuration = 0.1f;                        // s the debug cylinder to the target is shown
    Engine::Color _debugLineColor{0.0f, 1.0f, 1.0f, 1.0f};  // its colour

    // Run state of a copy.
    glm::vec3 _targetPosition{0.0f};  // the point the pawn runs to
    float _minDuration = 0.0f;        // s left before the action becomes interruptible

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("_debugLineDuration", &FormAction_Move_Base::_debugLineDuration)
            .Field("_debugLineColor", &FormAction_Move_Base::_debugLineColor);
    }

protected:
    // The pawn may move and runs; not interruptible for the minimum time.
    void Begin() override;
    // Release the pawn.
    void OnTerminated() override;

    // One movement step: with performMovement the pawn heads for
    // _targetPosition (and its move-intent influencer goes there), without
    // it the pawn stands; the debug cylinder; the minimum time counts down
    // by the physics step and the action becomes interruptible once it has
    // run out; then a physics step: the caller awaits the wait it returns
    // (a plain wait, not a nested routine, so no frame is made every step).
    Engine::WaitForFixedUpdate CompleteMovement(bool performMovement);
    // The wire cylinder from the pawn to _targetPosition, when the pawn
    // shows its debug shapes.
    void DrawDebug() const;

    // The routine of the grid-band moves: the pawn heads for a random cell
    // of the five grid columns from startIndex whose team influence is below
    // threshold, re-drawn every GRID_BAND_REPICK_TIME, facing the ball. While
    // the band has no such cell, the threshold rises by
    // GRID_BAND_THRESHOLD_STEP each physics step. Ends at once without a map.
    Engine::Routine MoveInGridBand(int startIndex, float threshold);

    static constexpr int GRID_BAND_COLUMNS = 5;
    static constexpr float GRID_BAND_THRESHOLD_STEP = 0.1f;
    static constexpr float GRID_BAND_REPICK_TIME = 0.3f;   // s
    static constexpr float GRID_BAND_RUN_DISTANCE = 0.1f;  // m from the cell below which the pawn walks

    // Helpers of the kinds.
    glm::vec3 PawnPosition() const;
    // The ball's position on the ground; the pawn's own without a ball.
    glm::vec3 BallGroundPosition() const;
    // The match's influence map; null without one.
    TARN::CommonAI::InfluenceMap* influenceMap() const;
    static float StepLength();
};

}  // namespace TARN::Player::Actions
