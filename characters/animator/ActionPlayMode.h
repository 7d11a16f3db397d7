#pragma once
// How an action motion is played over the locomotion.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Corvane::Character::DudAzezi {

enum class ActionPlayMode : std::int32_t {
    Additive = 0,  // over the locomotion, at the motion's blendWeight
    Override = 1,  // stops every playing clip, plays at weight 1
    InPlace = 2,   // as Override, and the controller's input is off until the clip ends
};

}  // namespace Corvane::Character::DudAzezi

template <>
struct Engine::EnumNames<Corvane::Character::DudAzezi::ActionPlayMode> {
    static const std::vector<std::pair<Corvane::Character::DudAzezi::ActionPlayMode, std::string_view>>&
    Get() {
        using M = Corvane::Character::DudAzezi::ActionPlayMode;
        static const std::vector<std::pair<M, std::string_view>> names{
            {M::Additive, "Additive"}, {M::Override, "Override"}, {M::InPlace, "InPlace"}};
        return names;
    }
};
