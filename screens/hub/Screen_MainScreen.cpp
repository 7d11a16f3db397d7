/*
 * Runs the main hub: BeforeShow wires the buttons and prepares the battle pass text, OnEnable
 * starts the coroutines and server requests, and AfterHide stops the countdown and the coroutines.
 * Server answers arrive later, in callbacks that hold a reference to the screen and test it before
 * use. The news, the battle pass and the selected season are kept in GlobalData's static fields,
 * so they outlive the screen. A poll that runs once a second keeps _currentSeason up to date for
 * the season button's click.
 */
#include "screens/hub/Screen_MainScreen.h"

#include <cstdio>

#include "app/popups/PopUpsController.h"
#include "app/screens/ScreensController.h"
#include "app/sound/SoundManager.h"
#include "battlepass/BattlePassManager.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/json/JsonDateTime.h"
#include "data/global/GlobalData.h"
#include "data/seasons/SeasonUtil.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "localization/LocalizationHelper.h"
#include "popups/Popup_AccountAndRating.h"
#include "popups/Popup_GenericWebError.h"
#include "popups/news/Popup_News.h"
#include "screens/league/Screen_LeagueHome.h"
#include "screens/league/Screen_LeagueLineUp.h"
#include "ui/common/GlobalUIFlags.h"

