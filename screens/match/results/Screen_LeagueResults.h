#pragma once
// The results of a league match, over up to four pages: the final score
// with the line-up, the rewards, the rating change, and the global and
// friends ranks. Its show step sends the END event with the score and the
// statistics the match left in the tournament record, then refreshes the
// profile to learn the new ranks. A friend challenge shows only the score
// and an exit button.
//
// A match is counted once: showing the same record again (back from the
// match statistics) fills the pages but neither counts the match for the
// rating prompt and the analytics again nor adds its statistics to the
// career records a second time. A failed END keeps the record as the match
// left it, so the retry sends the same result.
#include <any>
#include <memory>
#include <string>

#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "localization/TARNLocalizationKeySelector.h"
#include "match/statistics/MatchStatisticsHubSO.h"
#include "screens/match/results/LeagueResultPanels.h"
#include "ui/results/AbstractResultsScreen.h"

namespace TARN::Screens {

class Screen_LeagueResults : public UI::Screens::AbstractResultsScreen<TournamentResult> {
public:
    // "<user>callback<opponent>_Match_Result_<date>.png", safe as a file name.
    std::string GetScreenshotName() const;
    // Saves a picture of the screen to the album; a message tells how it went.
    void OnDownloadButtonClicked();
    // Saves the picture and puts its path on the clipboard, the desktop's share.
    void OnShareButtonClicked();
    void OnFriendGameExitButton(UI::UIButton*) { ReturnToMainGame(); }
    void OnUserProfileUpdated(std::shared_ptr<UserProfileResult> profile);

    // Forgets which match was counted (tests, a new run).
    static void ResetCountedMatch();

    static void DescribeFields(auto& t) {
        UI::Screens::ResultsPagesScreen::DescribeFields(t);
        t.Field("panelFinalScore", &Screen_LeagueResults::panelFinalScore)
            .Field("panelRewards", &Screen_LeagueResults::panelRewards)
            .Field("panelLeagueMatchRanking", &Screen_LeagueResults::panelLeagueMatchRanking)
            .Field("panelLeagueMatchStatsAndEnd", &Screen_LeagueResults::panelLeagueMatchStatsAndEnd)
            .Field("rightButton", &Screen_LeagueResults::rightButton)
            .Field("leftButton", &Screen_LeagueResults::leftButton)
            .Field("shareButton", &Screen_LeagueResults::shareButton)
            .Field("downloadButton", &Screen_LeagueResults::downloadButton)
            .Field("matchStatsButton", &Screen_LeagueResults::matchStatsButton)
            .Field("_friendGameExitButton", &Screen_LeagueResults::_friendGameExitButton)
            .Field("afterMatchStats", &Screen_LeagueResults::afterMatchStats)
            .Field("screenshotSuccessKey", &Screen_LeagueResults::screenshotSuccessKey)
            .Field("screenshotFailedKey", &Screen_LeagueResults::screenshotFailedKey)
            .Field("screenshotFolderNameKey", &Screen_LeagueResults::screenshotFolderNameKey);
    }

    // Designer-set.
    Engine::Ref<Panel_LeagueFinalScore> panelFinalScore;
    Engine::Ref<Panel_LeagueRewards> panelRewards;
    Engine::Ref<Panel_LeagueMatchRanking> panelLeagueMatchRanking;
    Engine::Ref<Panel_LeagueMatchStatsAndEnd> panelLeagueMatchStatsAndEnd;
    Engine::Ref<Engine::GameObject> rightButton, leftButton, shareButton, downloadButton;
    Engine::Ref<UI::TARNButton> matchStatsButton, _friendGameExitButton;
    Engine::Ref<Scripts::Statistics::MatchStatisticsHubSO> afterMatchStats;
    LocaKey screenshotSuccessKey{LocaKey::KeyType::LABEL}, screenshotFailedKey{LocaKey::KeyType::LABEL};
    LocaKey screenshotFolderNameKey{LocaKey::KeyType::LABEL};

    int formerRankGlobal = 0, formerRankFriends = 0, formerRankCountry = 0;

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;
    void OnPageIndexChanged(int index) override;

    std::shared_ptr<TournamentResult> GetLastRequestedData() override;
    bool RequiresAPIDataRequest() override;
    void RequestAPIData(DataReadyCallback dataReadyCallback) override;
    void SetupPageDisplayData(std::shared_ptr<TournamentResult> data) override;

private:
    // Which parts of a match's counting have run, for the record they ran on.
    struct CountedMatch {
        std::weak_ptr<TournamentResult> record;
        bool matchCounted = false;   // rating prompt and reward analytics
        bool careerAdded = false;    // the VurAvur career statistics
    };
    static CountedMatch& Counted(const std::shared_ptr<TournamentResult>& record);
    bool IsFriendChallenge() const;
    std::string SaveScreenshot(std::string& error) const;

    static CountedMatch s_counted;
    Engine::UI::ListenerId _exitListener = 0, _downloadListener = 0, _shareListener = 0;
};

}  // namespace TARN::Screens
