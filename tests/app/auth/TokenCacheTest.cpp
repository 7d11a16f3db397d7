// Where and in what form the sign-in token is cached: the key per
// environment, Base64 of the UTF-8 bytes in the protected store (the keyring
// under with-keyring.sh, else its file), and the move of a token left in the
// plain preferences by earlier versions.
#include "app/auth/TokenCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProtectedStore.h"
#include "tests/support/TempFolder.h"

using TARN::Auth::TokenCache;

namespace {

class TokenCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        if (std::getenv("TARN_KEYRING_SESSION")) {
            ASSERT_TRUE(store.UsesSecretService());
        }
    }
    void TearDown() override {
        for (const char* key : {"PROD_JWT_TOKEN_CACHE", "DEV_JWT_TOKEN_CACHE", "STAGING_JWT_TOKEN_CACHE"})
            store.Delete(key);
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    TestSupport::TempFolder temp;
    // The keyring only on the private bus of with-keyring.sh, never a developer's own.
    Engine::ProtectedStore store{temp / "protected.json", std::getenv("TARN_KEYRING_SESSION")
                                                              ? Engine::ProtectedStore::Backend::Automatic
                                                              : Engine::ProtectedStore::Backend::FileOnly};
    Engine::PreferenceStore preferences{temp / "preferences.json"};
    TokenCache cache{store, preferences};
};

}  // namespace

TEST_F(TokenCacheTest, KeyIsTheEnvironmentInUpperCase) {
    for (const auto& [environment, key] :
         std::vector<std::pair<std::string, std::string>>{{"prod", "PROD_JWT_TOKEN_CACHE"},
                                                          {"Staging", "STAGING_JWT_TOKEN_CACHE"},
                                                          {"DEV", "DEV_JWT_TOKEN_CACHE"},
                                                          {"", "_JWT_TOKEN_CACHE"}})
        EXPECT_EQ(TokenCache::KeyFor(environment), key) << environment;
}

TEST_F(TokenCacheTest, TokenIsPaddedBase64OfItsUtf8BytesAndReadsBackUnchanged) {
    struct Case {
        std::string token, stored;
    };
    for (const Case& c : std::vector<Case>{
             {"ab", "YWI="},                 // one pad
             {"a", "YQ=="},                  // two pads
             {"eyJ.x-y_z", "ZXlKLngteV96"},  // a JWT's alphabet, no pad
             {"t\xC3\xB6ken", "dMO2a2Vu"},   // UTF-8 bytes, not characters
         }) {
        ASSERT_TRUE(cache.Save("Prod", c.token));
        EXPECT_EQ(store.Get("PROD_JWT_TOKEN_CACHE"), c.stored) << c.token;
        EXPECT_EQ(cache.Read("prod"), c.token);
    }
    EXPECT_FALSE(cache.Read("dev")) << "each environment keeps its own token";
    cache.Delete("PROD");
    EXPECT_FALSE(cache.Read("prod"));
    EXPECT_FALSE(store.Has("PROD_JWT_TOKEN_CACHE"));
}

TEST_F(TokenCacheTest, ALegacyTokenInThePreferencesMovesToTheProtectedStore) {
    preferences.SetString("PROD_JWT_TOKEN_CACHE", "b2xk");  // "old"
    preferences.Save();

    EXPECT_EQ(cache.Read("prod"), "old");
    EXPECT_EQ(store.Get("PROD_JWT_TOKEN_CACHE"), "b2xk");
    EXPECT_FALSE(preferences.HasKey("PROD_JWT_TOKEN_CACHE"));
    EXPECT_EQ(Read(preferences.FilePath()).find("b2xk"), std::string::npos) << "gone from the file too";
    EXPECT_EQ(cache.Read("prod"), "old");

    // A protected entry wins over a legacy one, and a delete removes both.
    preferences.SetString("PROD_JWT_TOKEN_CACHE", "c3RhbGU=");
    EXPECT_EQ(cache.Read("prod"), "old");
    cache.Delete("prod");
    EXPECT_FALSE(preferences.HasKey("PROD_JWT_TOKEN_CACHE"));
    EXPECT_FALSE(cache.Read("prod"));
}

TEST_F(TokenCacheTest, ADamagedEntryIsDeletedNotSent) {
    ASSERT_TRUE(store.Set("PROD_JWT_TOKEN_CACHE", "not base64!"));
    EXPECT_FALSE(cache.Read("prod"));
    EXPECT_FALSE(store.Has("PROD_JWT_TOKEN_CACHE"));
}
