/*
 * Offers one arena for coins and carries out the purchase. BeforeShow copies the payload into
 * `arena`, and UpdateDisplay fills the widgets from it and the local profile. Confirming sends the
 * unlock request; the answer leads either to the web error popup or to updates of the coins, the
 * battle pass mission, the unlocked list and analytics. With a payload of another type `arena` is
 * empty, and both UpdateDisplay and the confirm handler return early.
 */
#include "screens/league/Popup_LeagueArenaUnlock.h"

#include <algorithm>

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/AnalyticsController.h"
#include "app/popups/PopUpsController.h"
#include "battlepass/BattlePassManager.h"
#include "core/extensions/ExtensionMethods.h"
#include "data/backend/api/APIManager.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "popups/Popup_GenericWebError.h"
#include "popups/Popup_PurchaseResult.h"

namespace TARN::Screens {

void Popup_LeagueArenaUnlock::Awake() {
    UI::PopupBase::Awake();
    Engine::Ref<Popup_LeagueArenaUnlock> self(this);
    // Both listeners capture a Ref and resolve it at the click, so a click after the popup is gone
    // does nothing.
    if (UI::UIButton* b = btnConfirm.Get())
        _confirmListener = b->onClick.AddListener([self](UI::UIButton*) {
            if (auto* me = self.Get()) me->OnBtnConfirmClicked();
        });
    if (UI::UIButton* b = btnClose.Get())
        _closeListener = b->onClick.AddListener([self](UI::UIButton*) {
            if (auto* me = self.Get()) me->OnBtnCloseClicked();
        });
}

void Popup_LeagueArenaUnlock::OnDestroy() {
    if (UI::UIButton* b = btnConfirm.Get()) b->onClick.RemoveListener(_confirmListener);
    if (UI::UIButton* b = btnClose.Get()) b->onClick.RemoveListener(_closeListener);
    UI::PopupBase::OnDestroy();
}

void Popup_LeagueArenaUnlock::BeforeShow(const std::any& payload) {
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or of
    // another type.
    const auto* item = std::any_cast<ArenaItem>(&payload);
    // Stored as a copy, because the payload belongs to the caller while `arena` is still needed
    // when the server answers.
    arena = item ? std::optional<ArenaItem>(*item) : std::nullopt;
    UI::PopupBase::BeforeShow(payload);
    UpdateDisplay();
}

void Popup_LeagueArenaUnlock::UpdateDisplay() {
    if (!arena) return;
    const auto& profile = GlobalData::LocalUserProfile;
    const bool unlocked = profile && profile->IsArenaUnlocked(arena->uniqueId);
    if (auto* name = arenaNameDisplayText.Get()) {
        name->SetLocaleItemKey(arena->LocaleItemKey);
        // A new name can change the size of the text, so the parent's layout is rebuilt at once.
        if (Engine::Transform* parent = name->GetTransform()->GetParent())
            if (auto* rect = parent->GetGameObject()->GetComponent<Engine::UI::RectTransform>())
                Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    if (auto* description = descriptionText.Get()) description->SetLocaleItemKey(arena->descriptionKey);
    if (auto* image = arenaDisplayImage.Get()) {
        // An arena already unlocked is drawn slightly darker and at 0.67 alpha; one still for sale
        // keeps its full colour.
        image->SetSprite(Engine::UI::Sprite::Load(arena->sprite));
        image->SetColor(unlocked ? Engine::Color{0.9f, 0.9f, 0.9f, 0.67f} : Engine::Color{1, 1, 1, 1});
    }
    if (auto* coins = coinsText.Get()) coins->SetDynamicText(Util::ExtensionMethods::ToCultureNumber(arena->unlockPrice));
    if (auto* lock = lockImageContainer.Get()) lock->SetActive(!unlocked);
    if (UI::UIButton* confirm = btnConfirm.Get()) {
        confirm->GetGameObject()->SetActive(!unlocked);
        // Having exactly the price is enough: at a price of 500, 500 coins enable the button and
        // 499 don't. Without a profile it stays disabled.
        confirm->setInteractable(profile && profile->coins >= arena->unlockPrice);
    }
}

void Popup_LeagueArenaUnlock::OnBtnConfirmClicked() {
    if (!arena) return;
    // Disabled before the request goes out, so a second tap can't send another one while the first
    // is pending. UpdateDisplay sets the state anew at the next showing.
    if (UI::UIButton* confirm = btnConfirm.Get()) confirm->setInteractable(false);
    API::APIManager* api = API::APIManager::instance();
    if (!api || !api->gameAPI) return;
    Engine::Ref<Popup_LeagueArenaUnlock> self(this);
    // The answer can arrive after the popup has been destroyed; the Ref then gives null and the
    // handler isn't run.
    api->gameAPI->UnlockArena(arena->uniqueId, [self](const API::Transport::TARNWebResult<ArenaStatusResult>& result) {
        if (auto* me = self.Get()) me->OnArenaUnlockResult(result);
    });
}

void Popup_LeagueArenaUnlock::OnArenaUnlockResult(const API::Transport::TARNWebResult<ArenaStatusResult>& result) {
    UI::PopUpsController* popups = UI::PopUpsController::Get();
    auto profile = GlobalData::LocalUserProfile;
    // An answer without data counts as a failure too. This way returns before the coins, the
    // mission or the unlocked list are touched.
    if (result.HasError() || !result.data || !arena) {
        Hide(false);
        Engine::Log::Error("response has error: " + result.webResult.responseText);
        if (popups) popups->Show<Popups::Popup_GenericWebError>()->Setup(result.webResult, {}, {});
        return;
    }
    // The server took the coins; the device follows without a refresh.
    if (profile) profile->coins -= arena->unlockPrice;
    BattlePass::BattlePassManager::UpdateMissionByType(BattlePass::MissionType::BuyStadium);
    // Checks the id from the answer, so an arena already in the list isn't added twice and brings
    // up no success popup.
    if (profile && !profile->IsArenaUnlocked(result.data->arena)) {
        profile->unlockedArenas.push_back(result.data->arena);
        if (popups)
            popups->Show<Popups::Popup_PurchaseResult>(
                std::any(Popups::PurchasePopUpData{Popups::PurchaseResult::Success, unlockCompletedLabel, {}}));
    }
    // A sink is currency leaving the player. Both analytics controllers get the same currency,
    // amount and arena id; the second takes its types as text and is skipped when it has no
    // instance.
    Analytics::AnalyticsController::ResourceEvent(Analytics::ResourceFlowType::Sink, "Coins", static_cast<float>(arena->unlockPrice),
                                                  Analytics::ResourceItemType::Arena, arena->uniqueId);
    if (Analytics::AAnalyticsController* events = Analytics::AAnalyticsController::Instance())
        events->SendResourcesEvent(Analytics::ToString(Analytics::ResourceFlowType::Sink), "Coins", static_cast<float>(arena->unlockPrice),
                                   Analytics::ToString(Analytics::ResourceItemType::Arena), arena->uniqueId);
    Hide(true);
}

void Popup_LeagueArenaUnlock::OnBtnCloseClicked() { Hide(true); }

}  // namespace TARN::Screens
