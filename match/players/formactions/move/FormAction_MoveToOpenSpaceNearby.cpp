#include "match/players/formactions/move/FormAction_MoveToOpenSpaceNearby.h"

#include <glm/geometric.hpp>

#include "match/ball/Ball.h"
#include "match/influence/InfluenceMap.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

Engine::Routine FormAction_MoveToOpenSpaceNearby::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form || !influenceMap()) co_return;

    // With no cell in range the target stays put, so the pawn starts from
    // where it stands rather than from the copy's zero target.
    _targetPosition = PawnPosition();
    const auto pick = [&] {
        TARN::CommonAI::InfluenceMap* map = influenceMap();
        // Border cells count as more crowded.
        if (const auto* cell =
                map ? map->GetLowestInfluenceNodeInRange(PawnPosition(), range, true) : nullptr)
            _targetPosition = cell->worldPosition;
    };
    pick();
    Notify();
    float timer = 0.0f;
    while (!isTerminated) {
        const bool arrived = glm::distance(PawnPosition(), _targetPosition) < ARRIVED_DISTANCE;
        timer += StepLength();
        if (arrived || timer > REPICK_TIME) {
            pick();
            timer = 0.0f;
        }
        form->SetRunning(!arrived);
        form->LookAt(ball() ? ball()->GetTransform()->GetPosition() : _targetPosition);
        co_await CompleteMovement(!arrived);
    }
}

}  // namespace TARN::Player::Actions
