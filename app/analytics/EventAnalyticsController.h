#pragma once
// The named-event analytics back end of the desktop build: each event is one
// JSON line {"event": name, "parameters": {"Environment": ..., ...}} appended
// to "analytics/events.jsonl" in the writable data folder, parameters in the
// order given, and, when `collectorUrl` is set (an http or https address),
// also POSTed there as the body of one request per event (a failed POST loses
// that copy only, with a warning). Consent is tested by the base before
// anything is written or sent.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/analytics/AAnalyticsController.h"

namespace TARN::Analytics {

class EventAnalyticsController : public AAnalyticsController {
public:
    static constexpr const char* _KEY_SCREEN_EVENT_TYPE = "ScreenEventType";
    static constexpr const char* _KEY_INTERACTION_EVENT_TYPE = "InteractionEventType";
    static constexpr const char* EVENTS_FILE = "analytics/events.jsonl";

    // Where the events go: the writable data folder's events file.
    static std::filesystem::path EventsFilePath();

    std::string collectorUrl;  // designer setting; "" = the file only
    static constexpr int COLLECTOR_TIMEOUT_SECONDS = 10;

    static void DescribeFields(auto& t) { t.Field("collectorUrl", &EventAnalyticsController::collectorUrl); }

protected:
    void InternalSendScreenEvent(const std::string& screenName, const std::string& eventType) override;
    void InternalSendInteractionEvent(const std::string& screenName,
                                      const std::string& interactableName) override;
    void InternalSendAttributionEvent(const std::string& channel, const std::string& mediaSource,
                                      const std::string& creative, const std::string& region) override;
    void InternalSendResourcesEvent(const std::string& flowType, const std::string& currency, float amount,
                                    const std::string& itemType, const std::string& itemId) override;
    void InternalSendVidAdurPerformanceEvent(const TextParameters& parameters) override;
    void InternalSendVidAdurPerformanceEvent(const NumberParameters& parameters) override;

private:
    void WriteEvent(const std::string& name, const nlohmann::ordered_json& parameters) const;
};

}  // namespace TARN::Analytics
