#pragma once
// Where the game finds its backend, as settings: which client APIManager
// makes, the environment list on the configuration host, and the model
// configuration file of each backend environment. Read from
// "BackendSettings.json" when that file has been loaded into the settings
// registry; the defaults below hold otherwise.
#include <memory>
#include <string>

#include "core/config/ConfigBase.h"

namespace TARN::API {

class BackendSettings : public QEL::AI::Training::Config::ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.API.BackendSettings";
    static constexpr const char* FILE_NAME = "BackendSettings.json";
    using ConfigParent = QEL::AI::Training::Config::ConfigBase;

    static constexpr const char* ONLINE = "online";
    static constexpr const char* OFFLINE = "offline";

    // "online" (the live client) or "offline" (the canned one); offline by
    // default so a new player can play without a server.
    std::string backend = OFFLINE;
    // The environment list; its path is always "/config.json".
    std::string environmentListUrl = "https://config.tarn.example/config.json";
    // Model configuration per environment key; any key other than "STAGING"
    // or "PROD" takes the "DEV" address.
    std::string modelConfigDevUrl = "https://models-dev.tarn.example/model-configs.json";
    std::string modelConfigStagingUrl = "https://models-staging.tarn.example/model-configs.json";
    std::string modelConfigProdUrl = "https://models.tarn.example/model-configs.json";

    // The address for an environment key ("DEV", "STAGING", "PROD"; compared exactly).
    const std::string& ModelConfigUrl(const std::string& environmentKey) const;

    // The loaded settings, else the defaults.
    static std::shared_ptr<const BackendSettings> Current();

    std::string VERSION_NUMBER() const override { return "1"; }
    static void DescribeFields(auto& t) {
        ConfigParent::DescribeFields(t);
        t.Field("backend", &BackendSettings::backend)
            .Field("environmentListUrl", &BackendSettings::environmentListUrl)
            .Field("modelConfigDevUrl", &BackendSettings::modelConfigDevUrl)
            .Field("modelConfigStagingUrl", &BackendSettings::modelConfigStagingUrl)
            .Field("modelConfigProdUrl", &BackendSettings::modelConfigProdUrl);
    }
};

}  // namespace TARN::API
