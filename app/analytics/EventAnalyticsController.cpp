/*
 * Writes each named analytics event as a JSON line to a local file and, when a collector address
 * is set, also posts it there. Each send method fills an ordered parameter object, with the
 * environment first, and passes it with the event name to WriteEvent, which does the rest. The
 * file comes first and the post is a best-effort copy: it is skipped while quitting or without a
 * client, and a failed transfer is only logged.
 */
#include "app/analytics/EventAnalyticsController.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "data/backend/api/transport/HttpClientSystem.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::Analytics::EventAnalyticsController, "EventAnalyticsController")

namespace TARN::Analytics {

namespace {

using Parameters = nlohmann::ordered_json;

}  // namespace

// Appends one line; a failed write loses that event only and says so.
void EventAnalyticsController::WriteEvent(const std::string& name, const Parameters& parameters) const {
    const std::filesystem::path path = EventsFilePath();
    // The error code keeps a failed folder creation from throwing; the open then fails too, and
    // the warning names the lost event.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app);
    Parameters line;
    line["event"] = name;
    line["parameters"] = parameters;
    // One dump serves both the file and the request body, so the collector is sent the same text
    // as the disk, without the line break.
    const std::string text = line.dump();
    out << text << '\n';
    if (!out) Engine::Log::Warning("Analytics event " + name + " could not be written to " + path.string());
    if (collectorUrl.empty()) return;
    // No frames will poll a request made while quitting; the line is on disk.
    if (!Engine::Application::isPlaying() || Engine::Application::isQuitting()) return;
    Engine::Net::HttpClient* client = API::Transport::HttpClientSystem::Client();
    if (!client) return;
    Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Post(collectorUrl, text);
    request.contentType = "application/json";
    request.timeoutSeconds = COLLECTOR_TIMEOUT_SECONDS;
    // The name is captured by copy because the transfer can end after this method has returned,
    // when the reference parameter may no longer be valid. Nothing of the controller is captured,
    // so the callback does not depend on it still existing.
    request.onComplete = [name](Engine::Net::HttpTransfer& transfer) {
        if (transfer.Result() != Engine::Net::TransferResult::Success)
            Engine::Log::Warning("Analytics event " + name + " did not reach the collector: " +
                                 Engine::Net::TransferResultName(transfer.Result()) + " " + transfer.Error());
    };
    client->Send(std::move(request));
}

std::filesystem::path EventAnalyticsController::EventsFilePath() {
    return Engine::FileSystem::DataDir() / EVENTS_FILE;
}

void EventAnalyticsController::InternalSendScreenEvent(const std::string& screenName,
                                                       const std::string& eventType) {
    Parameters p;
    p[_KEY_ENVIRONMENT] = _environment;
    p["screen_name"] = screenName;
    p[_KEY_SCREEN_EVENT_TYPE] = eventType;
    WriteEvent(KEY_SCREEN_EVENT, p);
}

void EventAnalyticsController::InternalSendInteractionEvent(const std::string& screenName,
                                                            const std::string& interactableName) {
    Parameters p;
    p[_KEY_ENVIRONMENT] = _environment;
    p["screen_name"] = screenName;
    p[_KEY_INTERACTION_EVENT_TYPE] = interactableName;
    WriteEvent(KEY_INTERACTION_EVENT, p);
}

void EventAnalyticsController::InternalSendAttributionEvent(const std::string& channel,
                                                            const std::string& mediaSource,
                                                            const std::string& creative,
                                                            const std::string& region) {
    Parameters p;
    p[_KEY_ENVIRONMENT] = _environment;
    p["channel"] = channel;
    p["mediasource"] = mediaSource;
    p["creative"] = creative;
    p["region"] = region;
    WriteEvent(KEY_ATTRIBUTION_EVENT, p);
}

void EventAnalyticsController::InternalSendResourcesEvent(const std::string& flowType,
                                                          const std::string& currency, float amount,
                                                          const std::string& itemType,
                                                          const std::string& itemId) {
    Parameters p;
    p[_KEY_ENVIRONMENT] = _environment;
    p["flowType"] = flowType;
    p["currency"] = currency;
    // The amount stays an unquoted JSON number; the log back end turns it into text instead.
    p["amount"] = amount;
    p["itemType"] = itemType;
    p["itemId"] = itemId;
    WriteEvent(KEY_RESOURCES_EVENT, p);
}

void EventAnalyticsController::InternalSendVidAdurPerformanceEvent(const TextParameters& parameters) {
    Parameters p;
    p[_KEY_ENVIRONMENT] = _environment;
    // A parameter whose key equals the environment key would replace the value set above, since
    // assigning to an existing key overwrites it in place.
    for (const auto& [key, value] : parameters) p[key] = value;
    WriteEvent(KEY_PERFORMANCE_EVENT, p);
}

void EventAnalyticsController::InternalSendVidAdurPerformanceEvent(const NumberParameters& parameters) {
    Parameters p;
    p[_KEY_ENVIRONMENT] = _environment;
    // Values go in as numbers, without the rounding to three decimals that the log back end
    // applies.
    for (const auto& [key, value] : parameters) p[key] = value;
    WriteEvent(KEY_PERFORMANCE_EVENT, p);
}

}  // namespace TARN::Analytics
