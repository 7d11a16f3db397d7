#pragma once
// A reusable test that an action asset lists to say when it may run ("only
// with the ball", "the ball is within 5 m"). Conditions are designer data
// held polymorphically in the asset's condition list: each kind is a record
// registered under its own name, named in JSON by "$type".
#include "engine/kernel/FieldTable.h"

namespace TARN::Game {
class TARNGame;
}
namespace TARN::Player {
class PlayerForm;
}

namespace TARN::CommonAI::Conditions {

class UtilityCondition : public Engine::Record {
public:
    // Whether the condition holds for `form` in `game` now. `game` may be
    // null outside a match; kinds that need it are then false.
    virtual bool Evaluate(const TARN::Player::PlayerForm& form, const TARN::Game::TARNGame* game) const = 0;

    static void DescribeFields(auto&) {}
};

}  // namespace TARN::CommonAI::Conditions
