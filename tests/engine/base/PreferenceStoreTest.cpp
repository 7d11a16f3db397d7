/*
 * Runs the preference store against a real file in a fresh temporary folder per test. Tests that
 * check persistence open a second store on the same path, so the values they read must have come
 * from disk and not from the first store's memory.
 */
#include "engine/base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace fs = std::filesystem;
using Engine::PreferenceStore;

namespace {

class Preferences : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarn-prefs-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs the writable buffer of a local
        // string.
        dir = ::mkdtemp(pattern.data());
        file = dir / "preferences.json";
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    fs::path dir, file;
};

}  // namespace

TEST_F(Preferences, ValuesSurviveASaveAndKeepTheirType) {
    {
        PreferenceStore store(file);
        store.SetString("ENVIRONMENT_API", "staging");
        store.SetInt("coins", 2000);
        store.SetFloat("volume", 2.0f);
        store.SetFloat("music", 0.25f);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("ENVIRONMENT_API"), "staging");
    EXPECT_EQ(store.GetInt("coins"), 2000);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 2.0f);  // a whole float stays a float
    EXPECT_FLOAT_EQ(store.GetFloat("music"), 0.25f);
    EXPECT_FALSE(store.HasKey("gone"));
    // The wrong getter gives the default rather than a converted value.
    EXPECT_EQ(store.GetString("coins", "none"), "none");
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
}

TEST_F(Preferences, UnsavedChangesAreNotWritten) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    EXPECT_FALSE(fs::exists(file));
    // Nothing was saved, so reloading finds no file and the value held in memory has to go.
    store.Reload();
    EXPECT_FALSE(store.HasKey("a"));
}

TEST_F(Preferences, CorruptFileIsBackedUpAndKeptUntilTheNextSave) {
    const std::string garbage = "{\"coins\": 12, oops";
    std::ofstream(file) << garbage;
    std::vector<std::string> errors;
    auto id = Engine::Log::Subscribe([&](Engine::LogType t, const std::string& m) {
        if (t == Engine::LogType::Error) errors.push_back(m);
    });
    // Keeps the expected error off the console. The subscriber must still receive it, so the level
    // may not filter subscribers.
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    PreferenceStore store(file);
    Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    Engine::Log::Unsubscribe(id);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("corrupt"), std::string::npos);
    EXPECT_FALSE(store.HasKey("coins"));
    // Loading must leave the damaged file byte for byte as it was; the .bak is a copy and not a
    // rename.
    EXPECT_EQ(Read(file), garbage);
    EXPECT_EQ(Read(fs::path(file.string() + ".bak")), garbage);

    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Save());
    PreferenceStore reread(file);
    EXPECT_EQ(reread.GetInt("coins"), 5);
    // Save replaces the main file only, so the damaged text can still be recovered from the
    // backup.
    EXPECT_EQ(Read(fs::path(file.string() + ".bak")), garbage);
}

TEST_F(Preferences, NonObjectJsonCountsAsCorrupt) {
    // This parses as JSON but is an array, so the refusal has to come from a check of the
    // top-level type. The key "0" below would exist if array positions were taken as keys.
    std::ofstream(file) << "[1, 2]";
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    PreferenceStore store(file);
    Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    EXPECT_FALSE(store.HasKey("0"));
    EXPECT_TRUE(fs::exists(file.string() + ".bak"));
}
