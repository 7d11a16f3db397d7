/*
 * Fills the top bar from the local profile and passes button clicks on to the shared navigation
 * hooks. Enabling subscribes the header to one event common to all headers and to its two buttons,
 * then draws the title and stats; disabling removes those listeners by their stored ids. Update
 * copies the profile into the current fields, and the coins and skill point texts are rewritten
 * only when the value differs from the last one written.
 */
#include "ui/widgets/ScreenHeader.h"

#include "core/util/Culture.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "ui/common/NumberText.h"

namespace TARN::UI {

namespace {
// Switches the whole game object, not just the component; null is skipped, so optional parts may
// stay unwired.
void Show(Engine::Component* c, bool on) {
    if (c) c->GetGameObject()->SetActive(on);
}
}  // namespace

// One event for all headers, built on the first call, so it doesn't depend on the order in which
// statics are initialised.
Engine::UI::UIEvent<bool>& ScreenHeader::EnableButtonEvent() {
    static Engine::UI::UIEvent<bool> event;
    return event;
}

// Listeners run before the field is written, so code reading btnCoinsState() inside one still sees
// the previous value.
void ScreenHeader::SetBtnCoinsState(bool value) {
    EnableButtonEvent().Invoke(value);
    _btnCoinsState = value;
}

void ScreenHeader::OnEnable() {
    _enableListener =
        EnableButtonEvent().AddListener([this](bool state) { SetBtnCoinsInteractableState(state); });
    // This shows the headline whatever showTitle says, so RefreshTitle has to follow to apply the
    // flag.
    ToggleDynamicHeaderText(false);
    RefreshTitle();
    if (ReadProfile()) {
        UpdateStats();
        if (auto* name = txtPlayerName.Get()) name->SetDynamicText(GlobalData::LocalUserProfile->username);
    }
    Show(dummyDataText.Get(), false);
    // The hooks are looked up at click time, so the navigation may fill them after the header is
    // enabled. An unset hook makes the click do nothing.
    if (auto* b = btnSettings.Get())
        _settingsListener = b->onClick.AddListener([] {
            if (navigation.openSettings) navigation.openSettings();
        });
    if (auto* b = btnCoins.Get())
        _coinsListener = b->onClick.AddListener([] {
            if (navigation.openStorePage) navigation.openStorePage(CoinPageIndex);
        });
    Update();
    RefreshTitle();
}

void ScreenHeader::OnDisable() {
    EnableButtonEvent().RemoveListener(_enableListener);
    if (auto* b = btnSettings.Get()) b->onClick.RemoveListener(_settingsListener);
    if (auto* b = btnCoins.Get()) b->onClick.RemoveListener(_coinsListener);
}

bool ScreenHeader::ReadProfile() {
    const auto& profile = GlobalData::LocalUserProfile;
    // Without a profile the last copied numbers stay as they are.
    if (!profile) return false;
    currentCoins = profile->coins;
    currentSkillPoints = profile->skillPoints;
    return true;
}

void ScreenHeader::Update() {
    if (ReadProfile()) UpdateStats();
}

// The last values start at -1, so a first count of 0 differs and is written; the same 0 on the
// next call is skipped. The badge has no such check and is set on each call.
void ScreenHeader::UpdateStats() {
    if (currentCoins != _lastCurrentCoins) {
        if (auto* t = txtCoins.Get()) t->SetDynamicText(ShortenNumber(currentCoins));
        _lastCurrentCoins = currentCoins;
    }
    if (currentSkillPoints != _lastCurrentSkillPoints) {
        if (auto* t = txtXPBarLevel.Get())
            t->SetDynamicText(QEL::Core::Util::Culture::FormatWhole(currentSkillPoints));
        _lastCurrentSkillPoints = currentSkillPoints;
    }
    // The profile is tested again because this method is public and can be called without
    // ReadProfile.
    if (auto* badge = badgeSelector.Get(); badge && GlobalData::LocalUserProfile)
        badge->SetGlobalBadge(GlobalData::LocalUserProfile->rating, GlobalData::LocalUserProfile->rankGlobal,
                              ResolutionSizes::Small);
}

void ScreenHeader::RefreshTitle() {
    if (showTitle) {
        if (!titleLocaleKey.empty()) {
            try {
                if (auto* headline = txtHeadline.Get()) {
                    // Old parameters are cleared before the key changes, so they can't end up in
                    // the new title. The new ones go in after the key and need their own text
                    // update.
                    headline->SetParameters({});
                    headline->UpdateTextForLocale();
                    headline->SetLocaleItemKey(titleLocaleKey);
                    if (!titleParameters.empty()) {
                        headline->SetParameters(titleParameters);
                        headline->UpdateTextForLocale();
                    }
                }
            } catch (const std::exception& e) {
                Engine::Log::Info(e.what());
            }
        } else if (GetTransform()->GetParent() && txtHeadline) {
            Engine::Log::Warning("No title term set for screenHeader in " +
                                 GetTransform()->GetParent()->GetGameObject()->GetName());
        }
    }
    // Reached even after a caught exception. The two flags win here over an earlier ToggleHeadline
    // or ToggleBackButton.
    Show(txtHeadline.Get(), showTitle);
    Show(btnBack.Get(), showBackButton);
}

void ScreenHeader::SetTitleParameters(std::vector<std::string> parameters) {
    titleParameters = std::move(parameters);
    RefreshTitle();
}

void ScreenHeader::ToggleHeadline(bool state) {
    Show(txtHeadline.Get(), state);
}

void ScreenHeader::ToggleDynamicHeaderText(bool showDynamicText) {
    Show(txtDynamicHeadline.Get(), showDynamicText);
    Show(txtHeadline.Get(), !showDynamicText);
}

// The run-time text replaces the localised headline until ToggleDynamicHeaderText(false), which
// OnEnable also calls.
void ScreenHeader::SetDynamicTextHeader(const std::string& headerText) {
    ToggleDynamicHeaderText(true);
    if (auto* t = txtDynamicHeadline.Get()) t->SetDynamicText(headerText);
}

void ScreenHeader::ToggleBackButton(bool state) {
    Show(btnBack.Get(), state);
}
void ScreenHeader::SetBackButtonInteractableState(bool state) {
    if (auto* b = btnBack.Get()) b->SetInteractable(state);
}
void ScreenHeader::SetBtnCoinsInteractableState(bool state) {
    if (auto* b = btnCoins.Get()) b->SetInteractable(state);
}
void ScreenHeader::SetSettingsButtonInteractableState(bool state) {
    if (auto* b = btnSettings.Get()) b->SetInteractable(state);
}

// Asks for the store without naming a page, whereas the coins button passes CoinPageIndex.
void ScreenHeader::OpenStore() {
    if (navigation.openStorePage) navigation.openStorePage(std::nullopt);
}

}  // namespace TARN::UI
