/*
 * Looks for the settings in a fixed order: the object already in the registry, then the JSON file
 * under the content folder's Configs, then built-in defaults.
 */
#include "data/backend/api/dummy/OfflineBackendSettings.h"

#include <filesystem>
#include <stdexcept>

#include "core/config/Configs.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

namespace TARN::API {

using QEL::AI::Training::Config::Configs;

std::shared_ptr<const OfflineBackendSettings> OfflineBackendSettings::Current() {
    try {
        if (auto loaded = Configs::Get<OfflineBackendSettings>()) return loaded;
    } catch (const std::out_of_range&) {
        // Not loaded yet.
    }
    // With an error code, a failed lookup counts as an absent file instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(Engine::FileSystem::ContentDir() / "Configs" / FILE_NAME, ec)) {
        try {
            Configs::LoadFromFile<OfflineBackendSettings>(FILE_NAME);
            return Configs::Get<OfflineBackendSettings>();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Offline backend settings not loaded, using the defaults: ") +
                               e.what());
        }
    }
    // Built once and never registered, so later calls still look in the registry and for the file
    // first.
    static const auto defaults = std::make_shared<const OfflineBackendSettings>();
    return defaults;
}

}  // namespace TARN::API
