#pragma once
// The state record of a simulated game. The game's template carries one
// (of the game's own kind, named by "$type") and every copy of the template
// gets its own copy of it.
#include <memory>
#include <string>

#include "engine/kernel/FieldTable.h"

namespace QEL::AI::State {

class BaseGameState : public Engine::Record {
public:
    std::string LastEvent;  // free text for the tools; the game does not read it

    // Kept for the games that build their state in code: none does, so it
    // makes nothing and callers must expect null.
    template <typename T>
    static std::shared_ptr<T> Create() {
        return nullptr;
    }

    static void DescribeFields(auto& t) { t.Field("LastEvent", &BaseGameState::LastEvent); }
};

}  // namespace QEL::AI::State
