// The refreshers against the fake backend over real loopback HTTP.
#include <nlohmann/json.hpp>

#include "tests/data/global/GlobalDataFixture.h"

using TARN::GlobalData;
using TestSupport::FakeBackend;
using TestSupport::ScriptedResponse;

namespace {

using ProfilePtr = std::shared_ptr<TARN::UserProfileResult>;

}  // namespace

// Exercises the GlobalData refreshers over loopback HTTP. A test seeds the fake backend or scripts
// a failure, starts a refresh, runs frames until the requests are done, and then checks the static
// GlobalData state, the popup stack and the requests the backend received. The profile tests load
// the seasons first, as the profile is requested for a season. Error popups hold the caller's
// retry and cancel, so pressing their buttons continues the same flow.
class ProfileRefresh : public GlobalDataFixture {
protected:
    // Runs UpdateProfileData to its end; the callback's profile, or null.
    ProfilePtr Refresh(GlobalData::Action cancel = {}) {
        ProfilePtr received;
        // The callback writes to a local of this function, so the requests must have ended before
        // it returns.
        globalData->UpdateProfileData([&](ProfilePtr profile) { received = std::move(profile); }, std::move(cancel));
        // An ASSERT can't be used in a function that returns a value. If the callback never ran,
        // the result stays null.
        EXPECT_TRUE(Settle());
        return received;
    }
};

TEST_F(ProfileRefresh, ReplacesTheProfileAndPointsTheLineupAtTheRoster) {
    LoadSeasons();
    // A separate object, so that comparing pointers shows the profile was replaced and not filled
    // in place.
    auto stale = std::make_shared<TARN::UserProfileResult>();
    GlobalData::LocalUserProfile = stale;

    const ProfilePtr profile = Refresh();

    ASSERT_TRUE(profile);
    EXPECT_EQ(GlobalData::LocalUserProfile, profile);
    EXPECT_NE(GlobalData::LocalUserProfile, stale);
    ASSERT_EQ(profile->team.size(), 3u);
    // Compares pointers, not ids: a team member must be the very object in the roster, so that a
    // change to one is seen through the other.
    for (const auto& member : profile->team) EXPECT_EQ(member, profile->FindCharacter(member->id)) << member->id;
    EXPECT_EQ(backend.RequestsTo("/profile/global").size(), 1u);
}

TEST_F(ProfileRefresh, AsksForTheSelectedSeasonBeforeTheGlobalOne) {
    LoadSeasons();
    // The second season in the seeded list, whose profile is served under /profile/vantor.
    GlobalData::SelectedSeason = GlobalData::CurrentSeasonsData->seasons.at(1);
    Refresh();
    EXPECT_EQ(backend.CountTo("/profile/vantor"), 1u);
    EXPECT_EQ(backend.CountTo("/profile/global"), 0u);
}

TEST_F(ProfileRefresh, SendsNothingWhileAutomatedRunsAreActive) {
    LoadSeasons();
    // A static flag that outlives the test; the fixture's SetUp clears it for the next one.
    TARN::Tools::AutomationController::Active = true;
    bool called = false;
    globalData->UpdateProfileData([&](ProfilePtr) { called = true; });
    EXPECT_TRUE(Settle());
    EXPECT_FALSE(called);
    EXPECT_EQ(backend.CountTo("/profile/global"), 0u);
    EXPECT_EQ(popups->Top(), nullptr);
}

