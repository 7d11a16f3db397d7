#pragma once
// The team queries the passes choose their receiver with. Every search walks
// the team's pawns in team order and keeps the earlier pawn on a tie, so the
// same match state always picks the same receiver.
//
// The perceived lists come from the pawn's perception through the action
// seams; without it they are worked out from the pawns' last positions.
//
// Main thread only.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace TARN::Player {
class PlayerForm;
}

namespace TARN::Player::Actions {

class PassReceivers {
public:
    // The team's other pawns, in team order (none without a team).
    static std::vector<PlayerForm*> Teammates(const PlayerForm& form);

    // The perceived nearest teammate; null without one.
    static PlayerForm* NearestTeammate(const PlayerForm& form);

    // The perceived distance to the nearest opponent; infinite without any.
    static float NearestOpponentDistance(const PlayerForm& form);

    // The candidate whose last position is nearest `goal`; null when there
    // is no candidate.
    static PlayerForm* NearestTo(std::span<PlayerForm* const> candidates, const glm::vec3& goal);

    // The goal the pawn attacks, from the match's arena (the origin without one).
    static glm::vec3 OppositeGoalPosition(const PlayerForm& form);

    // Whether the ball is held by a pawn of `form`'s side.
    static bool TeamHoldsBall(const PlayerForm& form);
};

}  // namespace TARN::Player::Actions
