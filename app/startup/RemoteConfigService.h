#pragma once
// The remote A/B-test settings and the anonymous player they are chosen
// for. A desktop build has no vendor service for them: the document has the
// service's shape ({"configs": {"settings": {...}}}) and is read from the
// packaged data ("Settings/RemoteConfig.json"); the player id is a UUID made
// once and kept in the preferences, so a player keeps the bucket across
// launches.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {
class PreferenceStore;
}

namespace TARN::Startup {

class RemoteConfigService {
public:
    static constexpr const char* DOCUMENT_PATH = "Settings/RemoteConfig.json";
    static constexpr const char* PLAYER_ID_KEY = "remote_config_player_id";

    // The anonymous sign-in: the kept player id, made on first use. None
    // when the preferences cannot keep it (a bucket that changed every
    // launch would be no bucket).
    static std::optional<std::string> SignInAnonymously(Engine::PreferenceStore& preferences);
    // The fetched document; none when it is missing or not JSON.
    static std::optional<nlohmann::json> FetchConfig();
};

}  // namespace TARN::Startup