TEST_F(ProfileRefresh, ConnectionFailureOffersRetryThatRepeatsTheRequest) {
    LoadSeasons();
    // With no count given, the drop lasts through every automatic attempt of one request, so the
    // failure reaches the popup.
    backend.FailNext("GET", "/profile/global", ScriptedResponse::Drop());
    int cancels = 0, callbacks = 0;
    globalData->UpdateProfileData([&](ProfilePtr p) { callbacks += p ? 1 : 0; }, [&] { ++cancels; });
    ASSERT_TRUE(Settle());

    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(GlobalData::LocalUserProfile);
    auto* popup = WebError();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->retryButtonActive);
    // A lost connection leaves retry as the one button, the reverse of the server error case
    // below.
    EXPECT_FALSE(popup->closeButtonActive);

    popup->OnRetryButtonClicked();
    ASSERT_TRUE(Settle());

    EXPECT_EQ(cancels, 0) << "retrying never cancels";
    EXPECT_EQ(callbacks, 1) << "the retry keeps the caller's callback";
    EXPECT_TRUE(GlobalData::LocalUserProfile);
    EXPECT_EQ(popups->Top(), nullptr);
    // The dropped attempts of the first request plus the single one that succeeds after the retry.
    EXPECT_EQ(backend.CountTo("/profile/global"), FakeBackend::kAttemptsPerRequest + 1u);
}

TEST_F(ProfileRefresh, ASecondFailureAfterRetryHasNoCancel) {
    LoadSeasons();
    // Twice the attempts of one request, so the first request and the retry both fail completely.
    backend.FailNext("GET", "/profile/global", ScriptedResponse::Drop(), 2 * FakeBackend::kAttemptsPerRequest);
    int cancels = 0, callbacks = 0;
    globalData->UpdateProfileData([&](ProfilePtr) { ++callbacks; }, [&] { ++cancels; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WebError());
    WebError()->OnRetryButtonClicked();
    ASSERT_TRUE(Settle());

    ASSERT_TRUE(WebError()) << "the failed retry opens a fresh popup";
    // The popup opened by the failed retry carries no cancel, so closing it must leave the counter
    // at 0.
    popups->CloseTop(true);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(popups->Top(), nullptr);
}

TEST_F(ProfileRefresh, ClosingTheErrorPopupCancelsAndStoresNothing) {
    LoadSeasons();
    backend.FailNext("GET", "/profile/global", ScriptedResponse::Status(500, "down"));
    int cancels = 0;
    Refresh([&] { ++cancels; });

    auto* popup = WebError();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->retryButtonActive) << "a server error is not cured by repeating";
    EXPECT_TRUE(popup->closeButtonActive);
    // A press on the background closes the popup just as the close button would, and must run the
    // caller's cancel exactly once.
    popups->OnBackgroundImagePointerDown();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(GlobalData::LocalUserProfile);
}

TEST_F(ProfileRefresh, AnEmptyAnswerIsAFailureNotAnEmptyProfile) {
    LoadSeasons();
    auto kept = std::make_shared<TARN::UserProfileResult>();
    GlobalData::LocalUserProfile = kept;
    // Scripted for a single answer: if the client repeated the request after an empty body, the
    // second attempt would succeed and no popup would appear.
    backend.FailNext("GET", "/profile/global", ScriptedResponse::Ok(""), 1);
    EXPECT_FALSE(Refresh());
    // The failed refresh leaves the previous profile object in place.
    EXPECT_EQ(GlobalData::LocalUserProfile, kept);
    ASSERT_TRUE(WebError());
    EXPECT_EQ(WebError()->contentTextKey, WebError()->dataProcessingErrorKey);
}

TEST_F(ProfileRefresh, StoredLineupTakesOverAfterTheCallbackAndIsUploaded) {
    LoadSeasons();
    // The key carries the user's id, so the stored lineup belongs to the seeded user.
    preferences->SetString("user-1-lineup", R"(["c4","c1"])");
    std::vector<std::string> teamSeenByCallback;
    globalData->UpdateProfileData([&](ProfilePtr p) {
        // Copies the ids during the callback, because the stored lineup replaces the team right
        // after it. The callback still sees c1, c2, c3, while the profile ends up with c4, c1.
        for (const auto& member : p->team) teamSeenByCallback.push_back(member->id);
    });
    ASSERT_TRUE(Settle());

    EXPECT_EQ(teamSeenByCallback, (std::vector<std::string>{"c1", "c2", "c3"}));
    const auto& team = GlobalData::LocalUserProfile->team;
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0], GlobalData::LocalUserProfile->FindCharacter("c4"));
    EXPECT_EQ(backend.TeamIds(), (std::vector<std::string>{"c4", "c1"}));
    // The key is removed once the lineup is applied, so a later refresh does not apply it again.
    EXPECT_FALSE(preferences->HasKey("user-1-lineup"));
}

