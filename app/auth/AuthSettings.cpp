/*
 * Looks for the sign-in settings in what Configs already holds, then in the packaged file, and
 * falls back to a shared default object.
 */
#include "app/auth/AuthSettings.h"

#include <filesystem>
#include <stdexcept>

#include "core/config/Configs.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

namespace TARN::Auth {

using QEL::AI::Training::Config::Configs;

std::shared_ptr<const AuthSettings> AuthSettings::Current() {
    try {
        if (auto loaded = Configs::Get<AuthSettings>()) return loaded;
    } catch (const std::out_of_range&) {
        // Not loaded yet.
    }
    // With an error_code, exists answers false on a failed lookup instead of throwing, so that
    // case also ends at the defaults.
    std::error_code ec;
    if (std::filesystem::exists(Engine::FileSystem::ContentDir() / "Configs" / FILE_NAME, ec)) {
        try {
            Configs::LoadFromFile<AuthSettings>(FILE_NAME);
            return Configs::Get<AuthSettings>();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Sign-in settings not loaded, using the defaults: ") + e.what());
        }
    }
    // Built once and shared, but a later call still tries Configs and the file first.
    static const auto defaults = std::make_shared<const AuthSettings>();
    return defaults;
}

}  // namespace TARN::Auth
