#pragma once
// The top bar of the menu screens: back button, localised or run-time
// headline, player name, coins (shortened) and skill points kept in step
// with the local profile, the global rank badge, settings and coins buttons.
// The tutorial can switch every enabled header's coins button at once.
//
// The settings and coins buttons lead to the settings screen and to the
// store's coin page; the navigation fills `navigation` (the screens live
// above this folder).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Button.h"
#include "localization/components/TARNDynamicText.h"
#include "localization/components/TARNText.h"
#include "ui/widgets/BadgeSelector.h"

namespace TARN::UI {

class ScreenHeader : public Engine::Behaviour {
public:
    static constexpr int CoinPageIndex = 2;

    struct Navigation {
        std::function<void()> openSettings;                          // Screen_MainSettings
        std::function<void(std::optional<int> page)> openStorePage;  // Screen_MainStore, with a page or none
    };
    static inline Navigation navigation;

    bool showBackButton = true;
    bool showTitle = true;
    std::string titleLocaleKey;
    Engine::Ref<Engine::UI::Button> btnBack, btnCoins, btnSettings;
    Engine::Ref<Components::TARNDynamicText> txtPlayerName, txtCoins, txtDynamicHeadline, txtXPBarLevel;
    Engine::Ref<Components::TARNHeadingText> txtHeadline;
    Engine::Ref<Engine::UI::Text> dummyDataText;
    Engine::Ref<BadgeSelector> badgeSelector;
    std::vector<std::string> titleParameters;

    static bool btnCoinsState() { return _btnCoinsState; }
    static void SetBtnCoinsState(bool value);

    void SetTitleParameters(std::vector<std::string> parameters);
    void ToggleHeadline(bool state);
    void ToggleDynamicHeaderText(bool showDynamicText);
    void SetDynamicTextHeader(const std::string& headerText);
    void ToggleBackButton(bool state);
    void SetBackButtonInteractableState(bool state);
    void SetBtnCoinsInteractableState(bool state);
    void SetSettingsButtonInteractableState(bool state);
    void OpenStore();
    // Writes the texts whose values changed since they were last written
    // and sets the badge.
    void UpdateStats();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void DescribeFields(auto& t) {
        t.Field("showBackButton", &ScreenHeader::showBackButton)
            .Field("showTitle", &ScreenHeader::showTitle)
            .Field("titleLocaleKey", &ScreenHeader::titleLocaleKey)
            .Field("btnBack", &ScreenHeader::btnBack)
            .Field("btnCoins", &ScreenHeader::btnCoins)
            .Field("btnSettings", &ScreenHeader::btnSettings)
            .Field("txtPlayerName", &ScreenHeader::txtPlayerName)
            .Field("txtCoins", &ScreenHeader::txtCoins)
            .Field("txtHeadline", &ScreenHeader::txtHeadline)
            .Field("txtDynamicHeadline", &ScreenHeader::txtDynamicHeadline)
            .Field("txtXPBarLevel", &ScreenHeader::txtXPBarLevel)
            .Field("dummyDataText", &ScreenHeader::dummyDataText)
            .Field("badgeSelector", &ScreenHeader::badgeSelector)
            .Field("titleParameters", &ScreenHeader::titleParameters);
    }

    int currentCoins = 0, currentSkillPoints = 0;

private:
    void RefreshTitle();
    bool ReadProfile();

    int _lastCurrentCoins = -1, _lastCurrentSkillPoints = -1;
    Engine::UI::ListenerId _settingsListener = 0, _coinsListener = 0, _enableListener = 0;

    static inline bool _btnCoinsState = false;
    static Engine::UI::UIEvent<bool>& EnableButtonEvent();
};

}  // namespace TARN::UI