TEST_F(ProfileRefresh, StoredLineupWithAnUnknownCharacterIsDropped) {
    LoadSeasons();
    // c4 exists but "gone" does not. One unknown id discards the whole lineup: the three server
    // members stay, nothing is uploaded and the key is still removed.
    preferences->SetString("user-1-lineup", R"(["c4","gone"])");
    Refresh();
    EXPECT_EQ(GlobalData::LocalUserProfile->team.size(), 3u);
    EXPECT_EQ(backend.CountTo("/team"), 0u);
    EXPECT_FALSE(preferences->HasKey("user-1-lineup"));
}

TEST_F(ProfileRefresh, WithoutStoredLineupTheServerTeamStays) {
    LoadSeasons();
    Refresh();
    EXPECT_EQ(GlobalData::LocalUserProfile->team.size(), 3u);
    EXPECT_EQ(backend.CountTo("/team"), 0u);
}

// ----- seasons -----

struct SeasonsCase {
    // Becomes part of the generated test name, so it may hold no spaces or punctuation.
    const char* name;
    nlohmann::json seasons;
    const char* message;         // "" = no popup
    // False means that the old list and global season must survive and the message must be shown.
    bool replacesList;
};

class SeasonsRefresh : public GlobalDataFixture, public ::testing::WithParamInterface<SeasonsCase> {};

TEST_P(SeasonsRefresh, StoresOnlyAListWithAGlobalSeason) {
    LoadSeasons();  // the seed's good list first
    const auto oldList = GlobalData::CurrentSeasonsData;
    const auto oldGlobal = globalData->globalSeason;
    ASSERT_TRUE(oldGlobal);

    backend.SetSeasons(GetParam().seasons);
    bool called = false;
    // A rejected list is still a successful answer: the callback gets a result without error in
    // each of the cases, and the refusal shows in the popup alone.
    globalData->UpdateSeasonsData([&](const auto& result) { called = !result.HasError(); });
    ASSERT_TRUE(Settle());

    EXPECT_TRUE(called);
    if (GetParam().replacesList) {
        EXPECT_NE(GlobalData::CurrentSeasonsData, oldList);
        // The first season without dates becomes the global one: "s" is dated and skipped, g2 is
        // taken and g3 ignored.
        EXPECT_EQ(globalData->globalSeason->seasonId, "g2");
        EXPECT_EQ(popups->Top(), nullptr);
    } else {
        EXPECT_EQ(GlobalData::CurrentSeasonsData, oldList);
        EXPECT_EQ(globalData->globalSeason, oldGlobal);
        ASSERT_TRUE(Message());
        EXPECT_EQ(Message()->bodyLiteralText, GetParam().message);
    }
}

