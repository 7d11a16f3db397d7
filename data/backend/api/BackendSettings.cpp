/*
 * Supplies the backend settings in force, loaded or default, and picks a model address from them.
 */
#include "data/backend/api/BackendSettings.h"

#include <stdexcept>

#include "core/config/Configs.h"

namespace TARN::API {

// "prod" in lower case gets the DEV address. The returned reference lives only as long as this
// settings object.
const std::string& BackendSettings::ModelConfigUrl(const std::string& environmentKey) const {
    if (environmentKey == "PROD") return modelConfigProdUrl;
    if (environmentKey == "STAGING") return modelConfigStagingUrl;
    return modelConfigDevUrl;
}

std::shared_ptr<const BackendSettings> BackendSettings::Current() {
    try {
        // A null result falls through to the defaults just as std::out_of_range does; other
        // exceptions reach the caller.
        if (auto loaded = QEL::AI::Training::Config::Configs::Get<BackendSettings>()) return loaded;
    } catch (const std::out_of_range&) {
        // Not loaded: the defaults apply.
    }
    static const auto defaults = std::make_shared<const BackendSettings>();
    return defaults;
}

}  // namespace TARN::API
