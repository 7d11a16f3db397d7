#pragma once
// The environment list "config.json" of the configuration host: which
// backends exist, their addresses, app versions and maintenance flags.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TARN {

struct APIEnvironment {
    static constexpr const char* LEGACY = "LEGACY";
    static constexpr const char* DEV = "DEV";
    static constexpr const char* STAGING = "STAGING";
    static constexpr const char* PROD = "PROD";

    std::string key;           // environment name; the list may also hold "SUBMISSION"
    std::string url;           // base URL of the game API
    std::string loginUrl;      // the web sign-in page
    std::int32_t version = 0;  // an app with a lower version must update
    bool maintenance = false;  // carried; the checks use the per-platform flags
    bool androidMaintenance = false;
    bool iOSMaintenance = false;

    // The log form: key, URL, login URL and version, with console colour tags.
    std::string ToString() const;

    static void DescribeJson(auto& t) {
        t.Field("key", &APIEnvironment::key)
            .Field("url", &APIEnvironment::url)
            .Field("loginUrl", &APIEnvironment::loginUrl)
            .Field("version", &APIEnvironment::version)
            .Field("maintenance", &APIEnvironment::maintenance)
            .Field("androidMaintenance", &APIEnvironment::androidMaintenance)
            .Field("iOSMaintenance", &APIEnvironment::iOSMaintenance);
    }
};

struct APIConfigResult {
    std::int32_t appVersion = 0;  // carried; the choice of environment does not use it
    std::vector<std::shared_ptr<APIEnvironment>> environments;  // candidates in list order

    static void DescribeJson(auto& t) {
        t.Field("appVersion", &APIConfigResult::appVersion)
            .Field("environments", &APIConfigResult::environments);
    }
};

}  // namespace TARN
