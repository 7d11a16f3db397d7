/*
 * Ties the settings controls to SettingsManager in both directions: Start loads the stored values
 * into the controls, then adds listeners that write each change back. The volume label is drawn
 * from the stored volume, not from the slider. Signing out resets some local state before it hands
 * over to the auth controller, while deleting the account is left to a popup.
 */
#include "screens/hub/Screen_MainSettings.h"

#include <cfenv>
#include <cmath>

#include "app/auth/AuthController.h"
#include "app/popups/PopUpsController.h"
#include "app/review/NumberOfMatchesTracker.h"
#include "app/screens/ScreensController.h"
#include "app/settings/SettingsManager.h"
#include "app/sound/SoundManager.h"
#include "localization/TARNLocalizationUtility.h"
#include "popups/Popup_AccountAndRating.h"

namespace TARN::Screens {

using Settings::SettingsManager;

std::string Screen_MainSettings::VolumeText(float volume) {
    const float percent = volume * 100.0f;  // single precision, as the slider holds it
    // nearbyint follows the current rounding mode: to nearest, halves to even.
    std::fesetround(FE_TONEAREST);
    // Exact halves go to the even neighbour: a volume of 0.125 gives 12.5 and shows 12%, while
    // 0.375 gives 37.5 and shows 38%. The rounding mode set above stays in force for this thread
    // after the return.
    return std::to_string(static_cast<long long>(std::nearbyint(percent))) + "%";
}

void Screen_MainSettings::Start() {
    SettingsManager* settings = SettingsManager::Instance();
    // The settings must exist by now: without them, Start returns before any control is filled or
    // wired.
    if (!settings) return;
    if (UI::TextOptionSelector* selector = languageSelector.Get()) {
        selector->GetGameObject()->SetActive(true);
        selector->Initialize(Localization::TARNLocalizationUtility::GetAllLocaleDisplayNames(),
                             Localization::TARNLocalizationUtility::GetDisplayName(settings->Locale()));
        // Added after Initialize, so that setting the current language above cannot reach this
        // listener. The selector reports a display name, which is turned back into a locale; a
        // name without a locale changes nothing.
        selector->OnSelectionChanged.AddListener([](const std::string& name) {
            if (SettingsManager* s = SettingsManager::Instance())
                if (Localization::Locale* locale = Localization::TARNLocalizationUtility::GetLocaleFromDisplayName(name))
                    s->SetLocale(locale);
        });
    }
    // The silent setters keep the loaded values from raising change events, which would write them
    // back as if the player had changed them.
    if (auto* slider = volumeSlider.Get()) slider->SetValueWithoutNotify(settings->Volume());
    if (auto* toggle = musicToggle.Get()) toggle->SetIsOnWithoutNotify(settings->MusicEnabled());
    if (auto* toggle = sfxToggle.Get()) toggle->SetIsOnWithoutNotify(settings->SfxEnabled());

    if (auto* slider = volumeSlider.Get())
        slider->onValueChanged.AddListener([this](float value) {
            // Stored first, because UpdateVolumeText reads the volume back from the settings.
            if (SettingsManager* s = SettingsManager::Instance()) s->SetVolume(value);
            UpdateVolumeText();
        });
    if (auto* toggle = musicToggle.Get())
        toggle->onValueChanged.AddListener([this](bool on) { MusicToggle_OnValueChanged(on); });
    if (auto* toggle = sfxToggle.Get())
        toggle->onValueChanged.AddListener([](bool on) {
            if (SettingsManager* s = SettingsManager::Instance()) s->SetSfxEnabled(on);
        });
    if (auto* button = signOutButton.Get()) button->onClick.AddListener([this] { SignOut(); });
    if (auto* button = deleteAccountButton.Get()) button->onClick.AddListener([this] { DeleteAccount(); });
    if (auto* button = backButton.Get())
        button->onClick.AddListener([] {
            if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->GoBack();
        });
    // The slider was filled silently, so no event has written the label yet.
    UpdateVolumeText();
}

void Screen_MainSettings::UpdateVolumeText() {
    SettingsManager* settings = SettingsManager::Instance();
    if (Engine::UI::Text* label = volumeLevelLabel.Get(); label && settings)
        label->SetText(VolumeText(settings->Volume()));
}

void Screen_MainSettings::MusicToggle_OnValueChanged(bool playMusic) {
    // Stored before the music is requested, so the setting is already on by then.
    if (SettingsManager* settings = SettingsManager::Instance()) settings->SetMusicEnabled(playMusic);
    // Switching off is the sound service's own reaction to the setting.
    if (playMusic)
        if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayMusic_MainMenu();
}

void Screen_MainSettings::SignOut() {
    if (SettingsManager* settings = SettingsManager::Instance()) settings->SetIsFirstTimeLaunch(true);
    // The sign-in clears the flag in the store behind the settings' back, so
    // the loaded value may already read true: write the store as well.
    SettingsManager::ResetFirstTimeLaunch();
    Review::NumberOfMatchesTracker::ResetNumberOfMatchesPlayed();
    // Comes last, so the local resets above are done before the sign-out starts.
    if (Auth::AuthController* auth = Auth::AuthController::Instance()) auth->SignOut();
}

void Screen_MainSettings::DeleteAccount() {
    // Nothing is deleted here; this only opens the popup.
    if (UI::PopUpsController* popups = UI::PopUpsController::Get()) popups->Show<Popups::Popup_DeleteAccount>();
}

}  // namespace TARN::Screens
