#pragma once
// The trigger volume of one goal. When the ball enters it while it is armed,
// the ball's InGoal flag is set, the trigger disarms itself and raises
// onGoalScored with `teamSide` (the side whose goal this is in the first
// half; the arena corrects it for the orientation). It stays disarmed until
// ReactivateCollider, so a ball lingering in the net, or leaving and
// re-entering it, counts once. Anything but the ball is ignored.
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/FieldTable.h"
#include "match/events/GameEventList.h"
#include "match/game/TeamID.h"

namespace TARN::Game {

class GoalTrigger : public Engine::Behaviour {
public:
    QEL::AI::Teams::TeamID teamSide = QEL::AI::Teams::TeamID::TeamA;  // designer-set
    GoalTriggerScored onGoalScored;  // teamSide

    // Arms the trigger again (at every point set-up).
    void ReactivateCollider() { _canScore = true; }
    bool CanScore() const { return _canScore; }

    static void DescribeFields(auto& t) { t.Field("teamSide", &GoalTrigger::teamSide); }

    void Start() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    void Goal();

    bool _canScore = false;  // armed
};

}  // namespace TARN::Game
