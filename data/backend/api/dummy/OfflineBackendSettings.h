#pragma once
// Settings of the offline backend ("OfflineBackendSettings.json" in the
// packaged Configs folder, or an object a test or tool loads into the
// settings registry). Without either the defaults hold.
#include <memory>

#include "core/config/ConfigBase.h"

namespace TARN::API {

class OfflineBackendSettings : public QEL::AI::Training::Config::ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.API.OfflineBackendSettings";
    static constexpr const char* FILE_NAME = "OfflineBackendSettings.json";
    using ConfigParent = QEL::AI::Training::Config::ConfigBase;

    // The offline profile carries "WAITING_FOR_TUTORIAL_COMPLETE" until the
    // tutorial is finished, so the first-time tutorial can be played offline.
    bool profileStartsWithTutorial = false;

    static std::shared_ptr<const OfflineBackendSettings> Current();

    std::string VERSION_NUMBER() const override { return "1"; }
    static void DescribeFields(auto& t) {
        ConfigParent::DescribeFields(t);
        t.Field("profileStartsWithTutorial", &OfflineBackendSettings::profileStartsWithTutorial);
    }
};

}  // namespace TARN::API
