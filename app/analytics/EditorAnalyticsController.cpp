/*
 * Formats each analytics event as text and sends it through Write, the one place that checks
 * _enableLogs and adds the prefix. The methods override the sending hooks of AAnalyticsController
 * and change no state. Screen, interaction, attribution and resource events become one
 * hyphen-joined line; performance events become a heading followed by one "key: value" line per
 * parameter.
 */
#include "app/analytics/EditorAnalyticsController.h"

#include <cstdio>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::Analytics::EditorAnalyticsController, "EditorAnalyticsController")

namespace TARN::Analytics {

void EditorAnalyticsController::Write(const std::string& line) const {
    if (_enableLogs) Engine::Log::Info(LOG_PREFIX + line);
}

void EditorAnalyticsController::InternalSendScreenEvent(const std::string& screenName,
                                                        const std::string& eventType) {
    // Screen "Shop" with type "Opened" gives "EditorAnalytics-Screen-Shop-Opened".
    Write("EditorAnalytics-Screen-" + screenName + "-" + eventType);
}

void EditorAnalyticsController::InternalSendInteractionEvent(const std::string& screenName,
                                                             const std::string& interactableName) {
    Write("EditorAnalytics-Interaction-" + screenName + "-" + interactableName);
}

void EditorAnalyticsController::InternalSendAttributionEvent(const std::string& channel,
                                                             const std::string& mediaSource,
                                                             const std::string& creative,
                                                             const std::string& region) {
    Write("EditorAnalytics-Attribution-" + channel + "-" + mediaSource + "-" + creative + "-" + region);
}

void EditorAnalyticsController::InternalSendResourcesEvent(const std::string& flowType,
                                                           const std::string& currency, float amount,
                                                           const std::string& itemType,
                                                           const std::string& itemId) {
    // std::to_string would give "150.000000"; the stream drops the trailing zeros.
    std::ostringstream amountText;
    amountText << amount;  // shortest form: "150", "1.5"
    Write("EditorAnalytics-ResourcesEvent-" + flowType + "-" + currency + "-" + amountText.str() + "-" +
          itemType + "-" + itemId);
}

void EditorAnalyticsController::InternalSendVidAdurPerformanceEvent(const TextParameters& parameters) {
    std::string text = "EditorAnalytics-Performance\n";
    // The whole list goes out in one log call, so its lines stay together under a single prefix.
    for (const auto& [key, value] : parameters) text += key + ": " + value + "\n";
    Write(text);
}

void EditorAnalyticsController::InternalSendVidAdurPerformanceEvent(const NumberParameters& parameters) {
    std::string text = "EditorAnalytics-Performance\n";
    for (const auto& [key, value] : parameters) {
        char number[64];
        // Three decimals, rounded: 12.34567 becomes "12.346". The size argument keeps the write
        // inside the 64 bytes; a longer number would be cut.
        std::snprintf(number, sizeof number, "%.3f", value);
        text += key + ": " + number + "\n";
    }
    Write(text);
}

}  // namespace TARN::Analytics
