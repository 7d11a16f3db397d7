#pragma once
// The global league's hub: selects the global season, shows the user's
// global and friends rank (from a profile refresh) and leads to
// matchmaking, the leaderboard, the match history and the arena list.
#include <any>
#include <memory>

#include "app/buttons/UIButton.h"
#include "app/screens/ScreenBase.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "engine/ui/Text.h"
#include "localization/components/TARNDynamicText.h"
#include "screens/league/ScreenArenasDisplayConfig.h"

namespace TARN::Screens {

class Screen_LeagueHome final : public UI::ScreenBase {
public:
    void OnClick_PlayMatch();
    void OnClick_Leaderboard();
    void OnClick_MatchHistroy();
    void OnClick_Arenas();

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("leagueNameText", &Screen_LeagueHome::leagueNameText)
            .Field("_btnPlayMatch", &Screen_LeagueHome::_btnPlayMatch)
            .Field("_btnLeaderboard", &Screen_LeagueHome::_btnLeaderboard)
            .Field("_btnMatchHistory", &Screen_LeagueHome::_btnMatchHistory)
            .Field("_btnArenas", &Screen_LeagueHome::_btnArenas)
            .Field("arenaConfig", &Screen_LeagueHome::arenaConfig)
            .Field("_rankingGlobal", &Screen_LeagueHome::_rankingGlobal)
            .Field("_rankingFriends", &Screen_LeagueHome::_rankingFriends);
    }

    Engine::Ref<UI::Components::TARNDynamicText> leagueNameText;
    Engine::Ref<UI::UIButton> _btnPlayMatch, _btnLeaderboard, _btnMatchHistory, _btnArenas;
    Engine::Ref<ScreenArenasDisplayConfig> arenaConfig;  // View: the list is only browsed from here
    Engine::Ref<Engine::UI::Text> _rankingGlobal, _rankingFriends;

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    void OnProfileUpdate(const std::shared_ptr<UserProfileResult>& profile);

    Engine::UI::ListenerId _playListener = 0, _leaderboardListener = 0, _historyListener = 0, _arenasListener = 0;
};

}  // namespace TARN::Screens
