#pragma once
// The app settings "AppSettings.json": which backend environment this build
// is made for, the platform it runs on and its own version number. Loaded
// into the settings registry at start-up; the environment check, the
// downloads and the bundle folders read it from there.
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/ConfigBase.h"

namespace QEL::AI::Training::Config {

class ConfigApp : public ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "QEL.AI.Training.Config.ConfigApp";
    static constexpr const char* FILE_NAME = "AppSettings.json";
    using ConfigParent = ConfigBase;

    // Key of the wanted environment in the environment list (matched without
    // letter case). "PROD" and "STAGING" switch on the maintenance and
    // version checks.
    std::string apiEnvironment = "prod";
    // "android", "ios", "editor", "linux" or "docker": picks the maintenance
    // flag of the environment list and the folder bundles are read from.
    std::string targetPlatform = "android";
    // Compared as a whole number with the environments' "version"; digits
    // read major (1), minor (3), patch (4).
    std::int32_t appVersion = 0;

    // apiEnvironment is "PROD" or "STAGING", in any letter case.
    bool IsProductionOrStaging() const;

    // The loaded settings; throws "Can't find loaded config for <ConfigApp>"
    // when AppSettings.json was never loaded (a set-up error).
    static std::shared_ptr<ConfigApp> Current();

    std::string VERSION_NUMBER() const override { return "1"; }
    static void DescribeFields(auto& t) {
        ConfigParent::DescribeFields(t);
        t.Field("apiEnvironment", &ConfigApp::apiEnvironment)
            .Field("targetPlatform", &ConfigApp::targetPlatform)
            .Field("appVersion", &ConfigApp::appVersion);
    }
};

}  // namespace QEL::AI::Training::Config
