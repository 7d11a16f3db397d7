/*
 * Takes matchmaking from searching through found to revealed. BeforeShow either resumes the
 * pending match, going straight to SetupOpponentData, or calls RequestTournamentMatch, whose
 * answer stores the match in GlobalData and starts the delayed RevealOpponent. Both ways end in
 * SetupOpponentData, which reads the match from GlobalData and takes no argument, so the match
 * must be stored first. Callbacks that touch the screen hold an Engine::Ref and check it when they
 * run.
 */
#include "screens/league/Screen_LeagueMatched.h"

#include "app/popups/PopUpsController.h"
#include "app/screens/ScreensController.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/util/TARNUtil.h"
#include "data/backend/api/APIManager.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "popups/Popup_GenericWebError.h"
#include "screens/league/LeagueScreenUtil.h"
#include "screens/league/LineUpContext.h"
#include "screens/league/Screen_LeagueOpponent_Detail.h"
#include "screens/league/VidAdurPanels.h"

namespace TARN::Screens {

using namespace League;
using API::Transport::TARNWebResult;

namespace {

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Adds the canvas group when the panel's template has none, so the fade in SetupOpponentData works
// on any panel that is set.
Engine::UI::CanvasGroup* GroupOf(Engine::Component* display) {
    if (!display) return nullptr;
    Engine::GameObject* go = display->GetGameObject();
    auto* group = go->GetComponent<Engine::UI::CanvasGroup>();
    return group ? group : go->AddComponent<Engine::UI::CanvasGroup>();
}

}  // namespace

// The order is that of the opponent's team: panel i shows team[i] and its button opens team[i].
// Entries are null for panels that are not set, so callers test each one.
std::array<Engine::Component*, 4> Screen_LeagueMatched::Displays() const {
    return {vidAdurDisplay1.Get(), vidAdurDisplay2.Get(), vidAdurDisplay3.Get(), vidAdurDisplay4.Get()};
}

void Screen_LeagueMatched::BeforeShow(const std::any& payload) {
    UI::ScreenBase::BeforeShow(payload);
    _canvasGroup = ScreenCanvasGroup(*this);
    Engine::Ref<Screen_LeagueMatched> self(this);
    if (UI::UIButton* next = btnNext.Get())
        _nextListener = next->onClick.AddListener([self](UI::UIButton*) {
            if (auto* me = self.Get()) me->OnBtnNextTriggered();
        });
    DisableOpponents();
    PlayClip(&Audio::SoundManager::windowOpenClip);
    if (auto* name = opponentNameHeaderText.Get()) name->GetGameObject()->SetActive(false);
    // Input stays off until the answer arrives or SetupOpponentData runs for a resumed match; both
    // turn it on again.
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(false);

    // The flag is read once and cleared at once, so only the first show after opening a detail
    // view counts as a return. It is static and so does not depend on the screen instance staying
    // the same.
    _backFromDetail = s_detailOpen;
    s_detailOpen = false;
    const auto* friendId = std::any_cast<std::string>(&payload);
    _friendId = friendId ? *friendId : std::string();

    const std::string seasonId = GlobalData::SelectedSeason ? GlobalData::SelectedSeason->seasonId : std::string();
    // Held by value, so the match stays alive for the abort call and beyond the reset of
    // GlobalData below.
    const auto pending = GlobalData::CurrentTournamentData();
    // A pending match is kept only if neither it nor this visit is a friend challenge and its
    // season is the selected one. A league match pending in one season is therefore aborted when
    // the user comes in with another season selected.
    if (pending && pending->status == MatchStatusEnum::PENDING &&
        (!_friendId.empty() || pending->friendChallenge || pending->seasonId != seasonId)) {
        // A pending match that no longer fits is given up before a new one is asked for.
        if (API::APIManager* api = API::APIManager::instance(); api && api->gameAPI)
            api->gameAPI->AbortTournamentEvent(pending->seasonId, pending->id,
                                               [](const TARNWebResult<TournamentResult>& result) {
                                                   Engine::Log::Info(std::string("Abort stale match, error: ") +
                                                                     (result.HasError() ? "True" : "False"));
                                               });
        // The local match is cleared without waiting for the backend, whose answer is only logged.
        // This makes the check below fall through to a new request.
        GlobalData::SetCurrentTournamentData(nullptr);
    }
    // Read again, because the block above may have cleared it.
    const auto& current = GlobalData::CurrentTournamentData();
    if (current && current->status == MatchStatusEnum::PENDING)
        SetupOpponentData();
    else
        RequestTournamentMatch();
}

void Screen_LeagueMatched::AfterHide() {
    UI::ScreenBase::AfterHide();
    if (UI::UIButton* next = btnNext.Get()) next->onClick.RemoveListener(_nextListener);
    // Matches the listeners added in DisableOpponents; left in place, they would pile up with each
    // show and open the detail view more than once per click.
    for (std::size_t i = 0; i < 4; ++i)
        if (UI::UIButton* b = _vidAdurtDisplayButtons[i].Get()) b->onClick.RemoveListener(_displayListeners[i]);
}

// Besides hiding the panels, this hooks up their buttons. One listener id is kept per panel, so a
// second call needs an AfterHide in between, or the earlier ids are lost.
void Screen_LeagueMatched::DisableOpponents() {
    SetShown(opponentFoundMask.Get(), false);
    Engine::Ref<Screen_LeagueMatched> self(this);
    const auto displays = Displays();
    for (std::size_t i = 0; i < 4; ++i) {
        if (!displays[i]) continue;
        Engine::GameObject* go = displays[i]->GetGameObject();
        go->SetActive(false);
        UI::TARNButton* button = go->GetComponentInChildren<UI::TARNButton>(true);
        _vidAdurtDisplayButtons[i] = button;
        if (button)
            _displayListeners[i] = button->onClick.AddListener([self, i](UI::UIButton*) {
                if (auto* me = self.Get()) me->OnVidAdurButtonTriggered(static_cast<int>(i));
            });
    }
    // Only made transparent here; SetupOpponentData fades it in again for league matches.
    if (auto* stats = opponentStats.Get()) stats->SetAlpha(0.0f);
}

void Screen_LeagueMatched::SetNextOn(bool on) {
    if (UI::TARNButton* next = btnNext.Get()) next->SetEnabled(on);
}

bool Screen_LeagueMatched::IsNextOn() const {
    const UI::TARNButton* next = btnNext.Get();
    return next && next->IsEnabled();
}

// The state is read from the mask object itself, so there is no separate flag to keep in step. A
// mask that is not set counts as not searching.
bool Screen_LeagueMatched::IsSearching() const {
    const Engine::GameObject* mask = loadingMask.Get();
    return mask && mask->ActiveSelf();
}

bool Screen_LeagueMatched::IsOpponentFoundShown() const {
    const Engine::GameObject* mask = opponentFoundMask.Get();
    return mask && mask->ActiveSelf();
}

void Screen_LeagueMatched::SetHeaderWaiting(bool waiting) {
    if (UI::ScreenHeader* h = header.Get()) {
        h->ToggleBackButton(!waiting);
        h->ToggleHeadline(!waiting);
    }
}

// Puts the screen into its waiting state and asks for a match. It is also the retry action of the
// error popup, so it sets the whole waiting state itself and does not rely on BeforeShow.
void Screen_LeagueMatched::RequestTournamentMatch() {
    SetNextOn(false);
    SetShown(loadingMask.Get(), true);
    SetHeaderWaiting(true);
    if (UI::ScreenHeader* h = header.Get()) h->SetSettingsButtonInteractableState(false);
    if (auto* builder = DudAzezi::VidAdurConfigurator::Instance()) builder->RemoveOpponentTextures();
    API::APIManager* api = API::APIManager::instance();
    if (!api || !api->gameAPI) return;
    const std::string seasonId = GlobalData::SelectedSeason ? GlobalData::SelectedSeason->seasonId : std::string();
    Engine::Ref<Screen_LeagueMatched> self(this);
    auto answer = [self](const TARNWebResult<TournamentResult>& result) {
        // Gone (the user went back): the answer is dropped.
        if (auto* me = self.Get()) me->OnTournamentMatchReceived(result);
    };
    if (_friendId.empty())
        api->gameAPI->RequestTournamentMatch(seasonId, answer);
    else
        api->gameAPI->RequestTournamentMatch(seasonId, _friendId, answer);
}

void Screen_LeagueMatched::OnTournamentMatchReceived(const TARNWebResult<TournamentResult>& result) {
    SetShown(loadingMask.Get(), false);
    // Done before the error check, so the screen takes input again whether or not a match was
    // found.
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(true);
    // An answer without data is treated as a failure too. The popup's first action leaves the
    // screen, the second asks again.
    if (result.HasError() || !result.data) {
        Engine::Ref<Screen_LeagueMatched> self(this);
        if (UI::PopUpsController* popups = UI::PopUpsController::Get())
            popups->Show<Popups::Popup_GenericWebError>()->Setup(
                result.webResult,
                [] {
                    if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->GoBack();
                },
                [self] {
                    if (auto* me = self.Get()) me->RequestTournamentMatch();
                });
        // Brings the back button back, which RequestTournamentMatch had hidden.
        SetHeaderWaiting(false);
        return;
    }
    auto match = result.data;
    // Set here from this visit's payload. The line-up screen reads it to hide the record, and the
    // next BeforeShow reads it to decide whether the match may be resumed.
    match->friendChallenge = !_friendId.empty();
    // Must come before the delayed reveal, which finds the opponent only through GlobalData. A
    // user who leaves during the delay can also resume the match from here.
    GlobalData::SetCurrentTournamentData(match);
    SetShown(opponentFoundMask.Get(), true);
    if (auto* name = opponentNameText.Get()) name->SetDynamicText((match->opponent ? match->opponent->username : "") + "!");
    if (auto* name = opponentNameHeaderText.Get()) name->GetGameObject()->SetActive(false);
    Engine::Ref<Screen_LeagueMatched> self(this);
    StartCoroutine(TARNUtil::DelayedCall(REVEAL_DELAY_SECONDS, [self] {
        if (auto* me = self.Get()) me->RevealOpponent();
    }));
}

void Screen_LeagueMatched::RevealOpponent() {
    SetShown(opponentFoundMask.Get(), false);
    if (auto* name = opponentNameHeaderText.Get()) name->GetGameObject()->SetActive(true);
    SetHeaderWaiting(false);
    if (UI::ScreenHeader* h = header.Get()) h->SetSettingsButtonInteractableState(true);
    // Comes before Next is switched on, so the user can't move on until the team has been filled
    // in.
    SetupOpponentData();
    SetNextOn(true);
    PlayClip(&Audio::SoundManager::teamPlayersClip);
    // The first raise, inside SetupOpponentData, comes before the panels are filled; this one
    // comes after them and with Next already on.
    OnMatchReady.Invoke();
}

void Screen_LeagueMatched::SetupOpponentData() {
    OnMatchReady.Invoke();
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(true);
    const auto& match = GlobalData::CurrentTournamentData();
    const auto opponent = match ? match->opponent : nullptr;
    if (auto* name = opponentNameHeaderText.Get()) {
        name->SetDynamicText(opponent ? opponent->username : "");
        name->GetGameObject()->SetActive(true);
    }
    // In a friend challenge the record stays at the zero alpha DisableOpponents gave it.
    if (auto* stats = opponentStats.Get(); stats && _friendId.empty()) Engine::Tweens::Fade(stats, 1.0f, 0.5);
    if (!opponent) return;
    if (auto* t = wonMatchesText.Get()) t->SetDynamicText(std::to_string(opponent->wins));
    if (auto* t = lostMatchesText.Get()) t->SetDynamicText(std::to_string(opponent->losses));
    if (auto* t = drawnMatchesText.Get()) t->SetDynamicText(std::to_string(opponent->draws));
    // The loops below index four entries, so any other size stops here with the panels still
    // hidden. Name and record are already set by then.
    if (opponent->team.size() != 4) {
        Engine::Log::Error("invalid team size");
        return;
    }
    const auto displays = Displays();
    for (std::size_t i = 0; i < 4; ++i) {
        if (!displays[i]) continue;
        // Filled before it is switched on, so the panel does not appear with old contents; a
        // VidAdurSpot that has not started yet keeps the VurAvur until it does.
        ShowVidAdur(displays[i], opponent->team[i]);
        displays[i]->GetGameObject()->SetActive(true);
    }
    PlayClip(&Audio::SoundManager::teamPlayersClip);
    // Coming back from a detail view the team is simply there again.
    if (_backFromDetail) return;
    for (std::size_t i = 0; i < 4; ++i)
        if (Engine::UI::CanvasGroup* group = GroupOf(displays[i])) {
            // Cleared at once, or the panel would stand fully visible during its delay. The delays
            // are 0, 0.2, 0.4 and 0.6, so the last panel reaches full alpha at 1.6.
            group->SetAlpha(0.0f);
            Engine::Tweens::Fade(group, 1.0f, 1.0)->SetDelay(0.2 * static_cast<double>(i));
        }
}

void Screen_LeagueMatched::OnBtnNextTriggered() {
    // Only the context is passed; the match itself reaches the next screens through GlobalData.
    ShowScreenNamed("Screen_LeagueLineUp", std::any(LineUpContext::MatchEdit));
}

void Screen_LeagueMatched::OnVidAdurButtonTriggered(int index) {
    const auto& match = GlobalData::CurrentTournamentData();
    if (!match || !match->opponent || index < 0 || index >= static_cast<int>(match->opponent->team.size())) return;
    s_detailOpen = true;
    // The detail screen looks for exactly a std::shared_ptr<CharacterData> in the payload, so the
    // type passed here must not change on its own.
    if (UI::ScreensController* screens = UI::ScreensController::instance())
        screens->Show<Screen_LeagueOpponent_Detail>(std::any(match->opponent->team[index]));
}

}  // namespace TARN::Screens
