#pragma once
// Which controller a settings asset was last used by. A label only: the
// simple and the VurAvur controllers write it at creation, nothing reads it.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Corvane::Settings {

enum class ControllerType : std::int32_t { Default = 0, VurAvur = 1, IKCharacter = 2, Simple = 3 };

}  // namespace Corvane::Settings

template <>
struct Engine::EnumNames<Corvane::Settings::ControllerType> {
    static const std::vector<std::pair<Corvane::Settings::ControllerType, std::string_view>>& Get() {
        using C = Corvane::Settings::ControllerType;
        static const std::vector<std::pair<C, std::string_view>> names{{C::Default, "Default"},
                                                                       {C::VurAvur, "VurAvur"},
                                                                       {C::IKCharacter, "IKCharacter"},
                                                                       {C::Simple, "Simple"}};
        return names;
    }
};
