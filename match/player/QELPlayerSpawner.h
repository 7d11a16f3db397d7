#pragma once
// A spawn point of one pawn: the match reads its placement as the pawn's
// start pose, and the team makes its pawn here. Spawning (the player template
// and Spawn) comes with the player.
#include "engine/kernel/Behaviour.h"

namespace QEL::AI::Player {

class QELPlayerSpawner : public Engine::Behaviour {};

}  // namespace QEL::AI::Player
