#pragma once
// Small pieces the general and shot actions share: the avatar's built-in
// action motions, the pawn's teammates nearest first, game time and the
// rotation that looks along a ground direction.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace TARN::Player {
class PlayerForm;
}
namespace TARN::Runtime::Misc {
struct LevelledFloat;
}

namespace TARN::Player::Actions {

class ActionSupport {
public:
    // Ids of the avatar's built-in action motions the actions play.
    static constexpr int MOTION_DIZZY = 1;
    static constexpr int MOTION_TACKLE = 8;
    static constexpr int MOTION_SHOOT = 9;
    static constexpr int MOTION_POWER_UP = 10;
    // Play modes of an action motion.
    static constexpr int PLAY_ADDITIVE = 0;
    static constexpr int PLAY_IN_PLACE = 2;

    // The pawn's teammates (itself excluded) nearest first, as its
    // perception keeps them; without a perception, the team's other pawns by
    // distance, equal distances in team order.
    static std::vector<PlayerForm*> TeammatesByProximity(const PlayerForm& form);
    // Which super powers the pawn's brain may use.
    struct SuperPowers {
        bool superShot = true;
        bool superColossus = true;
        bool superTeleport = true;
    };
    static SuperPowers EnabledSuperPowers(const PlayerForm& form);
    // A levelled value for the pawn: blended between its skills in a
    // player's match, its first skill's elsewhere; 0 without character data.
    static float ValueForPawn(const PlayerForm& form, const TARN::Runtime::Misc::LevelledFloat& value);
    // Scaled game time in seconds.
    static float Now();
    // The physics step length in seconds.
    static float StepLength();
    // The rotation about the vertical that looks along `direction` on the
    // ground; identity when it has no ground part.
    static glm::quat YawLookRotation(const glm::vec3& direction);
    // (x, 0, z).
    static glm::vec3 Ground(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
};

}  // namespace TARN::Player::Actions