namespace TARN::Screens {

namespace {

using Span = BattlePass::Date::BattlePassRemainingTime::Span;
using KeyType = Localization::TARNLocalizationKeySelector::KeyType;

// Accepts null, so callers can pass on an unassigned object without a check of their own.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The parent of a button: the whole unlock-all offer.
Engine::GameObject* ParentObject(Engine::Component* c) {
    if (!c) return nullptr;
    Engine::Transform* parent = c->GetTransform()->GetParent();
    // A button at the root has no parent, so its own object stands for the offer.
    return parent ? parent->GetGameObject() : c->GetGameObject();
}

// A C#-style composite format: {0}, {1}, ... replaced, other text kept.
std::string FormatIndexed(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            if (close != std::string::npos) {
                const std::string inside = format.substr(i + 1, close - i - 1);
                // Whatever follows a colon inside the braces is dropped: {1:00} is read as {1},
                // and the number is not padded.
                const std::string index = inside.substr(0, inside.find(':'));
                // Only an all-digit index below the number of arguments is replaced. Anything
                // else, such as {} or {name}, is copied as plain text: with the arguments 2 and 5,
                // "{0} days {7}" becomes "2 days {7}".
                if (!index.empty() && index.find_first_not_of("0123456789") == std::string::npos) {
                    const std::size_t n = std::stoul(index);
                    if (n < args.size()) {
                        out += args[n];
                        // The loop's own ++i then steps past the closing brace.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace

Screen_MainScreen::Screen_MainScreen()
    : seasonActiveKey(KeyType::LABEL), seasonStartingSoonKey(KeyType::LABEL), seasonComingSoonKey(KeyType::LABEL) {}

// ----- creation and lifecycle -----

void Screen_MainScreen::Awake() {
    // The countdown's worker thread must not outlive the app.
    _quitListener = Engine::Application::AddQuittingListener([this] { _battlePassRemainingTime.Destroy(); });
    ScreenBase::Awake();
}

// Runs for any popup that is hidden and does nothing once the screen is gone.
void Screen_MainScreen::HidePopupListener::operator()(UI::PopupBase* popup) const {
    if (Screen_MainScreen* me = screen.Get()) me->OnHidePopup(popup);
}

// Function objects cannot be compared with each other, so the hub's entry is recognised by the
// type stored in it. Entries whose screen reference has gone stale are swept out in the same pass,
// and listeners of other types stay.
void Screen_MainScreen::RemoveHidePopupListener() {
    std::erase_if(UI::PopUpsController::HidePopup, [this](const UI::PopUpsController::PopupListener& listener) {
        const auto* ours = listener.target<HidePopupListener>();
        return ours && (ours->screen.Get() == this || ours->screen.IsStale());
    });
}

void Screen_MainScreen::OnDestroy() {
    RemoveHidePopupListener();
    // The quit listener captures a bare this, so it must not stay registered after the screen is
    // destroyed. Zero stands for "no listener".
    if (_quitListener) Engine::Application::RemoveQuittingListener(_quitListener);
    _quitListener = 0;
    _overlayTimeout.Cancel();
    UnwireAll();
}

// The old button listeners and the popup listener are removed before new ones are added. Without
// that, a hub shown a second time would run each action twice per click.
void Screen_MainScreen::BeforeShow(const std::any& payload) {
    _shown = true;
    // Kept because the news popup is opened with this same payload later, when its button is
    // clicked.
    _payload = payload;
    UnwireAll();
    Wire(_seasonButton, [this] { OnSeasonSelected(); });
    SetGuestAccountFeatureVisibility();
    UI::GlobalUIFlags::onScreenTransitionFinished().Invoke();
    RemoveHidePopupListener();
    UI::PopUpsController::HidePopup.push_back(HidePopupListener{Engine::Ref<Screen_MainScreen>(this)});
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayOnce(sound->windowOpenClip, 1.0f);
    // Each show puts the selection back to the global season; OnSeasonSelected replaces it with
    // the season on the button.
    if (GlobalData* data = GlobalData::Instance()) GlobalData::SelectedSeason = data->GetGlobalSeason();

    Wire(rewardScreenBtn, [] { OpenScreen("Screen_DailyRewards"); });
    Wire(storeScreenBtn, [] { OpenScreen("Screen_MainStore"); });
    Wire(clubRoomBtn, [] { OpenScreen("Screen_MainClub"); });
    Wire(newsPopupButton, [this] {
        if (UI::PopUpsController* popups = UI::PopUpsController::Get()) popups->Show<Popups::Popup_News>(_payload);
    });
    Wire(editSquadBtn, [] {
        if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->Show<Screen_LeagueLineUp>();
    });
    Wire(globalLeagueButton, [] {
        if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->Show<Screen_LeagueHome>();
    });
    Wire(challengeFriendBtn, [] { OpenScreen("Screen_ChallengeAFriend"); });
    Wire(battlePassButton, [this] { OnBattlePassClicked(); });
    BattlePassInitialization();
}

void Screen_MainScreen::OnEnable() {
    // The copy of the template is enabled once as it is made, before its show.
    if (!_shown) return;
    // Set by BattlePassInitialization when the object was still inactive. Clearing it first means
    // one show starts the countdown from here only once.
    if (_startCountdownOnEnable) {
        _startCountdownOnEnable = false;
        _battlePassRemainingTime.Start();
    }
    InitNews();
    StartCoroutine(DelayedLayoutUpdate());
    StartCoroutine(QuerySeasonStatusUpdate());
    RequestUnclaimedSeasons();
    if (GlobalData* data = GlobalData::Instance()) {
        // The answer may come after the hub is gone, hence the reference instead of a bare this.
        // The guest state is applied again because the profile update may have changed it.
        Engine::Ref<Screen_MainScreen> self(this);
        data->UpdateProfileData([self](std::shared_ptr<UserProfileResult>) {
            if (Screen_MainScreen* me = self.Get()) me->SetGuestAccountFeatureVisibility();
        });
        data->GetDudAzeziStats({});
    }
}

// The profile can arrive or go away at any time while the hub is open, so both buttons are checked
// each frame and cannot be used without one.
void Screen_MainScreen::Update() {
    const bool hasProfile = GlobalData::LocalUserProfile != nullptr;
    if (Engine::UI::Button* b = _leagueButton.Get()) b->SetInteractable(hasProfile);
    if (Engine::UI::Button* b = _seasonButton.Get()) b->SetInteractable(hasProfile);
}

void Screen_MainScreen::AfterHide() {
    RemoveHidePopupListener();
    _battlePassRemainingTime.Stop();
    // This also ends the season poll, whose loop has no exit of its own for a signed-in player.
    // The next OnEnable starts it again.
    StopAllCoroutines();
}

// ----- buttons -----

void Screen_MainScreen::Wire(const Button& button, std::function<void()> action) {
    // The button is stored together with its listener id, so UnwireAll can take off exactly this
    // listener and leave those added elsewhere. An unassigned button is skipped.
    if (Engine::UI::Button* b = button.Get()) _wired.emplace_back(button, b->onClick.AddListener(std::move(action)));
}

// A button destroyed in the meantime is skipped. The list is emptied at the end, so a second call
// finds nothing to remove.
void Screen_MainScreen::UnwireAll() {
    for (auto& [button, id] : _wired)
        if (Engine::UI::Button* b = button.Get()) b->onClick.RemoveListener(id);
    _wired.clear();
}

void Screen_MainScreen::OpenScreen(const std::string& name, const std::any& payload) {
    UI::ScreensController* screens = UI::ScreensController::instance();
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(name);
    // A type that is registered but has no addComponent counts as missing too. The type is found
    // by name at run time, so this code needs no header of the screen it opens.
    if (!screens || !type || !type->addComponent) {
        Engine::Log::Warning(name + " is not part of the game yet");
        return;
    }
    screens->Show(type->type, payload);
}

// ----- guest accounts -----

void Screen_MainScreen::SetGuestAccountFeatureVisibility() {
    Engine::UI::Button* unlockAll = _unlockAllButton.Get();
    if (!unlockAll) return;
    // This method runs at each show and again after the profile update. Without the removal, one
    // click would ask for the sign-up popup several times, and a player who has since signed in
    // would keep the guest's listener.
    if (_unlockAllListener) unlockAll->onClick.RemoveListener(_unlockAllListener);
    _unlockAllListener = 0;
    Engine::GameObject* statusText = seasonStatusText ? seasonStatusText->GetGameObject() : nullptr;
    if (GlobalData::UserIsGuest) {
        Engine::Log::Info("Displaying mainscreen in guest mode; UserIsGuest is set");
        SetShown(ParentObject(unlockAll), true);
        _unlockAllListener = unlockAll->onClick.AddListener([this] { OnUnlockAllSelected(); });
        SetShown(statusText, false);
    } else {
        SetShown(ParentObject(unlockAll), false);
        SetShown(statusText, true);
    }
}

void Screen_MainScreen::OnUnlockAllSelected() {
    if (UI::PopUpsController* popups = UI::PopUpsController::Get()) popups->Show<Popups::Popup_GuestSignUp>();
}

// ----- news -----

void Screen_MainScreen::InitNews() {
    // Hides the count of an earlier visit while the new request is under way.
    UpdateUnreadNewsBadge(0);
    API::APIManager* api = API::APIManager::instance();
    if (!api || !api->gameAPI) return;
    Engine::Ref<Screen_MainScreen> self(this);
    // The answer is stored in GlobalData even if the hub is gone by then; only the badge needs a
    // living screen.
    api->gameAPI->GetNews(NewsLanguage::English, [self](const API::Transport::TARNWebResult<NewsResult>& result) {
        // A failed request leaves no news and so no badge.
        GlobalData::NewsData = result.data;
        if (Screen_MainScreen* me = self.Get()) me->UpdateUnreadNewsBadge(GetUnreadNewsCount());
    });
}

int Screen_MainScreen::GetUnreadNewsCount() {
    const auto& news = GlobalData::NewsData;
    if (!news || news->news.empty()) return 0;
    const auto readAt = GlobalData::NewsReadTimeStamp();
    int unread = 0;
    for (const auto& item : news->news) {
        if (!item) continue;
        // An item without a readable date cannot be newer than the last read.
        const auto published = Json::ParseIsoDateTime(item->publishedAt);
        if (!published) {
            Engine::Log::Warning("News item " + item->id + " has no date-time: " + item->publishedAt);
            continue;
        }
        // The comparison is strict: with a last read at 10:00, an item from 11:00 counts, while
        // those from 09:00 and from exactly 10:00 do not.
        if (*published > readAt) ++unread;
    }
    return unread;
}

// The number is written even when it is zero, but its object is hidden then.
void Screen_MainScreen::UpdateUnreadNewsBadge(int unreadItems) {
    _shownUnread = unreadItems;
    SetShown(_newsCount.Get(), unreadItems > 0);
    if (Engine::UI::Text* text = _newsCountUI.Get()) text->SetText(std::to_string(unreadItems));
}

void Screen_MainScreen::MarkNewsAsRead() {
    GlobalData::SetNewsReadTimeStamp(std::chrono::system_clock::now());
    // Counted again instead of set to zero, because an item dated later than this device's clock
    // is still unread.
    UpdateUnreadNewsBadge(GetUnreadNewsCount());
}

void Screen_MainScreen::ResetUnreadNewsCount() {
    // A default time_point is the clock's epoch, the start of 1970, so any item published after
    // that is unread again.
    GlobalData::SetNewsReadTimeStamp(std::chrono::system_clock::time_point{});
    UpdateUnreadNewsBadge(GetUnreadNewsCount());
}

void Screen_MainScreen::OnHidePopup(UI::PopupBase* popup) {
    // The news counts as read when its popup closes, not when it opens. Other popups, or null,
    // fail the cast and change nothing.
    if (dynamic_cast<Popups::Popup_News*>(popup)) MarkNewsAsRead();
}

// ----- seasons -----

Engine::Routine Screen_MainScreen::QuerySeasonStatusUpdate() {
    // Guests leave without entering the poll, so ShowSeasonStatus does not run for them and
    // _currentSeason is left untouched.
    if (GlobalData::UserIsGuest) {
        co_await Engine::WaitForSeconds{1.0};
        co_return;
    }
    while (true) {
        ShowSeasonStatus();
        co_await Engine::WaitForSeconds{1.0};
        // ShowSeasonStatus noted the active season before the wait, so a season that ends during
        // that second is noticed here.
        if (_lastActiveSeason && !Seasons::IsActive(*_lastActiveSeason)) {
            // A season that has just ended offers its reward at once.
            _lastActiveSeason = nullptr;
            // _lastActiveSeason is cleared before this call, so an ended season causes one request
            // and not one per tick.
            RequestUnclaimedSeasons();
        }
    }
}

void Screen_MainScreen::ShowSeasonStatus() {
    GlobalData* data = GlobalData::Instance();
    if (!data) return;
    UI::Components::TARNUIText* text = seasonStatusText.Get();
    Engine::UI::Image* image = seasonButtonImage.Get();
    const auto active = data->GetActiveSeasons();
    if (!active.empty()) {
        // If several seasons are active, the first one is shown. The branches below change only
        // _currentSeason; _lastActiveSeason keeps its value, which is how the poll can tell that a
        // season has ended.
        _currentSeason = _lastActiveSeason = active.front();
        if (text) {
            text->SetLocaleItemKey(seasonActiveKey.Key());
            text->SetParameters({Seasons::GetLocalizedName(*_currentSeason)});
        }
        if (image && seasonActiveButtonSprite) image->SetSprite(seasonActiveButtonSprite);
        return;
    }
    if (image && seasonUpcomingButtonSprite) image->SetSprite(seasonUpcomingButtonSprite);
    const auto upcoming = data->GetUpcomingSeasons();
    if (!upcoming.empty()) {
        _currentSeason = upcoming.front();
        if (text) {
            // Name and countdown travel as one parameter with a line break between them; without a
            // countdown the second line is empty. The text moves on because the poll calls this
            // method again each second.
            text->SetLocaleItemKey(seasonStartingSoonKey.Key());
            text->SetParameters(
                {_currentSeason->name + "\n" + Seasons::GetStartCountDownString(*_currentSeason).value_or("")});
        }
        return;
    }
    // With no season at hand, OnSeasonSelected opens nothing.
    _currentSeason = nullptr;
    if (text) {
        text->SetParameters({});
        text->SetLocaleItemKey(seasonComingSoonKey.Key());
    }
}

// Called when the hub is enabled, when a season ends, and as the retry of the error popup.
void Screen_MainScreen::RequestUnclaimedSeasons() {
    API::APIManager* api = API::APIManager::instance();
    if (!api || !api->gameAPI) return;
    Engine::Ref<Screen_MainScreen> self(this);
    api->gameAPI->GetUnclaimedSeasons([self](const API::Transport::TARNWebResult<UnclaimedSeasonsResult>& response) {
        if (Screen_MainScreen* me = self.Get()) me->HandleUnclaimedSeasonsResponse(response);
    });
}

void Screen_MainScreen::HandleUnclaimedSeasonsResponse(
    const API::Transport::TARNWebResult<UnclaimedSeasonsResult>& response) {
    UI::PopUpsController* popups = UI::PopUpsController::Get();
    if (response.HasError()) {
        // The retry sends the request again and its answer comes back to this method, so a
        // repeated failure shows the popup again.
        Engine::Ref<Screen_MainScreen> self(this);
        if (popups)
            if (auto* error = popups->Show<Popups::Popup_GenericWebError>())
                error->Setup(response.webResult, {}, [self] {
                    if (Screen_MainScreen* me = self.Get()) me->RequestUnclaimedSeasons();
                });
        return;
    }
    if (!response.data || response.data->seasons.empty() || !popups) return;
    // The claim popup comes with the seasonal league: opened by its registered name.
    const Engine::TypeInfo* claim = Engine::TypeRegistry::Find("Popup_ClaimSeasonReward");
    if (!claim) {
        Engine::Log::Warning("Popup_ClaimSeasonReward is not part of the game yet");
        return;
    }
    // Only the first season is offered per answer; any others have to wait for a later request.
    popups->Show(claim->type, response.data->seasons.front(), {});
}

void Screen_MainScreen::OnSeasonSelected() {
    // Written before the screen opens, so that the selection is already in place for it. A null
    // season clears the selection.
    GlobalData::SelectedSeason = _currentSeason;
    if (_currentSeason) OpenScreen("Screen_SeasonalLeague", _currentSeason);
}

// ----- battle pass -----

void Screen_MainScreen::BattlePassInitialization() {
    Engine::GameObject* button = battlePassButton ? battlePassButton->GetGameObject() : nullptr;
    if (GlobalData::BattlePassId.empty()) {
        SetShown(button, false);
        return;
    }
    // Despite its name, timeKey holds the localized format text with its {0}, {1} and {2}, not a
    // key. The tick callback keeps a copy, so the text is not looked up again at each tick.
    const std::string timeKey = Util::LocalizationHelper::GetLocalizedMessage(TIME_REMAINING_KEY,
                                                                                      TIME_REMAINING_DEFAULT);
    // Without the pass's record (a guest, or a show before its first load)
    // there is no end to count to: the button stays, without a time.
    if (!GlobalData::BattlePass) {
        if (UI::Components::TARNDynamicText* text = battlePassText.Get()) text->SetDynamicText("");
        _battlePassTextShown.clear();
        return;
    }
    // endDate is taken as whole seconds since the clock's epoch: 86400 would be 00:00 UTC on 2
    // January 1970.
    const auto end = std::chrono::system_clock::time_point(std::chrono::seconds(GlobalData::BattlePass->endDate));
    Engine::Ref<Screen_MainScreen> self(this);
    // Init returns the time left, which is written to the text straight away, so the player need
    // not wait for a tick. The second callback clears the pass's id and record even when the hub
    // is gone; the next show then finds an empty id and hides the button.
    const Span left = _battlePassRemainingTime.Init(
        end,
        [self, timeKey](Span remaining) {
            if (Screen_MainScreen* me = self.Get()) me->SetRemainingText(timeKey, remaining);
        },
        [self] {
            if (Screen_MainScreen* me = self.Get())
                SetShown(me->battlePassButton ? me->battlePassButton->GetGameObject() : nullptr, false);
            GlobalData::BattlePassId.clear();
            GlobalData::BattlePass = nullptr;
        },
        this);
    SetRemainingText(timeKey, left);
    // The show step runs before the object is active; the poll needs it active.
    if (GetGameObject()->ActiveInHierarchy())
        _battlePassRemainingTime.Start();
    else
        _startCountdownOnEnable = true;
}

void Screen_MainScreen::OnBattlePassClicked() {
    // The countdown's callback can clear the id while the hub is open, so it is tested again at
    // the click.
    if (GlobalData::BattlePassId.empty()) {
        SetShown(battlePassButton ? battlePassButton->GetGameObject() : nullptr, false);
        return;
    }
    // The overlay goes up before the request, with its timeout armed. If there is no manager, the
    // return below leaves it to that timeout to take the overlay down.
    LoadingScreen(true, true);
    BattlePass::BattlePassManager* manager = BattlePass::BattlePassManager::Instance();
    if (!manager) return;
    Engine::Ref<Screen_MainScreen> self(this);
    manager->Init([self](std::shared_ptr<BattlePass::UserBattlePassDataResult> data) {
        // The hub may be gone when the answer comes. The battle pass is opened and its data stored
        // all the same; only the hub's own objects need the check.
        Screen_MainScreen* me = self.Get();
        if (data) {
            OpenScreen("Screen_BattlePass");
            GlobalData::BattlePass = data;
        } else if (me) {
            SetShown(me->battlePassButton ? me->battlePassButton->GetGameObject() : nullptr, false);
        }
        if (me) me->LoadingScreen(false, false);
    });
}

std::string Screen_MainScreen::FormatRemainingText(const std::string& timeKey, Span span) {
    const auto parts = BattlePass::Date::BattlePassRemainingTime::Split(span);
    // Parts of 2 days, 5 hours and 30 minutes turn the default text into "2 days 5 hours 30
    // minutes". A translation may put the numbers in another order, since they are matched by
    // index.
    return FormatIndexed(timeKey, {std::to_string(parts.days), std::to_string(parts.hours),
                                   std::to_string(parts.minutes)});
}

void Screen_MainScreen::SetRemainingText(const std::string& timeKey, Span span) {
    // The text is kept as well as displayed, so BattlePassTextShown can report it even without a
    // text component.
    _battlePassTextShown = FormatRemainingText(timeKey, span);
    if (UI::Components::TARNDynamicText* text = battlePassText.Get()) text->SetDynamicText(_battlePassTextShown);
}

// ----- layout and overlay -----

Engine::Routine Screen_MainScreen::DelayedLayoutUpdate() {
    // Waits until the frame's other changes are made, so that the rebuild measures the bar with
    // them included.
    co_await Engine::WaitForEndOfFrame{};
    if (Engine::UI::HorizontalLayoutGroup* bar = _bottomBar.Get())
        if (auto* rect = bar->GetGameObject()->GetComponent<Engine::UI::RectTransform>())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// The value decides whether the overlay is visible now. The kill flag hides nothing by itself: it
// arms a timer that takes the overlay down after LOADING_OVERLAY_TIMEOUT_MS, 15 seconds.
void Screen_MainScreen::LoadingScreen(bool value, bool kill) {
    Engine::GameObject* overlay = loadingScreen.Get();
    SetShown(overlay, value);
    if (!kill) return;
    Engine::Ref<Engine::GameObject> weakOverlay(overlay);
    // A battle pass that never answers (a guest's) must not leave the overlay up.
    _overlayTimeout = Engine::DelayCall(
        LOADING_OVERLAY_TIMEOUT_MS,
        [weakOverlay] {
            if (Engine::GameObject* o = weakOverlay.Get()) o->SetActive(false);
        },
        this);
    // A copy of the handle keeps naming this timer, even if a later click puts a new one into
    // _overlayTimeout.
    const Engine::DelayHandle timeout = _overlayTimeout;
    // Once the overlay is hidden, its timer is cancelled. Otherwise a click at 0 s answered at 2 s
    // would leave a timer that hides the overlay of a second click at 10 s after only 5 seconds.
    DelayUntil.Start([weakOverlay] { return !weakOverlay || !weakOverlay->ActiveInHierarchy(); },
                     [timeout] { timeout.Cancel(); }, static_cast<Engine::Behaviour*>(this));
}

}  // namespace TARN::Screens
