/*
 * Logs design and resource events as hyphen-joined text, but only while the shared OutputMode is
 * CONSOLE; it starts as NONE, so nothing is logged until some code changes it.
 */
#include "app/analytics/EditorModeAnalytics.h"

#include <sstream>

#include "engine/base/Log.h"

namespace TARN::Analytics {

EditorModeAnalytics::EditorModeOutput EditorModeAnalytics::OutputMode =
    EditorModeAnalytics::EditorModeOutput::NONE;

void EditorModeAnalytics::NewDesignEvent(const std::string& eventName) {
    if (OutputMode == EditorModeOutput::CONSOLE)
        Engine::Log::Info("EditorModeAnalytics-DesignEvent-" + eventName);
}

void EditorModeAnalytics::NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                           const std::string& itemType, const std::string& itemId) {
    if (OutputMode != EditorModeOutput::CONSOLE) return;
    std::ostringstream text;
    // An amount of 100 appears as "100" and 1.5 as "1.5", without padding zeros.
    text << "EditorModeAnalytics-ResourceEvent-" << ToString(flow) << '-' << currency << '-' << amount << '-'
         << itemType << '-' << itemId;
    Engine::Log::Info(text.str());
}

}  // namespace TARN::Analytics
