// The protected store on a real keyring (a private session bus made by the
// with-keyring.sh wrapper) and on its user-only file where no bus answers.
#include "engine/base/ProtectedStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Log.h"

namespace fs = std::filesystem;
using Engine::ProtectedStore;

namespace {

// Gives each test its own folder and a path for the store's file, which does not exist until
// something writes it. The console level is raised so that expected warnings and errors do not
// clutter the output.
class ProtectedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        std::string pattern = (fs::temp_directory_path() / "tarn-protected-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        file = dir / "protected.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static unsigned Mode(const fs::path& p) {
        // Zeroed first, so a failed stat yields mode 0 and the comparison with 0600 fails. The
        // mask drops the file type bits and keeps the permissions.
        struct stat info {};
        ::stat(p.c_str(), &info);
        return info.st_mode & 0777;
    }

    fs::path dir, file;
};

// Only under with-keyring.sh; elsewhere the keyring tests skip.
bool KeyringSession() {
    return std::getenv("TARN_KEYRING_SESSION") != nullptr;
}

}  // namespace

TEST_F(ProtectedStoreTest, WithoutABusEntriesLiveInAUserOnlyFile) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before the variable is unset, since the pointer from getenv may not stay valid after
    // that.
    const std::string address = saved ? saved : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ProtectedStore store(file);
    // Put back straight after construction, so later tests can still reach the bus. The store must
    // have settled on its backend in the constructor for the next check to hold.
    if (!address.empty()) ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    ASSERT_FALSE(store.UsesSecretService());

    EXPECT_FALSE(store.Get("PROD_JWT_TOKEN_CACHE"));
    ASSERT_TRUE(store.Set("PROD_JWT_TOKEN_CACHE", "dG9rZW4="));
    ASSERT_TRUE(store.Set("DEV_JWT_TOKEN_CACHE", "ZGV2"));
    EXPECT_EQ(Mode(file), 0600u);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    ProtectedStore reopened(file, ProtectedStore::Backend::FileOnly);
    EXPECT_EQ(reopened.Get("PROD_JWT_TOKEN_CACHE"), "dG9rZW4=");
    ASSERT_TRUE(reopened.Delete("PROD_JWT_TOKEN_CACHE"));
    // Two stores share one file here. The first must notice a deletion made through the second, so
    // it may not answer from an old copy of its own.
    EXPECT_FALSE(store.Get("PROD_JWT_TOKEN_CACHE"));
    EXPECT_EQ(store.Get("DEV_JWT_TOKEN_CACHE"), "ZGV2");
    EXPECT_EQ(Read(file).find("dG9rZW4="), std::string::npos);
}

TEST_F(ProtectedStoreTest, AnUnreadableFileReadsAsEmptyAndIsReplacedOnWrite) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens it.
    std::ofstream(file) << "not json";
    ProtectedStore store(file, ProtectedStore::Backend::FileOnly);
    EXPECT_FALSE(store.Get("k"));
    ASSERT_TRUE(store.Set("k", "v"));
    EXPECT_EQ(store.Get("k"), "v");
}

TEST_F(ProtectedStoreTest, KeyringHoldsEntriesAndNothingTouchesTheFile) {
    if (!KeyringSession()) GTEST_SKIP() << "needs a keyring session (run through with-keyring.sh)";
    ProtectedStore store(file);
    ASSERT_TRUE(store.UsesSecretService());

    ASSERT_TRUE(store.Set("PROD_JWT_TOKEN_CACHE", "dG9rZW4="));
    ASSERT_TRUE(store.Set("PROD_JWT_TOKEN_CACHE", "bmV3"));  // replaces, never a second item
    EXPECT_FALSE(fs::exists(file));
    // A new store on the same path finds the replaced value through the keyring, while the
    // file-only store below finds nothing.
    EXPECT_EQ(ProtectedStore(file).Get("PROD_JWT_TOKEN_CACHE"), "bmV3");
    EXPECT_FALSE(ProtectedStore(file, ProtectedStore::Backend::FileOnly).Get("PROD_JWT_TOKEN_CACHE"));

    ASSERT_TRUE(store.Delete("PROD_JWT_TOKEN_CACHE"));
    EXPECT_FALSE(store.Get("PROD_JWT_TOKEN_CACHE"));
    EXPECT_TRUE(store.Delete("PROD_JWT_TOKEN_CACHE")) << "deleting a missing entry is no failure";
}

TEST_F(ProtectedStoreTest, AKeyringWriteRemovesAnOlderCopyInTheFile) {
    if (!KeyringSession()) GTEST_SKIP() << "needs a keyring session (run through with-keyring.sh)";
    // Plants an entry in the file alone, as if it had been written while no keyring was available.
    ASSERT_TRUE(ProtectedStore(file, ProtectedStore::Backend::FileOnly).Set("k", "old"));
    ProtectedStore store(file);
    EXPECT_EQ(store.Get("k"), "old") << "entries that fell back to the file are still read";
    ASSERT_TRUE(store.Set("k", "new"));
    // The file copy has to go once the keyring holds the key. Otherwise the Delete below could
    // uncover "old" again, because reads fall back to the file.
    EXPECT_FALSE(ProtectedStore(file, ProtectedStore::Backend::FileOnly).Get("k"));
    ASSERT_TRUE(store.Delete("k"));
    EXPECT_FALSE(store.Get("k"));
}