// One answer that is accepted and two that are refused: an empty list, and a list whose only
// season is dated.
INSTANTIATE_TEST_SUITE_P(
    Answers, SeasonsRefresh,
    ::testing::Values(
        SeasonsCase{"DatedThenUndated", nlohmann::json::parse(R"([{"seasonId":"s","startDate":1,"endDate":2},
                                                                  {"seasonId":"g2"},{"seasonId":"g3"}])"),
                    "", true},
        SeasonsCase{"Empty", nlohmann::json::array(), "No valid seasons detected", false},
        SeasonsCase{"NoUndated", nlohmann::json::parse(R"([{"seasonId":"s","startDate":1,"endDate":2}])"),
                    "Could not find Global Season", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalDataFixture, SeasonsFailureReachesTheCallerWithoutPopup) {
    backend.FailNext("GET", "/seasons", ScriptedResponse::Status(401, "bad token"));
    bool sawError = false;
    // Unlike the profile refresh, this one calls back on failure too and leaves it to the caller
    // to tell the user.
    globalData->UpdateSeasonsData([&](const auto& result) { sawError = result.HasError(); });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(sawError);
    EXPECT_FALSE(GlobalData::CurrentSeasonsData);
    EXPECT_EQ(popups->Top(), nullptr);
}

// ----- skills, inventory, uploads -----

TEST_F(GlobalDataFixture, SkillCatalogueReplacedAndFailureRetriesTheSameRequest) {
    backend.FailNext("GET", "/skills", ScriptedResponse::Drop());
    std::size_t received = 0;
    globalData->UpdateSkillData([&](const TARN::SkillCatalogue& skills) { received = skills.size(); });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WebError());
    // Nothing is stored by the failed request; the catalogue fills after the retry.
    EXPECT_TRUE(GlobalData::Skills.empty());

    WebError()->OnRetryButtonClicked();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(received, 2u);
    ASSERT_EQ(GlobalData::Skills.size(), 2u);
    EXPECT_EQ(GlobalData::GetSkillName("s2"), "Keeper");
}

