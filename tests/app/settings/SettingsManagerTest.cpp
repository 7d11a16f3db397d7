// The device settings: defaults of a fresh install, one event per real
// change, every change on disk at once, and the stored language applied to
// the texts on the first frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/settings/SettingsManager.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "localization/LocalizationManager.h"
#include "localization/TARNStyles.h"

namespace {

using TARN::Settings::SettingsManager;
using TARN::Settings::TARNStyles;

// Each test starts with an empty preference store in its own folder and calls Launch itself, so it
// can seed Prefs() before the service reads anything. Setters are then checked twice: through the
// service's getters for the loaded value, and through OnDisk() for what was really saved.
class SettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        // A private writable folder, set before the process-wide store is
        // first used; the store outlives each test, so start from nothing.
        dataDir =
            std::filesystem::temp_directory_path() /
            ("tarn-settings-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        Engine::FileSystem::SetDataDirOverride(dataDir);
        Prefs().DeleteAll();
        // OnDisk() reads the file, so the cleared state has to be saved too, not just held in
        // memory.
        Prefs().Save();
    }
    void TearDown() override {
        // The app shuts down while the override and the folder are still in place; only then are
        // they taken away.
        app.reset();
        Engine::FileSystem::SetDataDirOverride({});
        // With an error code, remove_all reports a failure here instead of throwing, so a leftover
        // folder does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static Engine::PreferenceStore& Prefs() { return Engine::PreferenceStore::Default(); }
    // What a new process would read from disk.
    static Engine::PreferenceStore OnDisk() { return Engine::PreferenceStore(Prefs().FilePath()); }

    // Starts the app and the service and runs its first frame.
    SettingsManager* Launch() {
        // Assigning the new app alone would construct it while the old one still lives, so a
        // second Launch in one test ends the first app here.
        app.reset();
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
        auto* manager = Engine::GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
        // The listeners join after AddComponent but before the first frame, so events raised
        // during that frame are recorded. Launch does not clear the vectors, so events of a second
        // launch add to those of the first.
        manager->VolumeChanged.AddListener([this](float v) { volumeEvents.push_back(v); });
        manager->LocaleChanged.AddListener(
            [this](TARN::Localization::Locale* l) { localeEvents.push_back(l); });
        app->Frame();
        return manager;
    }
    static TARN::Localization::Locale* LocaleOf(const char* code) {
        return TARNStyles::Instance()->GetLocaleFromLanguageCode(code);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Application> app;
    std::vector<float> volumeEvents;
    std::vector<TARN::Localization::Locale*> localeEvents;
};

TEST_F(SettingsManagerTest, AFreshInstallReadsTheDefaults) {
    SettingsManager* settings = Launch();
    EXPECT_TRUE(settings->Initialized());
    EXPECT_EQ(settings->Volume(), 1.0f);
    EXPECT_TRUE(settings->MusicEnabled());
    EXPECT_TRUE(settings->SfxEnabled());
    EXPECT_TRUE(settings->IsFirstTimeLaunch());
    EXPECT_EQ(settings->Locale(), TARNStyles::Instance()->DefaultLocale());
    EXPECT_EQ(TARNStyles::Instance()->CurrentLocale(), TARNStyles::Instance()->DefaultLocale());
    // Falling back to the default locale must not write it: the key stays absent until a language
    // is chosen.
    EXPECT_FALSE(OnDisk().HasKey(SettingsManager::LOCALE_KEY));
}

TEST_F(SettingsManagerTest, EachRealChangeRaisesOneEventAndIsOnDiskAtOnce) {
    SettingsManager* settings = Launch();
    // Drops anything recorded during Launch, so that only the setters below are counted.
    volumeEvents.clear();
    settings->SetVolume(0.25f);
    // Repeating the stored value must stay silent: two calls with 0.25 leave one entry in
    // volumeEvents.
    settings->SetVolume(0.25f);
    settings->SetMusicEnabled(false);
    settings->SetIsFirstTimeLaunch(false);
    EXPECT_EQ(volumeEvents, std::vector<float>{0.25f});

    TARN::Localization::Locale* hindi = LocaleOf("hi");
    // Stops here if the language is missing, before a null locale reaches SetLocale.
    ASSERT_NE(hindi, nullptr);
    settings->SetLocale(hindi);
    settings->SetLocale(hindi);
    // localeEvents was not cleared after Launch, so a single entry also shows that starting up
    // raised no locale event.
    EXPECT_EQ(localeEvents, std::vector<TARN::Localization::Locale*>{hindi});

    // The test never calls Save() after the setters, so these values are in the file only if each
    // setter saved by itself.
    const Engine::PreferenceStore disk = OnDisk();
    EXPECT_EQ(disk.GetFloat(SettingsManager::VOLUME_KEY), 0.25f);
    // The fallback of -1 tells a missing key from a stored 0, which is how false is written.
    EXPECT_EQ(disk.GetInt(SettingsManager::MUSIC_ENABLED_KEY, -1), 0);
    EXPECT_EQ(disk.GetInt(SettingsManager::FIRST_TIME_LAUNCH, -1), 0);
    EXPECT_EQ(disk.GetString(SettingsManager::LOCALE_KEY), "hi");

    // The choice reaches the tables: texts resolve in Hindi now.
    EXPECT_EQ(TARNStyles::Instance()->CurrentLocale(), hindi);
    EXPECT_EQ(TARN::Localization::LocalizationManager::GetCurrentLocaleString(
                  TARNStyles::Instance()->UILabels(), "Common/OK"),
              "ठीक है");
}

TEST_F(SettingsManagerTest, TheStoredChoicesAreAppliedAtStartUp) {
    Prefs().SetString(SettingsManager::LOCALE_KEY, "ES");   // codes match ignoring case
    Prefs().SetInt(SettingsManager::MUSIC_ENABLED_KEY, 2);  // only 1 means on
    Prefs().SetInt(SettingsManager::FIRST_TIME_LAUNCH, 0);
    Prefs().Save();

    SettingsManager* settings = Launch();
    EXPECT_FALSE(settings->MusicEnabled());
    EXPECT_FALSE(settings->IsFirstTimeLaunch());
    EXPECT_EQ(TARNStyles::Instance()->CurrentLocale(), LocaleOf("es"));
    EXPECT_EQ(settings->Locale(), LocaleOf("es"));
    EXPECT_TRUE(localeEvents.empty()) << "reading the stored locale raises nothing";
}

TEST_F(SettingsManagerTest, AnUnknownStoredLocaleReadsAsTheDefaultAndStaysStoredUntilOneIsChosen) {
    Prefs().SetString(SettingsManager::LOCALE_KEY, "xx");
    Prefs().Save();
    SettingsManager* settings = Launch();
    EXPECT_EQ(settings->Locale(), TARNStyles::Instance()->DefaultLocale());
    // The fallback is for reading only; writing the default back would replace "xx" on disk.
    EXPECT_EQ(OnDisk().GetString(SettingsManager::LOCALE_KEY), "xx");
}

TEST_F(SettingsManagerTest, ResettingTheFirstLaunchFlagWritesItWithoutTouchingTheLoadedValue) {
    SettingsManager* settings = Launch();
    settings->SetIsFirstTimeLaunch(false);
    // The call is static and writes only the stored flag: the running service keeps false while
    // the file already holds 1.
    SettingsManager::ResetFirstTimeLaunch();
    EXPECT_FALSE(settings->IsFirstTimeLaunch());
    EXPECT_EQ(OnDisk().GetInt(SettingsManager::FIRST_TIME_LAUNCH, -1), 1);
    // The relaunch loads the stored 1 as true. The earlier settings pointer is not used past this
    // point, because Launch resets the app it came from.
    EXPECT_TRUE(Launch()->IsFirstTimeLaunch());
}

}  // namespace
