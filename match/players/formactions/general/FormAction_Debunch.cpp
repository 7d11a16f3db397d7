/*
 * Steers the pawn along the line given by its teammates' positions, working out a new target after
 * each completed movement. It ends once the nearest teammate is beyond the repulsion distance, or
 * at once when there are no teammates.
 */
#include "match/players/formactions/general/FormAction_Debunch.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/kernel/Transform.h"
#include "match/config/GameplaySettings.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/general/ActionSupport.h"

namespace TARN::Player::Actions {

Engine::Routine FormAction_Debunch::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form) co_return;
    Notify();
    while (!isTerminated) {
        form->SetRunning(true);
        const glm::vec3 at = form->GetTransform()->GetPosition();
        // When the routine ends below, the target left behind is the pawn's own position, not an
        // old destination.
        _targetPosition = at;
        const std::vector<PlayerForm*> mates = ActionSupport::TeammatesByProximity(*form);
        // Nobody close enough to push the pawn.
        if (mates.empty() ||
            glm::distance(at, mates.front()->lastPosition) > gameplaySettings()->maximumRepulsionDistance)
            co_return;
        glm::vec3 offsets{0.0f};
        for (const PlayerForm* mate : mates) offsets += mate->GetTransform()->GetPosition() - at;
        // Only the direction of the sum matters, not its length: offsets (2, 0, 0) and (0, 0, 2)
        // with a distance of 2.5 put the target about (1.77, 0, 1.77) from the pawn.
        _targetPosition = at + SafeNormalize(offsets) * targetMoveDistance;
        form->LookAt(_targetPosition);
        co_await CompleteMovement(true);
    }
}

}  // namespace TARN::Player::Actions
