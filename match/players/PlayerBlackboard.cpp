#include "match/players/PlayerBlackboard.h"

#include "engine/base/Random.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::Player::PlayerBlackboard, "PlayerBlackboard")

namespace TARN::Player {

void PlayerBlackboard::Initialize() {
    fatigue = 0.0f;
    temperamentalMood = 0.0f;
    // Staggered so the pawns of a side are not all ready for a super at once.
    cooldownSuper = Engine::Random::Range(2.0f, 10.0f);
    clockClockLogData.Clear();
}

}  // namespace TARN::Player
