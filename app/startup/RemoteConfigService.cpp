/*
 * Supplies a lasting player id and the packaged settings document, reporting a failure as an empty
 * optional.
 */
#include "app/startup/RemoteConfigService.h"

#include "app/auth/DeviceId.h"
#include "engine/base/FileSystem.h"
#include "engine/base/PreferenceStore.h"

namespace TARN::Startup {

std::optional<std::string> RemoteConfigService::SignInAnonymously(Engine::PreferenceStore& preferences) {
    std::string id = preferences.GetString(PLAYER_ID_KEY);
    // An empty id counts as not yet made and is replaced.
    if (!id.empty()) return id;
    id = Auth::NewRandomUuid();
    preferences.SetString(PLAYER_ID_KEY, id);
    if (!preferences.Save()) return std::nullopt;
    return id;
}

std::optional<nlohmann::json> RemoteConfigService::FetchConfig() {
    const auto read = Engine::FileSystem::ReadFile(Engine::FileSystem::ContentDir() / DOCUMENT_PATH);
    if (!read.bytes) return std::nullopt;
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // line turns into none.
    nlohmann::json document = nlohmann::json::parse(*read.bytes, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

}  // namespace TARN::Startup