TEST_F(GlobalDataFixture, InventoryIsStoredOrClearedWithoutPopup) {
    int callbacks = 0;
    globalData->UpdateInventoryData([&] { ++callbacks; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(GlobalData::InventoryData);
    EXPECT_EQ(GlobalData::InventoryData->inventory.size(), 1u);

    // The inventory loaded above must be cleared by this failure, not kept, and the callback must
    // still run.
    backend.FailNext("GET", "/characters/inventory", ScriptedResponse::Status(500));
    globalData->UpdateInventoryData([&] { ++callbacks; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(GlobalData::InventoryData) << "none tells the configurator to fetch it itself";
    EXPECT_EQ(popups->Top(), nullptr);
}

TEST_F(GlobalDataFixture, FailuresInARowShareOnePopupAndTheLastSetupWins) {
    LoadSeasons();
    backend.FailNext("GET", "/skills", ScriptedResponse::Status(500));
    backend.FailNext("GET", "/profile/global", ScriptedResponse::Status(503));
    int skillCancels = 0, profileCancels = 0;
    globalData->UpdateSkillData({}, [&] { ++skillCancels; });
    // Lets the first failure open its popup before the second request starts, which fixes the
    // order of the two.
    ASSERT_TRUE(Settle());
    globalData->UpdateProfileData({}, [&] { ++profileCancels; });
    ASSERT_TRUE(Settle());

    ASSERT_EQ(popups->Stack().size(), 1u);
    // The second text parameter is the status code. It reads 503, so the later failure has
    // rewritten the popup that the 500 opened.
    EXPECT_EQ(WebError()->contentTextParams.at(1), "503");
    // Closing the one popup runs the cancels of both callers, once each.
    popups->CloseTop(true);
    EXPECT_EQ(skillCancels, 1) << "the first caller keeps its own cancel";
    EXPECT_EQ(profileCancels, 1);
}

TEST_F(GlobalDataFixture, TeamAndSkillUploadsReachTheBackend) {
    LoadSeasons();
    bool loaded = false;
    globalData->UpdateProfileData([&](auto) { loaded = true; });
    ASSERT_TRUE(FramesUntil([&] { return loaded; }));

    auto& team = GlobalData::LocalUserProfile->team;
    // The braces copy both pointers before the vector is overwritten, so reading team on the right
    // is fine. The lineup c1, c2, c3 becomes c3, c1.
    team = {team[2], team[0]};
    GlobalData::UpdateTeamFromLocalLineup();
    TARN::DudAzezIkillsBlend blend;
    blend.blend = 0.25f;
    // A new blend already has its skill1 object, so setting the id is enough.
    blend.skill1->id = "s2";
    globalData->UpdateSkillsForCharacter("c2", blend);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(backend.TeamIds(), (std::vector<std::string>{"c3", "c1"}));
    EXPECT_EQ(backend.Character("c2")["skills"]["skill1"]["id"], "s2");
    EXPECT_EQ(popups->Top(), nullptr);

    // The same upload with a refused answer: team uploads have no callback here, so the popup is
    // the sign of failure.
    backend.FailNext("POST", "/team", ScriptedResponse::Status(400, "no"));
    GlobalData::UpdateTeamFromLocalLineup();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(WebError());
}

// ----- career statistics -----

TEST_F(GlobalDataFixture, FailedStatisticsSaveRetriedSendsEachMatchOnce) {
    backend.SetStatistics(nlohmann::json::parse(R"([{"playerId":"c1","gamesWin":2,"goals":5}])"));
    bool fetched = false;
    globalData->GetDudAzeziStats([&](const auto&) { fetched = true; });
    // The totals must be loaded first, since the match results below are added to the local list.
    ASSERT_TRUE(FramesUntil([&] { return fetched; }));

    auto match = [](const char* id, float goals) {
        auto s = std::make_shared<TARN::IndividualStatistic>();
        s->playerId = id;
        s->gamesWin = 1;
        s->goals = goals;
        return s;
    };
    backend.FailNext("PUT", "/characters/statistics", ScriptedResponse::Drop());
    // c1 goes from 5 goals to 5 + 3 = 8 and from 2 wins to 3, while c9 is new and gets its own
    // entry.
    globalData->UpdateDudAzeziStats({match("c1", 3), match("c9", 1)});
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WebError());
    // The retry must send the totals already added up. Adding the match again would give c1 11
    // goals and 4 wins.
    WebError()->OnRetryButtonClicked();
    ASSERT_TRUE(Settle());

    const auto saved = backend.Statistics();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]["playerId"], "c1");
    EXPECT_EQ(saved[0]["goals"], 8);
    EXPECT_EQ(saved[0]["gamesWin"], 3);
    EXPECT_EQ(saved[1]["playerId"], "c9");
    // The local list holds the same total as the backend, so the match was counted once on both
    // sides.
    EXPECT_EQ(globalData->FindCharacterStats("c1")->goals, 8);
}

TEST_F(GlobalDataFixture, StatisticsAnswerWithoutListKeepsTheLocalOne) {
    backend.SetStatistics(nlohmann::json::parse(R"([{"playerId":"c1","goals":5}])"));
    bool fetched = false;
    globalData->GetDudAzeziStats([&](const auto&) { fetched = true; });
    ASSERT_TRUE(FramesUntil([&] { return fetched; }));

    backend.SetStatistics(nullptr);
    // Starts at 0, so the 1 checked below shows both that the callback ran and that it got the
    // list kept from the first fetch.
    std::size_t seen = 0;
    globalData->GetDudAzeziStats([&](const auto& list) { seen = list.size(); });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(seen, 1u);

    backend.FailNext("GET", "/characters/statistics", ScriptedResponse::Status(500));
    bool called = false;
    globalData->GetDudAzeziStats([&](const auto&) { called = true; });
    ASSERT_TRUE(Settle());
    // A failed request, unlike an answer without a list, doesn't call back at all, and no popup is
    // shown.
    EXPECT_FALSE(called);
    EXPECT_EQ(popups->Top(), nullptr);
}

// ----- battle pass -----

TEST_F(GlobalDataFixture, BattlePassWithoutIdKeepsTheOldIdAndCallsBackEmpty) {
    GlobalData::BattlePassId = "old";
    bool called = false;
    // Any non-null pointer will do as a start value: the null checked below must then have come
    // from the callback.
    const void* received = this;
    globalData->UpdateBattlePassData([&](const auto* result) {
        called = true;
        received = result;
    });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(called);
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(GlobalData::BattlePassId, "old");
    EXPECT_EQ(CountLog(Engine::LogType::Info, "<color=yellow>Battle Pass is not available</color>"), 1u);
}

TEST_F(GlobalDataFixture, BattlePassIdStartsTheBattlePassWhichStoresItsData) {
    backend.SetBattlePassId("bp-1");
    backend.SetBattlePassData(nlohmann::json::parse(R"({"id":"u-bp","battlepassId":"bp-1","name":"Season Pass"})"));
    std::string calledWith;
    // The dash marks a call without data, which an empty string could not tell apart from no call.
    globalData->UpdateBattlePassData([&](const auto* result) { calledWith = result && result->data ? result->data->id : "-"; });
    // Waits for both steps: the request for the pass id and the load of the pass that it starts.
    ASSERT_TRUE(Settle());

    // The callback gets the pass id "bp-1", not the "u-bp" id of the user's own pass record.
    EXPECT_EQ(calledWith, "bp-1");
    EXPECT_EQ(GlobalData::BattlePassId, "bp-1");
    ASSERT_TRUE(GlobalData::BattlePass);
    EXPECT_EQ(GlobalData::BattlePass->name, "Season Pass");
}

TEST_F(GlobalDataFixture, BattlePassFailureShowsThePopupAndHandsTheFailureOn) {
    GlobalData::UserIsGuest = true;  // a guest never loads the pass itself
    backend.FailNext("GET", "/battlepass", ScriptedResponse::Status(500));
    bool sawError = false;
    // A failure arrives as a result with an error, whereas a missing pass arrives as null, so
    // callers can tell the two apart.
    globalData->UpdateBattlePassData([&](const auto* result) { sawError = result && result->HasError(); });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(sawError);
    EXPECT_TRUE(WebError());
}

TEST_F(GlobalDataFixture, AGuestGetsThePassIdButNeverLoadsThePass) {
    GlobalData::UserIsGuest = true;
    backend.SetBattlePassId("bp-1");
    bool called = false;
    globalData->UpdateBattlePassData([&](const auto*) { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(called);
    EXPECT_EQ(GlobalData::BattlePassId, "bp-1");
    EXPECT_FALSE(GlobalData::BattlePass);
    EXPECT_EQ(backend.CountTo("/battlepass/bp-1/user"), 0u);
}

TEST_F(GlobalDataFixture, ReloadingThePassFirstUploadsTheMissionProgress) {
    backend.SetBattlePassId("bp-1");
    // One daily mission with score 3 and one one-off mission with score 1; the second has no
    // isActive field and is uploaded all the same.
    backend.SetBattlePassData(nlohmann::json::parse(R"({"id":"u-bp",
        "dailyMissions":{"missions":[{"id":"m1","currentScore":3,"isActive":true}]},
        "oneOffMissions":{"missions":[{"id":"m2","currentScore":1}]}})"));
    globalData->UpdateBattlePassData({});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(backend.CountTo("/battlepass/bp-1/mission"), 0u) << "nothing counted before the first load";

    // By now the first load has stored the missions, so this call has progress to upload.
    globalData->UpdateBattlePassData({});
    ASSERT_TRUE(Settle());
    const auto uploads = backend.RequestsTo("/battlepass/bp-1/mission");
    // Both missions travel in a single request.
    ASSERT_EQ(uploads.size(), 1u);
    const auto body = nlohmann::json::parse(uploads[0].body);
    // The mission's group name becomes its missionType, and isActive is left out of the upload.
    EXPECT_EQ(body["missions"][0], nlohmann::json::parse(R"({"missionId":"m1","missionType":"dailyMissions","currentScore":3})"));
    EXPECT_EQ(body["missions"][1]["missionType"], "oneOffMissions");
    // One load for each of the two refreshes, so the upload does not replace the second load.
    EXPECT_EQ(backend.CountTo("/battlepass/bp-1/user"), 2u);
}
