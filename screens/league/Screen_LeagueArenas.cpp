/*
 * Pages through the arenas and drives buying one and kicking off a match. BeforeShow sorts the
 * catalogue and moves the pagination bar to the globally selected arena; a page change lands in
 * OnArenaIndexChanged, which stores that arena as the selection and redraws the page. Closing the
 * unlock popup sorts again and finds the same arena by id. The kick-off locks the controls, sends
 * the start request and ends in the loading screen or an error popup. The bar's page is an index
 * into _orderedArenas, so a new order needs a new page index.
 */
#include "screens/league/Screen_LeagueArenas.h"

#include <algorithm>

#include "app/popups/PopUpsController.h"
#include "app/screens/ScreensController.h"
#include "core/extensions/ExtensionMethods.h"
#include "data/backend/api/APIManager.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/Sprite.h"
#include "popups/GenericMessageData.h"
#include "popups/Popup_AccountAndRating.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"
#include "screens/league/LeagueScreenUtil.h"
#include "screens/league/Popup_LeagueArenaUnlock.h"
#include "screens/league/Screen_LeagueHome.h"

namespace TARN::Screens {

using namespace League;

namespace {

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(UI::UIButton* button, bool interactable) {
    if (button) button->setInteractable(interactable);
}

}  // namespace

void Screen_LeagueArenas::Awake() {
    UI::ScreenBase::Awake();
    _canvasGroup = ScreenCanvasGroup(*this);
    Engine::Ref<Screen_LeagueArenas> self(this);
    if (UI::PaginationBar* bar = paginationBar.Get())
        _pageListener = bar->onPageIndexChangedEvent.AddListener([self](int index) {
            if (auto* me = self.Get()) me->OnArenaIndexChanged(index);
        });
    // Gives back 0 for a button that is not set. The lambda asks its Ref at each click, so a click
    // after the screen is gone reaches no handler.
    auto subscribe = [&](Engine::Ref<UI::TARNButton>& button, void (Screen_LeagueArenas::*handler)()) {
        UI::UIButton* b = button.Get();
        return b ? b->onClick.AddListener([self, handler](UI::UIButton*) {
            if (auto* me = self.Get()) (me->*handler)();
        })
                 : 0;
    };
    _kickOffListener = subscribe(btnKickOff, &Screen_LeagueArenas::OnKickOffTriggered);
    _unlockListener = subscribe(btnUnlock, &Screen_LeagueArenas::OnUnlockTriggered);
    _guestListener = subscribe(btnGuestUnlock, &Screen_LeagueArenas::OnGuestUnlockTriggered);
}

void Screen_LeagueArenas::OnDestroy() {
    if (UI::PaginationBar* bar = paginationBar.Get()) bar->onPageIndexChangedEvent.RemoveListener(_pageListener);
    if (UI::UIButton* b = btnKickOff.Get()) b->onClick.RemoveListener(_kickOffListener);
    if (UI::UIButton* b = btnUnlock.Get()) b->onClick.RemoveListener(_unlockListener);
    if (UI::UIButton* b = btnGuestUnlock.Get()) b->onClick.RemoveListener(_guestListener);
}

void Screen_LeagueArenas::BeforeShow(const std::any& payload) {
    UI::ScreenBase::BeforeShow(payload);
    PlayClip(&Audio::SoundManager::windowOpenClip);
    // Needs exactly a Ref to the config: with another payload type or an empty Ref, the kick-off
    // button's visibility and the heading stay as they were.
    if (const auto* config = std::any_cast<Engine::Ref<ScreenArenasDisplayConfig>>(&payload); config && config->Get()) {
        if (UI::UIButton* kickOff = btnKickOff.Get())
            kickOff->GetGameObject()->SetActive((*config)->Context ==
                                                ScreenArenasDisplayConfig::ArenaDisplayContext::Select);
        // Browsing and choosing for a match carry their own headings.
        if (UI::ScreenHeader* header = _screenHeader.Get(); header && !(*config)->ScreenHeadingLocaleItemKey.empty()) {
            header->titleLocaleKey = (*config)->ScreenHeadingLocaleItemKey;
            header->SetTitleParameters({});
        }
    }
    // The order has to be rebuilt before the page is set, because IndexOfSelectedArena searches
    // _orderedArenas and an unlock since the last show shifts the positions.
    UpdateArenaOrder();
    SetInteractable(btnKickOff.Get(), true);
    if (UI::PaginationBar* bar = paginationBar.Get()) bar->SetPageIndex(IndexOfSelectedArena(), false);
}

const ArenaData* Screen_LeagueArenas::Catalogue() const {
    if (const ArenaData* own = arenaData.Get()) return own;
    return GlobalData::isNull() ? nullptr : GlobalData::Instance()->arenaData.Get();
}

void Screen_LeagueArenas::UpdateArenaOrder() {
    _orderedArenas.clear();
    const ArenaData* catalogue = Catalogue();
    if (!catalogue) return;
    _orderedArenas = catalogue->arenas;
    const auto& profile = GlobalData::LocalUserProfile;
    // With B and D unlocked, a catalogue of A, B, C, D becomes B, D, A, C. Without a profile each
    // arena counts as locked and the catalogue order stays.
    std::stable_partition(_orderedArenas.begin(), _orderedArenas.end(), [&](const ArenaItem& arena) {
        return profile && profile->IsArenaUnlocked(arena.uniqueId);
    });
}

// Matches by unique id, because sorting moves arenas to other positions. The result 0 also stands
// for no selection, an arena that is not listed and an empty list, so it does not prove that an
// arena was found.
int Screen_LeagueArenas::IndexOfSelectedArena() const {
    if (!GlobalData::SelectedArena) return 0;
    for (std::size_t i = 0; i < _orderedArenas.size(); ++i)
        if (_orderedArenas[i].uniqueId == GlobalData::SelectedArena->uniqueId) return static_cast<int>(i);
    return 0;
}

// The pointer leads into _orderedArenas and goes stale at the next UpdateArenaOrder. Without a bar
// the first arena counts as selected.
const ArenaItem* Screen_LeagueArenas::GetSelectedArena() const {
    const UI::PaginationBar* bar = paginationBar.Get();
    const int index = bar ? bar->CurrentPageIndex() : 0;
    return index >= 0 && index < static_cast<int>(_orderedArenas.size()) ? &_orderedArenas[index] : nullptr;
}

void Screen_LeagueArenas::OnArenaIndexChanged(int index) {
    // An empty list fails this test even for page 0, so nothing is redrawn and the global
    // selection stays.
    if (index < 0 || index >= static_cast<int>(_orderedArenas.size())) {
        Engine::Log::Error("arena index out of range");
        return;
    }
    const ArenaItem& arena = _orderedArenas[index];
    // Stored for locked arenas too, so that the same arena can be found again when the popup
    // closes or the screen reopens.
    GlobalData::SelectedArena = arena;
    if (arena.uniqueId.empty()) Engine::Log::Error("A valid unique id must be set");
    const auto& profile = GlobalData::LocalUserProfile;
    const bool unlocked = profile && profile->IsArenaUnlocked(arena.uniqueId);

    if (auto* coins = coinsText.Get()) coins->SetDynamicText(Util::ExtensionMethods::ToCultureNumber(arena.unlockPrice));
    if (auto* image = arenaDisplayImage.Get()) {
        image->SetSprite(Engine::UI::Sprite::Load(arena.sprite));
        image->SetColor(unlocked ? Engine::Color{1, 1, 1, 1} : Engine::Color{0.9f, 0.9f, 0.9f, 0.67f});
    }
    // A locked arena shows one of the two containers, the sign-up for guests and the price for
    // others; an unlocked one shows neither.
    SetShown(arenaGuestUnlockContainer.Get(), !unlocked && GlobalData::UserIsGuest);
    SetShown(arenaUnlockContainer.Get(), !unlocked && !GlobalData::UserIsGuest);
    if (auto* title = arenaTitle.Get()) title->SetLocaleItemKey(arena.LocaleItemKey);
    if (auto* extra = arenaExtraDescription.Get()) {
        // The extra description is optional: without a key its object is switched off, as it would
        // otherwise keep the text of the page before.
        extra->GetGameObject()->SetActive(!arena.ExtraDescriptionKey.empty());
        if (!arena.ExtraDescriptionKey.empty()) extra->SetLocaleItemKey(arena.ExtraDescriptionKey);
    }
    SetInteractable(btnKickOff.Get(), unlocked);
}

void Screen_LeagueArenas::OnUnlockTriggered() {
    const ArenaItem* arena = GetSelectedArena();
    UI::PopUpsController* popups = UI::PopUpsController::Get();
    if (!arena || !popups) return;
    const auto& profile = GlobalData::LocalUserProfile;
    // An exact match is enough: at a price of 500, 500 coins open the unlock popup and 499 bring
    // the message that leads to the store.
    if (!profile || profile->coins < arena->unlockPrice) {
        Popups::GenericMessageData message;
        message.titleTextKey = notEnoughCoinsPopupTitleKey.Key();
        message.bodyTextKey = notEnoughCoinsPopupBodyKey.Key();
        message.confirmButtonTextKey = notEnoughCoinsPopupButtonTextKey.Key();
        message.showCloseButton = true;
        message.onConfirmButtonClicked = [] {
            if (UI::ScreenHeader::navigation.openStorePage)
                UI::ScreenHeader::navigation.openStorePage(UI::ScreenHeader::CoinPageIndex);
            else
                ShowScreenNamed("Screen_MainStore", std::any(int(UI::ScreenHeader::CoinPageIndex)));
        };
        popups->Show<Popups::Popup_GenericMessage>(std::any(message));
        return;
    }
    Engine::Ref<Screen_LeagueArenas> self(this);
    popups->Show<Popup_LeagueArenaUnlock>(std::any(*arena), [self] {
        if (auto* me = self.Get()) me->OnPopupClosed();
    });
}

void Screen_LeagueArenas::OnGuestUnlockTriggered() {
    if (UI::PopUpsController* popups = UI::PopUpsController::Get()) popups->Show<Popups::Popup_GuestSignUp>();
}

// A purchase moves the arena: with the catalogue A, B, C, D and B and D unlocked, buying C turns
// B, D, A, C into B, C, D, A, so its index goes from 3 to 1. The search by id follows it there.
void Screen_LeagueArenas::OnPopupClosed() {
    UpdateArenaOrder();
    if (UI::PaginationBar* bar = paginationBar.Get()) bar->SetPageIndex(IndexOfSelectedArena(), true);
}

void Screen_LeagueArenas::OnKickOffTriggered() {
    // The controls are locked before the request goes out, so a second press cannot start the
    // match twice while the answer is pending.
    SetInteractable(btnKickOff.Get(), false);
    if (UI::ScreenHeader* header = _screenHeader.Get()) {
        header->SetBackButtonInteractableState(false);
        header->SetSettingsButtonInteractableState(false);
    }
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(false);
    PlayClip(&Audio::SoundManager::highPriorityClip);
    StartTournament();
}

// Serves the retry of the error popup as well, so the sound and the locks belong to
// OnKickOffTriggered. A missing season or match goes out as an empty id, a missing profile as an
// empty line-up.
void Screen_LeagueArenas::StartTournament() {
    API::APIManager* api = API::APIManager::instance();
    const auto& match = GlobalData::CurrentTournamentData();
    const auto& profile = GlobalData::LocalUserProfile;
    const std::string seasonId = GlobalData::SelectedSeason ? GlobalData::SelectedSeason->seasonId : std::string();
    if (!api || !api->gameAPI) return;
    Engine::Ref<Screen_LeagueArenas> self(this);
    api->gameAPI->StartTournamentEvent(seasonId, match ? match->id : std::string(),
                                       profile ? profile->team : API::CharacterList{},
                                       [self](const API::Transport::TARNWebResult<TournamentResult>& result) {
                                           if (auto* me = self.Get()) me->OnStartTournamentResult(result);
                                       });
}

void Screen_LeagueArenas::OnStartTournamentResult(const API::Transport::TARNWebResult<TournamentResult>& result) {
    if (!result.HasError()) {
        if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->ShowLoadingScreen();
        return;
    }
    // Back and settings stay locked and the kick-off off: the popup is the way on.
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(true);
    UI::PopUpsController* popups = UI::PopUpsController::Get();
    if (!popups) return;
    Engine::Ref<Screen_LeagueArenas> self(this);
    // The first callback leaves for the league home, the second sends the request again with the
    // global data of that moment. Only the second needs this screen, so it alone holds a Ref.
    popups->Show<Popups::Popup_GenericWebError>()->Setup(
        result.webResult,
        [] {
            if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->Show<Screen_LeagueHome>();
        },
        [self] {
            if (auto* me = self.Get()) me->StartTournament();
        });
}

}  // namespace TARN::Screens
