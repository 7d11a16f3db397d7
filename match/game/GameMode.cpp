#include "match/game/GameMode.h"

namespace QEL::AI::Game {
namespace {
GameMode g_mode = GameMode::Gameplay;  // main thread only, like every match part
}

GameMode CurrentGameMode() { return g_mode; }
void SetCurrentGameMode(GameMode mode) { g_mode = mode; }

}  // namespace QEL::AI::Game
