#pragma once
// The log-only senders of the design-event analytics, bound outside the
// production and staging environments.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/analytics/ResourceTypes.h"
#include "engine/kernel/FieldTable.h"

namespace TARN::Analytics {

class EditorModeAnalytics {
public:
    enum class EditorModeOutput { NONE = 0, CONSOLE = 1 };

    static EditorModeOutput OutputMode;

    // With CONSOLE: logs "EditorModeAnalytics-DesignEvent-" + the name.
    static void NewDesignEvent(const std::string& eventName);
    // With CONSOLE: logs "EditorModeAnalytics-ResourceEvent-{flow}-{currency}-{amount}-{itemType}-{itemId}".
    static void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId);
};

}  // namespace TARN::Analytics

template <>
struct Engine::EnumNames<TARN::Analytics::EditorModeAnalytics::EditorModeOutput> {
    using O = TARN::Analytics::EditorModeAnalytics::EditorModeOutput;
    static const std::vector<std::pair<O, std::string_view>>& Get() {
        static const std::vector<std::pair<O, std::string_view>> names = {{O::NONE, "NONE"},
                                                                          {O::CONSOLE, "CONSOLE"}};
        return names;
    }
};
