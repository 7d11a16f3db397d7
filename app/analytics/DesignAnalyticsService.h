#pragma once
// The design-event analytics service of the desktop build: design events
// (with or without a value) and resource events, each one JSON line appended
// to "analytics/design.jsonl" in the writable data folder:
//   {"kind": "design", "event": "Gui:Screen:Screen_MainScreen:Opened",
//    "userId": "...", "dimension01": "PROD"}
//   {"kind": "design", "event": "Performance:Goals", "value": 2, ...}
//   {"kind": "resource", "flowType": "Source", "currency": "Coins", "amount": 100,
//    "itemType": "Arena", "itemId": "arena_2", ...}
// Nothing is written before Start. Consent is the caller's test
// (AnalyticsController). Main thread only.
#include <filesystem>
#include <string>

#include "app/analytics/ResourceTypes.h"

namespace TARN::Analytics {

class DesignAnalyticsService {
public:
    static constexpr const char* EVENTS_FILE = "analytics/design.jsonl";
    static std::filesystem::path EventsFilePath();

    static void SetCustomId(const std::string& userId);
    static void SetCustomDimension01(const std::string& dimension);
    static void Start();
    static bool IsStarted();

    static void NewDesignEvent(const std::string& eventName);
    static void NewDesignEvent(const std::string& eventName, float value);
    static void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId);

    // Back to not started (process end; tests).
    static void Reset();
};

// The device's identifier: a UUID made on first use and kept in the
// preferences ("device_unique_identifier").
std::string DeviceUniqueIdentifier();

}  // namespace TARN::Analytics
