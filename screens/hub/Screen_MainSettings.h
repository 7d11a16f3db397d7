#pragma once
// The settings screen of the main menu: language, master volume, music and
// sound effects, signing out and deleting the account. Every value lives in
// SettingsManager; the screen shows the current ones and passes each change
// on. Opening it changes nothing: the controls take their values before any
// listener is added.
#include <string>

#include "app/screens/ScreenBase.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/Slider.h"
#include "engine/ui/interaction/Toggle.h"
#include "ui/widgets/TextOptionSelector.h"

namespace TARN::Screens {

class Screen_MainSettings : public UI::ScreenBase {
public:
    Engine::Ref<UI::TextOptionSelector> languageSelector;
    Engine::Ref<Engine::UI::Slider> volumeSlider;
    Engine::Ref<Engine::UI::Text> volumeLevelLabel;
    Engine::Ref<Engine::UI::Toggle> musicToggle, sfxToggle;
    Engine::Ref<Engine::UI::Button> signOutButton, deleteAccountButton, backButton;

    // The next sign-in on this device goes through the reveal again, the
    // match counter starts from 0, then the sign-in controller signs out.
    void SignOut();
    // Opens the delete-account popup.
    void DeleteAccount();

    // "{0}%" of volume x 100, halves to the even neighbour.
    static std::string VolumeText(float volume);

    void Start() override;

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("languageSelector", &Screen_MainSettings::languageSelector)
            .Field("volumeSlider", &Screen_MainSettings::volumeSlider)
            .Field("volumeLevelLabel", &Screen_MainSettings::volumeLevelLabel)
            .Field("musicToggle", &Screen_MainSettings::musicToggle)
            .Field("sfxToggle", &Screen_MainSettings::sfxToggle)
            .Field("signOutButton", &Screen_MainSettings::signOutButton)
            .Field("deleteAccountButton", &Screen_MainSettings::deleteAccountButton)
            .Field("backButton", &Screen_MainSettings::backButton);
    }

private:
    void MusicToggle_OnValueChanged(bool playMusic);
    void UpdateVolumeText();
};

}  // namespace TARN::Screens
