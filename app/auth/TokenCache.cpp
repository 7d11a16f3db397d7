/*
 * Stores sign-in tokens as Base64 text under a key derived from the environment name. Read prefers
 * the protected store and falls back to the plain preferences, moving what it finds there. Entries
 * that do not decode are removed through Delete, which clears both stores so that the fallback
 * cannot bring an old token back.
 */
#include "app/auth/TokenCache.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProtectedStore.h"
#include "engine/crypto/Base64.h"

namespace TARN::Auth {

TokenCache::TokenCache(Engine::ProtectedStore& protectedStore, Engine::PreferenceStore& preferences)
    : _protected(protectedStore), _preferences(preferences) {}

std::string TokenCache::KeyFor(const std::string& environmentName) {
    std::string key = environmentName;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key + KEY_SUFFIX;
}

std::optional<std::string> TokenCache::Read(const std::string& environmentName) {
    const std::string key = KeyFor(environmentName);
    std::optional<std::string> stored = _protected.Get(key);
    if (!stored && _preferences.HasKey(key)) {
        // An entry of an earlier version: moved, then gone from the clear.
        const std::string legacy = _preferences.GetString(key);
        // The plain entry goes only after the protected store has accepted the copy. If Set fails,
        // the token is still returned and the next Read tries the move again.
        if (_protected.Set(key, legacy)) {
            _preferences.DeleteKey(key);
            _preferences.Save();
            Engine::Log::Info("Moved the cached sign-in token of " + environmentName +
                              " to the protected store");
        }
        stored = legacy;
    }
    if (!stored) return std::nullopt;
    std::optional<std::string> token = Engine::Crypto::Base64DecodeToString(*stored);
    if (!token) {
        Engine::Log::Warning("The cached sign-in token of " + environmentName + " is damaged; deleted");
        Delete(environmentName);
    }
    return token;
}

bool TokenCache::Save(const std::string& environmentName, const std::string& token) {
    return _protected.Set(KeyFor(environmentName), Engine::Crypto::Base64Encode(token));
}

void TokenCache::Delete(const std::string& environmentName) {
    const std::string key = KeyFor(environmentName);
    _protected.Delete(key);
    // The preferences are saved only when there was an entry to remove.
    if (_preferences.HasKey(key)) {
        _preferences.DeleteKey(key);
        _preferences.Save();
    }
}

}  // namespace TARN::Auth
