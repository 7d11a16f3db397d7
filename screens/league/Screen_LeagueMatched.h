#pragma once
// Matchmaking: finds the opponent of the next league match (or resumes the
// pending match GlobalData still holds, after aborting one that no longer
// fits) and reveals the opponent's team three seconds after the answer.
// While it waits for the backend the screen takes no input; an answer that
// arrives after the screen was left is dropped.
#include <any>
#include <array>
#include <string>

#include "app/buttons/TARNButton.h"
#include "app/screens/ScreenBase.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/interaction/UIEvent.h"
#include "localization/components/TARNDynamicText.h"
#include "ui/widgets/ScreenHeader.h"

namespace TARN::Screens {

class Screen_LeagueMatched final : public UI::ScreenBase {
public:
    static constexpr double REVEAL_DELAY_SECONDS = 3.0;

    // Raised when the opponent's team is shown (twice for a new match).
    Engine::UI::UIEvent<> OnMatchReady;

    bool isFriendChallenge() const { return !_friendId.empty(); }

    void DisableOpponents();
    void RequestTournamentMatch();
    void SetupOpponentData();
    void OnBtnNextTriggered();
    void OnVidAdurButtonTriggered(int index);

    // What the screen shows now: searching, found (the name overlay) or revealed.
    bool IsSearching() const;
    bool IsOpponentFoundShown() const;
    bool IsNextOn() const;

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("loadingMask", &Screen_LeagueMatched::loadingMask)
            .Field("opponentFoundMask", &Screen_LeagueMatched::opponentFoundMask)
            .Field("opponentNameText", &Screen_LeagueMatched::opponentNameText)
            .Field("opponentNameHeaderText", &Screen_LeagueMatched::opponentNameHeaderText)
            .Field("vidAdurDisplay1", &Screen_LeagueMatched::vidAdurDisplay1)
            .Field("vidAdurDisplay2", &Screen_LeagueMatched::vidAdurDisplay2)
            .Field("vidAdurDisplay3", &Screen_LeagueMatched::vidAdurDisplay3)
            .Field("vidAdurDisplay4", &Screen_LeagueMatched::vidAdurDisplay4)
            .Field("btnNext", &Screen_LeagueMatched::btnNext)
            .Field("header", &Screen_LeagueMatched::header)
            .Field("opponentStats", &Screen_LeagueMatched::opponentStats)
            .Field("wonMatchesText", &Screen_LeagueMatched::wonMatchesText)
            .Field("lostMatchesText", &Screen_LeagueMatched::lostMatchesText)
            .Field("drawnMatchesText", &Screen_LeagueMatched::drawnMatchesText);
    }

    Engine::Ref<Engine::GameObject> loadingMask, opponentFoundMask;
    Engine::Ref<UI::Components::TARNDynamicText> opponentNameText, opponentNameHeaderText;
    // VurAvur panels (see VidAdurPanels.h).
    Engine::Ref<Engine::Component> vidAdurDisplay1, vidAdurDisplay2, vidAdurDisplay3, vidAdurDisplay4;
    Engine::Ref<UI::TARNButton> btnNext;
    Engine::Ref<UI::ScreenHeader> header;
    Engine::Ref<Engine::UI::CanvasGroup> opponentStats;
    Engine::Ref<UI::Components::TARNDynamicText> wonMatchesText, lostMatchesText, drawnMatchesText;

protected:
    // Payload: a friend's user id (a challenge), or nothing (a league match).
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    std::array<Engine::Component*, 4> Displays() const;
    void OnTournamentMatchReceived(const API::Transport::TARNWebResult<TournamentResult>& result);
    void RevealOpponent();
    void SetNextOn(bool on);
    void SetHeaderWaiting(bool waiting);

    // The detail view was opened from here and the user has not come back yet.
    static inline bool s_detailOpen = false;
    bool _backFromDetail = false;
    std::string _friendId;
    std::array<Engine::Ref<UI::TARNButton>, 4> _vidAdurtDisplayButtons;
    std::array<Engine::UI::ListenerId, 4> _displayListeners{};
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::UI::ListenerId _nextListener = 0;
};

}  // namespace TARN::Screens
