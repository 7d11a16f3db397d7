#pragma once
// Tells the arena screen whether it only shows the arenas or picks the one
// for the coming match (then it offers the kick-off), and its heading.
#include <string>
#include <vector>

#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"

namespace TARN::Screens {

class ScreenArenasDisplayConfig final : public Engine::DataAsset {
public:
    enum class ArenaDisplayContext { View = 0, Select = 1 };

    ScreenArenasDisplayConfig() = default;
    explicit ScreenArenasDisplayConfig(ArenaDisplayContext context) : Context(context) {}

    ArenaDisplayContext Context = ArenaDisplayContext::View;
    std::string ScreenHeadingLocaleItemKey;  // a key of the headings table

    // Designer aids: every key of the headings table, and whether the key is
    // one of them (the message names the table when it is not).
    static std::vector<std::string> AvailableKeys();
    bool LocalizationSettingsValid(const std::string& key);
    std::string _localeKeyMessage;

    static void DescribeFields(auto& t) {
        t.Field("Context", &ScreenArenasDisplayConfig::Context)
            .Field("ScreenHeadingLocaleItemKey", &ScreenArenasDisplayConfig::ScreenHeadingLocaleItemKey);
    }
};

}  // namespace TARN::Screens

namespace Engine {
template <>
struct EnumNames<TARN::Screens::ScreenArenasDisplayConfig::ArenaDisplayContext> {
    static const std::vector<std::pair<TARN::Screens::ScreenArenasDisplayConfig::ArenaDisplayContext, std::string_view>>&
    Get() {
        using C = TARN::Screens::ScreenArenasDisplayConfig::ArenaDisplayContext;
        static const std::vector<std::pair<C, std::string_view>> names{{C::View, "View"}, {C::Select, "Select"}};
        return names;
    }
};
}  // namespace Engine
