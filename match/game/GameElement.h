#pragma once
// Base of the components that make up a simulated game (ball, arena parts,
// pawn parts), so tools can find every element of a game by one type.
#include "core/lifecycle/CoreBehaviour.h"

namespace QEL::AI::Game {

class GameElement : public QEL::Core::CoreBehaviour {};

}  // namespace QEL::AI::Game
