// The main settings screen over the real settings service: opening it
// changes nothing, each control stores its value at once, and signing out
// brings back the first-launch reveal and a match count of 0.
#include <string>
#include <vector>

#include "app/auth/AuthController.h"
#include "app/review/NumberOfMatchesTracker.h"
#include "app/sound/SoundManager.h"
#include "localization/TARNLocalizationUtility.h"
#include "popups/Popup_AccountAndRating.h"
#include "screens/hub/Screen_MainSettings.h"
#include "tests/screens/hub/HubFixture.h"

namespace {

using TARN::Screens::Screen_MainSettings;

// Gives every test here one way to reach the screen, on top of the scene, controllers and settings
// service that HubFixture provides.
class MainSettingsTest : public HubFixture {
protected:
    // The check inside is non-fatal, so a missing screen comes back as null and each test asserts
    // the pointer before using it.
    Screen_MainSettings* Open() {
        screens->Show<Screen_MainSettings>();
        app->Frame();  // the set-up runs on the screen's first frame
        auto* screen = Current<Screen_MainSettings>();
        EXPECT_TRUE(screen && screen->volumeSlider) << "the settings screen from its template";
        return screen;
    }
};

TEST_F(MainSettingsTest, OpeningShowsTheStoredValuesAndChangesNothing) {
    // Both values are stored before the listeners are attached, so these two calls are not counted
    // as events of the opening.
    settingsManager->SetVolume(0.375f);
    settingsManager->SetMusicEnabled(false);
    int events = 0;
    settingsManager->VolumeChanged.AddListener([&](float) { ++events; });
    settingsManager->MusicEnabledChanged.AddListener([&](bool) { ++events; });
    settingsManager->SfxEnabledChanged.AddListener([&](bool) { ++events; });
    settingsManager->LocaleChanged.AddListener([&](TARN::Localization::Locale*) { ++events; });
    auto* sound = TARN::Audio::SoundManager::Instance();
    // Compared with its own earlier state and not with a fixed value, so the test holds whether or
    // not the menu music was already running.
    const bool sequenceBefore = sound->SequenceRunning();

    Screen_MainSettings* screen = Open();
    ASSERT_TRUE(screen);
    // One more frame than Open runs, so that a change made late in the opening is counted too.
    app->Frame();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(sound->SequenceRunning(), sequenceBefore) << "the music is not restarted";
    EXPECT_FLOAT_EQ(screen->volumeSlider->GetValue(), 0.375f);
    // 0.375 is 37.5 percent, a tie that is shown as 38.
    EXPECT_EQ(screen->volumeLevelLabel->GetText(), "38%");
    EXPECT_FALSE(screen->musicToggle->GetIsOn());
    EXPECT_TRUE(screen->sfxToggle->GetIsOn());
    EXPECT_EQ(screen->languageSelector->selectionButtonText->GetText(), "English");
}

TEST_F(MainSettingsTest, EachControlStoresItsValueAtOnce) {
    Screen_MainSettings* screen = Open();
    ASSERT_TRUE(screen);
    struct Case {
        float value;
        const char* shown;
    };
    // The eighths are exact in binary, so 62.5, 87.5 and 12.5 are true ties, and each goes to the
    // even neighbour: 62, 88 and 12. Rounding halves up would show 63% and 13% and fail here.
    for (const Case c : {Case{0.625f, "62%"}, Case{0.875f, "88%"}, Case{0.5f, "50%"}, Case{0.125f, "12%"},
                         Case{0.0f, "0%"}}) {
        screen->volumeSlider->SetValue(c.value);
        EXPECT_FLOAT_EQ(settingsManager->Volume(), c.value);
        EXPECT_EQ(screen->volumeLevelLabel->GetText(), c.shown) << c.value;
    }

    screen->sfxToggle->SetIsOn(false);
    EXPECT_FALSE(settingsManager->SfxEnabled());
    screen->musicToggle->SetIsOn(false);
    EXPECT_FALSE(settingsManager->MusicEnabled());
    // Music back on starts the menu theme from its intro.
    screen->musicToggle->SetIsOn(true);
    EXPECT_TRUE(settingsManager->MusicEnabled());
    EXPECT_TRUE(TARN::Audio::SoundManager::Instance()->SequenceRunning());

    auto* selector = screen->languageSelector.Get();
    // The option is found by its shown text, so the order of the languages does not matter, and it
    // is chosen through its toggle as a player would.
    for (auto* option : selector->CurrentOptions())
        if (option->text->GetText() == "Español") option->Toggle()->SetIsOn(true);
    ASSERT_TRUE(settingsManager->Locale());
    EXPECT_EQ(settingsManager->Locale()->displayName, "Español");
}

TEST_F(MainSettingsTest, SigningOutBringsBackTheRevealAndACountOfZero) {
    auto* auth = TARN::Auth::AuthController::Instance();
    ASSERT_TRUE(auth);
    // The seams are static and outlive the test, so a copy is kept and put back once the click has
    // returned. The replacement writes to the local vector by reference and must not be called
    // after it is gone.
    const auto savedSeams = TARN::Auth::AuthController::seams();
    std::vector<int> scenes;
    TARN::Auth::AuthController::seams().loadScene = [&](int index, auto) { scenes.push_back(index); };
    // A player who has been through the reveal and played matches.
    TARN::Auth::AuthController::SetFirstTimeLaunch(false);
    // Any count but 0 would do: it makes the 0 below proof of a reset.
    TARN::Review::NumberOfMatchesTracker::SetNumberOfMatchesPlayed(7);

    Screen_MainSettings* screen = Open();
    ASSERT_TRUE(screen);
    // The seam is in place only during this call, so the scene load has to be asked for within the
    // click itself, not on a later frame.
    screen->signOutButton->onClick.Invoke();
    TARN::Auth::AuthController::seams() = savedSeams;
    EXPECT_TRUE(TARN::Auth::AuthController::IsFirstTimeLaunch());
    EXPECT_TRUE(settingsManager->IsFirstTimeLaunch());
    EXPECT_EQ(TARN::Review::NumberOfMatchesTracker::NumberOfMatchesPlayed(), 0);
    // Comparing the whole list proves exactly one load, of the auth scene, and no other.
    EXPECT_EQ(scenes, (std::vector<int>{TARN::Auth::AuthController::auth}));

    screen->deleteAccountButton->onClick.Invoke();
    EXPECT_TRUE(TopPopup<TARN::Popups::Popup_DeleteAccount>());
}

}  // namespace
