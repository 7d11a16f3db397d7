/*
 * Ends a league match with the backend and fills the result pages from the answer and a refreshed
 * profile. BeforeShow wires the buttons; RequestAPIData sends the END unless
 * RequiresAPIDataRequest finds it needless; SetupPageDisplayData completes the answer from the old
 * record, makes it the current one and asks for the profile; OnUserProfileUpdated then fills the
 * panels. These steps hand the match over through GlobalData's current tournament record, so the
 * order of storing and reading it matters. The static s_counted keeps a repeated show from
 * counting the same record twice.
 */
#include "screens/match/results/Screen_LeagueResults.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/AnalyticsController.h"
#include "app/review/NumberOfMatchesTracker.h"
#include "app/sound/SoundManager.h"
#include "battlepass/BattlePassManager.h"
#include "core/util/StringUtil.h"
#include "data/backend/api/APIManager.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "engine/render/ScreenCapture.h"
#include "match/arena/Arena.h"
#include "match/game/TARNGame.h"
#include "screens/match/results/LeagueResultRules.h"

namespace TARN::Screens {

namespace {

namespace fs = std::filesystem;
using Analytics::ResourceFlowType;
using Analytics::ResourceItemType;
using RankingChange = RankingDisplay::RankingChange;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Hides the button's whole object instead of merely disabling the button.
void SetShown(const Engine::Ref<UI::TARNButton>& button, bool shown) {
    if (UI::TARNButton* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

// The download and share buttons are objects of the page; their button sits on or below them.
UI::UIButton* ButtonUnder(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* o = object.Get();
    return o ? o->GetComponentInChildren<UI::UIButton>(true) : nullptr;
}

// The hook is a callable that may be unset; an unset one counts as not active.
bool AutomationActive() {
    const auto& active = GlobalDataHooks::Get().automationActive;
    return active && active();
}

// Reports one reward to both analytics paths: the static ResourceEvent and, when an instance
// exists, AAnalyticsController. Both get the same currency, amount and item id, so the two stay
// comparable.
void SendRewardEvent(const std::string& currency, int amount, const std::string& itemId) {
    Analytics::AnalyticsController::ResourceEvent(ResourceFlowType::Source, currency, static_cast<float>(amount),
                                                  ResourceItemType::LeagueResult, itemId);
    if (Analytics::AAnalyticsController* events = Analytics::AAnalyticsController::Instance())
        events->SendResourcesEvent(Analytics::ToString(ResourceFlowType::Source), currency,
                                   static_cast<float>(amount), Analytics::ToString(ResourceItemType::LeagueResult),
                                   itemId);
}

// The desktop's gallery: the user's pictures folder.
fs::path PicturesFolder() {
    // A variable that is set but empty counts as missing. The order is XDG_PICTURES_DIR, then
    // Pictures under HOME, then the temporary folder.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / "Pictures";
    return fs::temp_directory_path();
}

}  // namespace

// Static, so another screen object that shows the same record still finds it counted.
Screen_LeagueResults::CountedMatch Screen_LeagueResults::s_counted;

// Returns the counting state for this record, starting afresh with both flags false when the
// record is a different object. Identity is the pointer, not the match id. The weak reference does
// not keep an old record alive, and once that is gone it no longer equals a live one.
Screen_LeagueResults::CountedMatch& Screen_LeagueResults::Counted(const std::shared_ptr<TournamentResult>& record) {
    if (s_counted.record.lock() != record) s_counted = CountedMatch{record};
    return s_counted;
}

void Screen_LeagueResults::ResetCountedMatch() { s_counted = CountedMatch{}; }

bool Screen_LeagueResults::IsFriendChallenge() const {
    const auto& record = GlobalData::CurrentTournamentData();
    return record && record->friendChallenge;
}

// Each show adds its own listeners and notes their ids, and AfterHide has to take them off again;
// otherwise one click after a second show would run the handler twice.
void Screen_LeagueResults::BeforeShow(const std::any& payload) {
    if (Game::TARNGame* game = Game::TARNGame::Instance())
        if (Arenas::Arena* arena = game->arena()) arena->GetGameObject()->SetActive(false);
    // The score page stays hidden until OnUserProfileUpdated calls its Setup, so an earlier
    // match's score is not on view while the request runs.
    if (Panel_LeagueFinalScore* panel = panelFinalScore.Get()) panel->Hide();
    AbstractResultsScreen::BeforeShow(payload);
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayOnce(sound->windowOpenClip, 1.0f);
    // The handlers hold this reference instead of a bare this and check it on each click.
    Engine::Ref<Screen_LeagueResults> self(this);
    if (UI::TARNButton* exit = _friendGameExitButton.Get()) {
        _exitListener = exit->onClick.AddListener([self](UI::UIButton* button) {
            if (Screen_LeagueResults* me = self.Get()) me->OnFriendGameExitButton(button);
        });
    }
    // Set early from the record at hand, so a friend challenge has its exit button before the
    // answer comes; SetupPageDisplayData sets it again from the final data.
    SetShown(_friendGameExitButton, IsFriendChallenge());
    if (UI::UIButton* download = ButtonUnder(downloadButton))
        _downloadListener = download->onClick.AddListener([self](UI::UIButton*) {
            if (Screen_LeagueResults* me = self.Get()) me->OnDownloadButtonClicked();
        });
    if (UI::UIButton* share = ButtonUnder(shareButton))
        _shareListener = share->onClick.AddListener([self](UI::UIButton*) {
            if (Screen_LeagueResults* me = self.Get()) me->OnShareButtonClicked();
        });
    // The match statistics screen comes with the match history; until then
    // its button has nothing to open.
    if (UI::TARNButton* stats = matchStatsButton.Get()) stats->onClick.RemoveAllListeners();
}

// Undoes the listeners of BeforeShow. The ids go back to 0 because the next show registers new
// ones.
void Screen_LeagueResults::AfterHide() {
    if (UI::TARNButton* exit = _friendGameExitButton.Get()) exit->onClick.RemoveListener(_exitListener);
    _exitListener = 0;
    if (UI::UIButton* download = ButtonUnder(downloadButton)) download->onClick.RemoveListener(_downloadListener);
    if (UI::UIButton* share = ButtonUnder(shareButton)) share->onClick.RemoveListener(_shareListener);
    _downloadListener = _shareListener = 0;
    if (UI::TARNButton* stats = matchStatsButton.Get()) stats->onClick.RemoveAllListeners();
    AbstractResultsScreen::AfterHide();
}

std::shared_ptr<TournamentResult> Screen_LeagueResults::GetLastRequestedData() {
    return GlobalData::CurrentTournamentData();
}

// Decides whether an END must be sent. With automation active, or with a record that is already
// COMPLETE, the answer is no; with no record at all it is yes, and RequestAPIData then reports the
// failure.
bool Screen_LeagueResults::RequiresAPIDataRequest() {
    if (AutomationActive()) return false;
    const auto& record = GlobalData::CurrentTournamentData();
    // A match already ended is shown from its record, without a second END.
    return !(record && record->status == MatchStatusEnum::COMPLETE);
}

// Sends the END and passes the answer on through the callback, which is also called when nothing
// can be sent, so the caller is not left waiting.
void Screen_LeagueResults::RequestAPIData(DataReadyCallback dataReadyCallback) {
    const std::shared_ptr<TournamentResult> record = GlobalData::CurrentTournamentData();
    API::APIManager* manager = API::APIManager::instance();
    if (!record || !manager || !manager->gameAPI) {
        // Nothing to send: the base offers a retry and the way back.
        dataReadyCallback(Result(API::Transport::TARNWebResult<>(
            "", API::Transport::TransferResult::DataProcessingError, 0, "POST", "",
            record ? "no backend" : "no league match to end")));
        return;
    }
    // The record's own season: the selected one may have changed since the
    // match was requested.
    std::string seasonId = record->seasonId;
    // The selected season is a fallback for a record that carries no season id.
    if (seasonId.empty() && GlobalData::SelectedSeason) seasonId = GlobalData::SelectedSeason->seasonId;
    // A record without statistics sends a default-constructed set, as missing goals are sent as 0.
    const TARNStatisticsResult statistics = record->statistics ? *record->statistics : TARNStatisticsResult{};
    // The record stays as the match left it until an answer arrives, so a
    // failed END is sent again, unchanged, by the retry.
    manager->gameAPI->EndTournamentEvent(
        seasonId, record->id, record->goals.value_or(0), record->opponentGoals.value_or(0), statistics,
        [dataReadyCallback](const Result& result) {
            // Mission progress is counted here, on the END's answer, and not while the pages are
            // filled, so showing a finished match again adds nothing. An answer without skill
            // points leaves the missions alone.
            if (result.data && result.data->resultSkillPoints)
                BattlePass::BattlePassManager::UpdateMissionByType(BattlePass::MissionType::SkillPointsEarned,
                                                                  *result.data->resultSkillPoints);
            // Failed results are passed on too; it is for the receiver to tell them apart.
            dataReadyCallback(result);
        });
}

// Prepares everything that does not need the new profile. The order matters: complete the data,
// store it as current, note the former ranks, and then ask for the profile.
void Screen_LeagueResults::SetupPageDisplayData(std::shared_ptr<TournamentResult> data) {
    // Input stays off until OnUserProfileUpdated turns it on again. The early return below has to
    // do so itself, since no profile is requested there.
    SetInteractable(false);
    // Holding the old record by shared pointer keeps it alive while its fields are copied, even
    // after the current one is replaced.
    const std::shared_ptr<TournamentResult> previous = GlobalData::CurrentTournamentData();
    if (!data) {
        Engine::Log::Error("League results without a match record");
        SetInteractable(true);
        return;
    }
    // When a finished match is shown again, both pointers are the same record and there is nothing
    // to copy.
    if (previous && previous != data) {
        // Taken from the old record without a check, whatever the answer says, because this flag
        // decides which pages, buttons and rewards apply.
        data->friendChallenge = previous->friendChallenge;
        // What the answer leaves out stays as the match knew it.
        if (!data->opponent) data->opponent = previous->opponent;
        if (data->team.empty()) data->team = previous->team;
        if (!data->statistics) data->statistics = previous->statistics;
    }
    // Must come before UpdateProfileData: OnUserProfileUpdated takes no record and reads the
    // current one from GlobalData.
    GlobalData::SetCurrentTournamentData(data);
    const bool friendChallenge = data->friendChallenge;

    // The ranks before this match, noted ahead of the refresh so that the new profile has
    // something to be compared with.
    if (const auto& profile = GlobalData::LocalUserProfile) {
        formerRankGlobal = profile->rankGlobal;
        // 0 stands for no friends rank; OnUserProfileUpdated turns it back into an empty optional.
        formerRankFriends = profile->rankFriends.value_or(0);
        formerRankCountry = profile->rankCountry;
    }
    if (GlobalData* global = GlobalData::Instance()) {
        Engine::Ref<Screen_LeagueResults> self(this);
        global->UpdateProfileData(
            [self](std::shared_ptr<UserProfileResult> profile) {
                if (Screen_LeagueResults* me = self.Get()) me->OnUserProfileUpdated(std::move(profile));
            },
            // The league home lives in the main-menu scene.
            [self] {
                if (Screen_LeagueResults* me = self.Get()) me->ReturnToMainGame();
            });
        // The opponent may have been filled in from the old record above, so a challenge is
        // recorded even if the answer left the opponent out.
        if (friendChallenge && data->opponent) global->RecordPreviousChallenge(*data->opponent);
    }

    // A friend challenge has a single page, so the page arrows and the pagination bar give way to
    // the exit button.
    SetShown(leftButton, !friendChallenge);
    SetShown(rightButton, !friendChallenge);
    if (UI::PaginationBar* bar = paginationBar.Get()) bar->SetActive(!friendChallenge);
    SetShown(_friendGameExitButton, friendChallenge);

    // Looked up with the record just stored, so that OnUserProfileUpdated later finds the same
    // entry for the career statistics.
    CountedMatch& counted = Counted(data);
    if (!counted.matchCounted) {
        counted.matchCounted = true;
        // Rewards are reported for league matches alone, while the match itself is counted below
        // for friend challenges too. A reward the answer lacks is reported as 0.
        if (!friendChallenge) {
            SendRewardEvent("Coins", data->resultCoins.value_or(0), "League Result Coins");
            SendRewardEvent("SkillPoints", data->resultSkillPoints.value_or(0), "League Result Skill Points");
        }
        Review::NumberOfMatchesTracker::RecordNumberOfMatchesPlayed();
    }
}

// Fills the pages from the current record and the new profile, then adds the match to the career
// statistics once. It relies on SetupPageDisplayData having stored the record and the former
// ranks.
void Screen_LeagueResults::OnUserProfileUpdated(std::shared_ptr<UserProfileResult> profile) {
    // Comes before the checks, so the screen can be used again even if there is nothing to fill
    // in.
    SetInteractable(true);
    const std::shared_ptr<TournamentResult> record = GlobalData::CurrentTournamentData();
    if (!record || !profile) return;
    const int goals = record->goals.value_or(0);
    const int opponentGoals = record->opponentGoals.value_or(0);
    if (Panel_LeagueFinalScore* panel = panelFinalScore.Get()) {
        // Four slots that start as null: a team of two fills the first two, and the panel blanks
        // the labels of the others. A fifth team member is dropped.
        std::vector<std::shared_ptr<CharacterData>> starters(4);
        for (std::size_t i = 0; i < starters.size() && i < record->team.size(); ++i) starters[i] = record->team[i];
        panel->Setup(profile->username, profile->country, goals, record->opponent ? record->opponent->username : "",
                     record->opponent ? record->opponent->country : "", opponentGoals, starters);
    }
    // A friend challenge ends here, so neither the remaining pages nor the career statistics are
    // touched.
    if (record->friendChallenge) return;

    if (Panel_LeagueRewards* panel = panelRewards.Get())
        panel->Setup(record->resultSkillPoints.value_or(0), record->resultCoins.value_or(0));
    // The number needs a value, so a missing change becomes 0, but the kind is worked out from the
    // optional itself. Either way a missing change shows 0 and no arrow.
    if (Panel_LeagueMatchRanking* panel = panelLeagueMatchRanking.Get())
        panel->Setup(record->resultRatingChange.value_or(0), profile->rating,
                     LeagueResultRules::RatingChangeKind(record->resultRatingChange));
    if (Panel_LeagueMatchStatsAndEnd* panel = panelLeagueMatchStatsAndEnd.Get()) {
        const auto globalKind = LeagueResultRules::RankChangeKind(formerRankGlobal, profile->rankGlobal);
        // Turns the 0 noted for a missing rank back into no rank; otherwise a first friends rank
        // of 5 would be compared with 0 and shown as a fall.
        const std::optional<int> formerFriends =
            formerRankFriends ? std::optional<int>(formerRankFriends) : std::nullopt;
        const auto friendsKind = LeagueResultRules::FriendsRankChangeKind(formerFriends, profile->rankFriends);
        // The regional pair gets neutral values because the panel ignores it. A missing friends
        // rank goes in as 0 and is printed as NO_PLACE.
        panel->Setup(profile->rankGlobal, globalKind, 0, RankingChange::EQUAL, profile->rankFriends.value_or(0),
                     friendsKind, profile->rating);
    }

    CountedMatch& counted = Counted(record);
    const Scripts::Statistics::MatchStatisticsHubSO* hub = afterMatchStats.Get();
    const auto& preview = hub ? hub->previewStatistics : nullptr;
    // Leaves without setting the flag when there are no statistics to add, so a later call for the
    // same record can still add them.
    if (counted.careerAdded || !preview || !preview->owner) return;
    // Marked before the read-back starts, so a second call while the answer is on its way does not
    // add the match again.
    counted.careerAdded = true;
    GlobalData* global = GlobalData::Instance();
    if (!global) return;
    // The career list is sent whole, so it is read back first: merging into
    // a list this run never loaded would overwrite the stored careers.
    const auto matchStats = preview->owner->individualStatistics;
    Engine::Ref<GlobalData> data(global);
    // The answer's content is not used here; its arrival is the signal that the merge can start.
    global->GetDudAzeziStats([data, matchStats](const auto&) {
        if (GlobalData* g = data.Get()) g->UpdateDudAzeziStats(matchStats);
    });
}

// The download and share buttons belong to the first page, with the score and line-up, and the
// statistics button to the last. With four pages that is index 3; without a pagination bar the
// last page counts as index 0.
void Screen_LeagueResults::OnPageIndexChanged(int index) {
    ResultsPagesScreen::OnPageIndexChanged(index);
    SetShown(downloadButton, index == 0);
    SetShown(shareButton, index == 0);
    const int last = paginationBar ? paginationBar->pageCount() - 1 : 0;
    SetShown(matchStatsButton, index == last);
}

// Names Ana and Bo on 12/29/26 give AnacallbackBo_Match_Result_12-29-26.png. A missing profile
// leaves its name empty and the rest of the name unchanged.
std::string Screen_LeagueResults::GetScreenshotName() const {
    const std::string user = GlobalData::LocalUserProfile ? GlobalData::LocalUserProfile->username : "";
    const std::string opponent = GlobalData::CurrentOpponentProfile ? GlobalData::CurrentOpponentProfile->username : "";
    return LeagueResultRules::ScreenshotName(user, opponent, LeagueResultRules::TodayShortDate());
}

// Returns the full path of the saved picture, or an empty string with the reason in error. Callers
// take the empty string as the sign of failure, and error is written on failure alone.
std::string Screen_LeagueResults::SaveScreenshot(std::string& error) const {
    // The folder name is translated text, so it is cleaned like a file name. A name wholly outside
    // ASCII becomes underscores, not an empty string; the fallback covers a text that was empty to
    // begin with.
    std::string album = LeagueResultRules::SafeFileName(screenshotFolderNameKey.GetLocalizedText());
    if (album.empty()) album = "tarn";
    const fs::path folder = PicturesFolder() / album;
    std::error_code ec;
    // The error_code form reports a failure instead of throwing, and a folder that already exists
    // is no error.
    fs::create_directories(folder, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    const fs::path file = folder / GetScreenshotName();
    if (!Engine::ScreenCapture::CaptureToPNG(file.string())) {
        error = "no window to capture";
        return {};
    }
    return file.string();
}

// The reason for a failure goes to the log, while the player sees the translated success or
// failure text if a message hook is set.
void Screen_LeagueResults::OnDownloadButtonClicked() {
    std::string error;
    const std::string saved = SaveScreenshot(error);
    if (saved.empty()) Engine::Log::Warning("Result screenshot not saved: " + error);
    const LocaKey& key = saved.empty() ? screenshotFailedKey : screenshotSuccessKey;
    if (const auto& showMessage = GlobalDataHooks::Get().showMessage) showMessage(key.GetLocalizedText());
}

void Screen_LeagueResults::OnShareButtonClicked() {
    std::string error;
    const std::string saved = SaveScreenshot(error);
    // The clipboard is left untouched when saving failed, so an empty path never replaces what the
    // user had there. The log's Failed covers both a failed save and a failed copy.
    const bool copied = !saved.empty() && QEL::Core::Util::StringUtil::CopyStringToClipboard(saved);
    Engine::Log::Info(std::string("Clipboard share completed: ") + (copied ? "Completed" : "Failed"));
}

}  // namespace TARN::Screens
