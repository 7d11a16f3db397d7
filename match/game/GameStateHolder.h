#pragma once
// Exposes the match's state to the objects under the match: the in-arena
// scoreboard and the like search their parents for this component instead of
// reaching for the match singleton. The match controller points `state` at
// its own state when it initialises.
#include <memory>

#include "engine/kernel/Behaviour.h"
#include "match/game/TARNGameState.h"

namespace TARN::State {

class GameStateHolder : public Engine::Behaviour {
public:
    std::shared_ptr<TARNGameState> state;  // null until the match initialises
};

}  // namespace TARN::State
