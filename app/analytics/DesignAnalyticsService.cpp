/*
 * Turns design and resource events into JSON lines appended to a local file. Each event method
 * fills an ordered object and hands it to Write, which adds the user id and dimension from one
 * shared state. Events sent before Start are dropped, and the id and dimension need to be set
 * before the first event, since Write stamps what it finds at that moment. DeviceUniqueIdentifier
 * stands apart from this and keeps its value in the preferences.
 */
#include "app/analytics/DesignAnalyticsService.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"

namespace TARN::Analytics {

namespace {

struct ServiceState {
    bool started = false;
    std::string userId;
    std::string dimension01;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Takes the object by value, so the two added fields land on its own copy, after the event's
// fields.
void Write(nlohmann::ordered_json line) {
    const ServiceState& state = State();
    if (!state.started) return;
    line["userId"] = state.userId;
    line["dimension01"] = state.dimension01;
    const std::filesystem::path path = DesignAnalyticsService::EventsFilePath();
    // A folder that cannot be made raises no exception here; the file then fails to open and the
    // warning below reports it.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app);
    out << line.dump() << '\n';
    if (!out) Engine::Log::Warning("Design analytics event could not be written to " + path.string());
}

}  // namespace

std::filesystem::path DesignAnalyticsService::EventsFilePath() {
    return Engine::FileSystem::DataDir() / EVENTS_FILE;
}

void DesignAnalyticsService::SetCustomId(const std::string& userId) {
    State().userId = userId;
}
void DesignAnalyticsService::SetCustomDimension01(const std::string& dimension) {
    State().dimension01 = dimension;
}
void DesignAnalyticsService::Start() {
    State().started = true;
}
bool DesignAnalyticsService::IsStarted() {
    return State().started;
}
void DesignAnalyticsService::Reset() {
    State() = ServiceState{};
}

void DesignAnalyticsService::NewDesignEvent(const std::string& eventName) {
    nlohmann::ordered_json line;
    line["kind"] = "design";
    line["event"] = eventName;
    Write(std::move(line));
}

void DesignAnalyticsService::NewDesignEvent(const std::string& eventName, float value) {
    nlohmann::ordered_json line;
    line["kind"] = "design";
    line["event"] = eventName;
    // The float widens to a double, so 1.5 stays 1.5 but 0.1f is written as 0.10000000149011612.
    line["value"] = value;
    Write(std::move(line));
}

void DesignAnalyticsService::NewResourceEvent(ResourceFlowType flow, const std::string& currency,
                                              float amount, const std::string& itemType,
                                              const std::string& itemId) {
    nlohmann::ordered_json line;
    line["kind"] = "resource";
    line["flowType"] = ToString(flow);
    line["currency"] = currency;
    line["amount"] = amount;
    line["itemType"] = itemType;
    line["itemId"] = itemId;
    Write(std::move(line));
}

std::string DeviceUniqueIdentifier() {
    constexpr const char* key = "device_unique_identifier";
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Default();
    std::string id = prefs.GetString(key, "");
    if (!id.empty()) return id;
    // A random (version 4) UUID.
    std::random_device device;
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
    std::mt19937_64 random(static_cast<std::uint64_t>(device()) << 32 | device());
    // The masks clear the fixed bits and then set them: the third group starts with 4, the fourth
    // with 8, 9, a or b.
    const std::uint64_t hi = (random() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    const std::uint64_t lo = (random() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // 32 hex digits, 4 hyphens and the closing null make 37.
    char text[37];
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    id = text;
    prefs.SetString(key, id);
    prefs.Save();
    return id;
}

}  // namespace TARN::Analytics
