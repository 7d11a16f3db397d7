#pragma once
// The cached sign-in token: one entry per backend environment, under the
// environment name in upper case plus "_JWT_TOKEN_CACHE", holding the Base64
// text of the token's UTF-8 bytes.
//
// It lives in the protected store. Earlier versions kept the same entry in
// the plain preferences; such an entry is still read, moved into the
// protected store and deleted from the preferences at once, so a token never
// stays readable in the clear after this version has seen it.
#include <optional>
#include <string>

namespace Engine {
class PreferenceStore;
class ProtectedStore;
}  // namespace Engine

namespace TARN::Auth {

class TokenCache {
public:
    static constexpr const char* KEY_SUFFIX = "_JWT_TOKEN_CACHE";

    // Both stores must outlive the cache.
    TokenCache(Engine::ProtectedStore& protectedStore, Engine::PreferenceStore& preferences);

    // "PROD" + KEY_SUFFIX for "prod", "Prod" or "PROD".
    static std::string KeyFor(const std::string& environmentName);

    // The token of the environment, or none (no entry, or an entry that is not
    // Base64: a damaged entry is deleted rather than sent as a token).
    std::optional<std::string> Read(const std::string& environmentName);
    // Writes the entry; false when the protected store could not take it.
    bool Save(const std::string& environmentName, const std::string& token);
    // Removes the entry from both stores.
    void Delete(const std::string& environmentName);

private:
    Engine::ProtectedStore& _protected;
    Engine::PreferenceStore& _preferences;
};

}  // namespace TARN::Auth
