/*
 * Runs the start page of the league: it refreshes the profile, shows the name and ranks, and leads
 * on to the match, leaderboard, history and arena screens. Each show sets the season and adds the
 * button handlers, and each hide removes them, so the two have to stay paired. The ranks come in
 * through OnProfileUpdate, called with the answer to the refresh.
 */
#include "screens/league/Screen_LeagueHome.h"

#include "app/screens/ScreensController.h"
#include "data/global/GlobalData.h"
#include "screens/league/LeagueScreenUtil.h"
#include "screens/league/Screen_LeagueMatched.h"

namespace TARN::Screens {

using namespace League;

void Screen_LeagueHome::BeforeShow(const std::any& payload) {
    UI::ScreenBase::BeforeShow(payload);
    GlobalData* data = GlobalData::Instance();
    // Other screens read this choice: the arena screen sends its seasonId with the start request.
    if (data) GlobalData::SelectedSeason = data->GetGlobalSeason();
    Engine::Ref<Screen_LeagueHome> self(this);
    if (data)
        data->UpdateProfileData([self](std::shared_ptr<UserProfileResult> profile) {
            // The refresh may answer after the user left.
            if (Screen_LeagueHome* me = self.Get()) me->OnProfileUpdate(profile);
        });
    PlayClip(&Audio::SoundManager::windowOpenClip);
    if (auto* name = leagueNameText.Get(); name && GlobalData::LocalUserProfile)
        name->SetDynamicText(GlobalData::LocalUserProfile->username);

    auto subscribe = [&](Engine::Ref<UI::UIButton>& button, void (Screen_LeagueHome::*handler)()) {
        UI::UIButton* b = button.Get();
        return b ? b->onClick.AddListener([self, handler](UI::UIButton*) {
            if (Screen_LeagueHome* me = self.Get()) (me->*handler)();
        })
                 : 0;
    };
    _playListener = subscribe(_btnPlayMatch, &Screen_LeagueHome::OnClick_PlayMatch);
    _leaderboardListener = subscribe(_btnLeaderboard, &Screen_LeagueHome::OnClick_Leaderboard);
    _historyListener = subscribe(_btnMatchHistory, &Screen_LeagueHome::OnClick_MatchHistroy);
    _arenasListener = subscribe(_btnArenas, &Screen_LeagueHome::OnClick_Arenas);
    // Clears the ranks of an earlier show, so that old numbers do not pass for current ones.
    if (auto* t = _rankingGlobal.Get()) t->SetText("");
    if (auto* t = _rankingFriends.Get()) t->SetText("");
}

void Screen_LeagueHome::AfterHide() {
    UI::ScreenBase::AfterHide();
    // BeforeShow subscribes on each show, so handlers left attached would add up and one click
    // would run them twice after the second show. The id goes back to 0 so that an outdated one is
    // not used again.
    auto drop = [](Engine::Ref<UI::UIButton>& button, Engine::UI::ListenerId& id) {
        if (UI::UIButton* b = button.Get()) b->onClick.RemoveListener(id);
        id = 0;
    };
    drop(_btnPlayMatch, _playListener);
    drop(_btnLeaderboard, _leaderboardListener);
    drop(_btnMatchHistory, _historyListener);
    drop(_btnArenas, _arenasListener);
}

void Screen_LeagueHome::OnProfileUpdate(const std::shared_ptr<UserProfileResult>& profile) {
    if (!profile) return;
    if (auto* t = _rankingGlobal.Get()) t->SetText(std::to_string(profile->rankGlobal));
    // An absent friends rank gives an empty text, while a rank of 0 would read "0".
    if (auto* t = _rankingFriends.Get())
        t->SetText(profile->rankFriends ? std::to_string(*profile->rankFriends) : std::string());
}

void Screen_LeagueHome::OnClick_PlayMatch() {
    // A league match: no friend id.
    if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->Show<Screen_LeagueMatched>();
}

void Screen_LeagueHome::OnClick_Leaderboard() { ShowScreenNamed("Screen_LeagueLeaderboards"); }

void Screen_LeagueHome::OnClick_MatchHistroy() { ShowScreenNamed("Screen_MatchHistory"); }

void Screen_LeagueHome::OnClick_Arenas() {
    ShowScreenNamed("Screen_LeagueArenas", std::any(arenaConfig));
}

}  // namespace TARN::Screens
