// The state rules of GlobalData that need no backend.
#include <chrono>
#include <stdexcept>

#include "tests/data/global/GlobalDataFixture.h"

using TARN::GlobalData;

namespace {

// The username is built from the id, "c" giving "name-c", so a test can check that a saved entry
// keeps more than its id.
std::shared_ptr<TARN::UserProfileBaseResult> Opponent(const std::string& id) {
    auto p = std::make_shared<TARN::UserProfileBaseResult>();
    p->id = id;
    p->username = "name-" + id;
    p->country = "URU";
    return p;
}

// Lists the ids from front to back; the newest challenge is at the back.
std::vector<std::string> QueueIds() {
    std::vector<std::string> ids;
    for (const auto& entry : GlobalData::PreviousChallenges) ids.push_back(entry.id);
    return ids;
}

// Start and end are in seconds and may both be absent, which gives a season without dates. The
// lead time is in days: 2 means the season is announced 48 hours before its start.
std::shared_ptr<TARN::SeasonData> Season(std::string id, std::optional<std::int64_t> start,
                                         std::optional<std::int64_t> end, int leadDays = 0) {
    auto s = std::make_shared<TARN::SeasonData>();
    s->seasonId = std::move(id);
    s->startDate = start;
    s->endDate = end;
    s->leadTime = leadDays;
    return s;
}

}  // namespace

class GlobalDataState : public GlobalDataFixture {
protected:
    // The base set-up runs first, then a fresh local profile is put in place. Its id "me" becomes
    // the prefix of the preferences key under which the challenges are saved.
    void SetUp() override {
        GlobalDataFixture::SetUp();
        GlobalData::LocalUserProfile = std::make_shared<TARN::UserProfileResult>();
        GlobalData::LocalUserProfile->id = "me";
    }
};

TEST_F(GlobalDataState, PreviousChallengesKeepTheFiveNewestWithoutDuplicates) {
    // Six opponents go into a queue that holds five, so the oldest, "a", drops out at the front.
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) globalData->RecordPreviousChallenge(*Opponent(id));
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"b", "c", "d", "e", "f"}));

    // An opponent already in the queue moves to the back instead of being added again, so the
    // length stays five and nobody else is pushed out.
    globalData->RecordPreviousChallenge(*Opponent("c"));
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"b", "d", "e", "f", "c"}));

    // What was written under the user's key reads back the same.
    GlobalData::PreviousChallenges.clear();
    // The queue has just been emptied, so the entries that follow can only come from the
    // preferences. The order matters as much as the content, because it decides who drops out
    // next.
    GlobalData::ReadSavedPreviousChallenges();
    EXPECT_EQ(QueueIds(), (std::vector<std::string>{"b", "d", "e", "f", "c"}));
    EXPECT_EQ(GlobalData::PreviousChallenges.back().username, "name-c");
    EXPECT_TRUE(preferences->HasKey("me_previous_challenges"));
}

TEST_F(GlobalDataState, UnreadableSavedChallengesLogAnErrorAndLeaveAnEmptyQueue) {
    // A valid entry is recorded first so that the queue is not empty beforehand. Finding it empty
    // later shows that a failed read clears it and does not leave the previous entries standing.
    globalData->RecordPreviousChallenge(*Opponent("a"));
    preferences->SetString("me_previous_challenges", "{not json");
    GlobalData::ReadSavedPreviousChallenges();
    EXPECT_TRUE(GlobalData::PreviousChallenges.empty());
    EXPECT_GE(CountLog(Engine::LogType::Error, ""), 1u);
}

TEST_F(GlobalDataState, SeasonListsByDate) {
    // The time is passed in as a fixed number of seconds, so the results do not depend on the
    // clock.
    constexpr std::int64_t now = 1'700'000'000, h = 3600;
    GlobalData::CurrentSeasonsData = std::make_shared<TARN::SeasonsResult>();
    GlobalData::CurrentSeasonsData->seasons = {
        Season("global", std::nullopt, std::nullopt),
        Season("active-late", now - h, now + h),
        Season("active-early", now - 5 * h, now),  // ends this second: still active
        Season("over", now - 5 * h, now - 1),
        Season("announced", now + 36 * h, now + 90 * h, 2),  // lead start 12 h ago
        Season("soon", now + 10 * h, now + 20 * h, 0),       // not announced yet
        Season("announced-earlier", now + 2 * h, now + 9 * h, 1),
    };
    auto ids = [](const auto& seasons) {
        std::vector<std::string> out;
        for (const auto& s : seasons) out.push_back(s->seasonId);
        return out;
    };
    // The input has the later season first, so this order shows that the list is sorted. The end
    // second itself still counts as active: an end at now is kept, one at now - 1 is not. The
    // season without dates is in neither list.
    EXPECT_EQ(ids(globalData->GetActiveSeasons(now)), (std::vector<std::string>{"active-early", "active-late"}));
    // A season is upcoming once its start minus its lead time has passed. "announced" gives 36 h -
    // 48 h = -12 h and "announced-earlier" 2 h - 24 h = -22 h, so both are listed, by start.
    // "soon" has no lead and stays at +10 h, so it is left out.
    EXPECT_EQ(ids(globalData->GetUpcomingSeasons(now)), (std::vector<std::string>{"announced-earlier", "announced"}));
}

TEST_F(GlobalDataState, TournamentRecordCarriesItsOpponent) {
    auto record = std::make_shared<TARN::TournamentResult>();
    record->opponent = Opponent("rival");
    // Setting the record also sets the current opponent to the same object, and a null record
    // clears it, so the two cannot drift apart through this call.
    GlobalData::SetCurrentTournamentData(record);
    EXPECT_EQ(GlobalData::CurrentOpponentProfile, record->opponent);
    GlobalData::SetCurrentTournamentData(nullptr);
    EXPECT_FALSE(GlobalData::CurrentOpponentProfile);
}

TEST_F(GlobalDataState, ConsistencyChecksNameTheCharacter) {
    // Switched on before both validation calls below, since each of them is expected to throw.
    GlobalData::ValidateProfileData = true;
    auto& profile = *GlobalData::LocalUserProfile;
    profile.characters = {TARN::CharacterData::CreateDefault("c1")};
    // The first team member is the same object as in the character list and passes; only "stray"
    // has no counterpart there, so the message names it.
    profile.team = {profile.characters[0], TARN::CharacterData::CreateDefault("stray")};
    try {
        GlobalData::ValidateLocalProfile();
        // FAIL returns from the test body, so without a throw the second half does not run.
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "stray (found in Local Team) is not included in the Profiles Character list.");
    }

    auto record = std::make_shared<TARN::TournamentResult>();
    record->opponent = Opponent("rival");
    // The opponent has "c1" in the team but nothing in its own character list. That the local
    // player owns "c1" does not help: each profile is checked against its own list.
    record->opponent->team = {profile.characters[0]};
    EXPECT_THROW(GlobalData::SetCurrentTournamentData(record), std::runtime_error);
}

TEST_F(GlobalDataState, TrainingGivesEachSideFourAgents) {
    // Three ids cannot fill two teams of four, so the call is refused with an exception.
    EXPECT_THROW(GlobalData::SetTraining({"m1", "m2", "m3"}), std::invalid_argument);

    // The first four ids go to the user and the last four to the opponent. Agents are numbered
    // from "1" across both sides, so the opponent's fourth agent is "8" and carries "m8".
    GlobalData::SetTraining({"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"});
    // The references are bound after the call, because a reference taken earlier would not follow
    // a profile pointer that the call replaces.
    const auto& user = *GlobalData::LocalUserProfile;
    const auto& opponent = *GlobalData::CurrentOpponentProfile;
    EXPECT_EQ(user.username, "Training");
    EXPECT_EQ(opponent.username, "TrainingTeam");
    ASSERT_EQ(user.team.size(), 4u);
    ASSERT_EQ(opponent.team.size(), 4u);
    EXPECT_EQ(user.team[0]->id, "1");
    EXPECT_EQ(opponent.team[3]->id, "8");
    EXPECT_EQ(opponent.team[3]->skills->skill2->id, "m8");
    EXPECT_EQ(opponent.team[3]->skills->blend, 0.0f);
}

TEST_F(GlobalDataState, TestMatchProfiles) {
    // The match record takes its season id from this season, so it is set before the profiles are
    // overridden.
    globalData->globalSeason = Season("global", std::nullopt, std::nullopt);
    const GlobalData::CharacterList a = {TARN::CharacterData::CreateDefault("A1")};
    const GlobalData::CharacterList b = {TARN::CharacterData::CreateDefault("B1")};

    // Replaces both profiles and creates the tournament record in one step. The record points at
    // the same opponent object as the current opponent, so readers of either see one profile.
    globalData->OverrideProfiles(a, b, "", "Rivals");
    const auto& user = *GlobalData::LocalUserProfile;
    EXPECT_EQ(user.id, "Team A");
    EXPECT_EQ(user.unlockedArenas, (std::vector<std::string>{"Arena_05"}));
    EXPECT_NE(&user.team, &user.characters);
    // The elements compare by pointer, so the profile must hold the very characters that were
    // passed in, not copies.
    EXPECT_EQ(user.characters, a);
    EXPECT_EQ(GlobalData::CurrentOpponentProfile->username, "Rivals");
    const auto& record = *GlobalData::CurrentTournamentData();
    EXPECT_EQ(record.id, "test_opponent");
    EXPECT_EQ(record.seasonId, "global");
    EXPECT_EQ(record.opponent, GlobalData::CurrentOpponentProfile);
}

TEST_F(GlobalDataState, NewsTimeStampRoundTripsAndFallsBackToNow) {
    using namespace std::chrono;
    // Taken before the first read, so a fallback to the current time can only be equal or later.
    const auto before = system_clock::now();
    EXPECT_GE(GlobalData::NewsReadTimeStamp(), before) << "never read: now";

    // Thirty hours back, so that the fallback to now cannot pass for the stored value. It is cut
    // to whole seconds because the comparison below is made at that precision.
    const auto stamp = time_point_cast<seconds>(before - hours(30));
    GlobalData::SetNewsReadTimeStamp(stamp);
    EXPECT_EQ(time_point_cast<seconds>(GlobalData::NewsReadTimeStamp()), stamp);

    // Text that cannot be parsed is treated like a missing stamp: the answer is the current time,
    // and one warning quotes the text.
    preferences->SetString(GlobalData::NEWS_READ_TIMESTAMP_KEY, "yesterday-ish");
    EXPECT_GE(GlobalData::NewsReadTimeStamp(), before);
    EXPECT_EQ(CountLog(Engine::LogType::Warning, "Failed to parse saved NEWS_READ_TIMESTAMP: yesterday-ish"), 1u);
}

TEST_F(GlobalDataState, SkillQueries) {
    auto skill = std::make_shared<TARN::SkillResult>();
    skill->id = "s1";
    skill->displayName = "Striker";
    GlobalData::Skills = {skill};
    // The owned skill shares the id "s1" with the catalogue entry but is another object.
    // GetModelInfo searches the catalogue, GetModelWithId the skills unlocked by the profile's
    // characters.
    auto owned = std::make_shared<TARN::DudAzezIkill>();
    owned->id = "s1";
    auto character = TARN::CharacterData::CreateDefault("c1");
    character->unlockedSkills = {owned};
    GlobalData::LocalUserProfile->characters = {character, TARN::CharacterData::CreateDefault("c2")};

    EXPECT_EQ(GlobalData::GetModelInfo("s1"), skill);
    // An unknown id is no error: the lookup gives null and the name comes back empty.
    EXPECT_EQ(GlobalData::GetModelInfo("nope"), nullptr);
    EXPECT_EQ(GlobalData::GetSkillName("nope"), "");
    EXPECT_EQ(GlobalData::GetModelWithId("s1"), owned);
    EXPECT_EQ(GlobalData::InventoryModels().size(), 1u);

    auto config = std::make_shared<TARN::ModelConfig>();
    config->powerMult = 2.0f;
    GlobalData::SetModelConfigs({{"s1", config}});
    EXPECT_EQ(GlobalData::GetModelConfig("s1").powerMult, 2.0f);
    // An id without a config gets a multiplier of 1, so a caller can multiply by it without
    // checking whether a config exists.
    EXPECT_EQ(GlobalData::GetModelConfig("nope").powerMult, 1.0f);
}

TEST(GlobalDataService, ComesFromItsTemplateAndSignalsInitialised) {
    // A content folder already set in the environment wins. Otherwise it is found from this source
    // file by going up four levels: global, data, tests, then the root that holds "content".
    if (!std::getenv("TARN_CONTENT_DIR")) {
        const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
        setenv("TARN_CONTENT_DIR", (root / "content").c_str(), 1);
    }
    // The service keeps its state in static members, which outlive a single test, so they are
    // reset before the application starts.
    GlobalData::ResetClassState();
    Engine::ApplicationSettings settings;
    settings.firstScene = -1;
    Engine::Application app(settings);
    app.Startup();
    // The service's object must end up in a loaded scene, so one is created and made active before
    // the service is first asked for.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
    int initialised = 0;
    // Registered before the first Instance call, because that call creates the service and raises
    // the signal on the way.
    GlobalData::onInitialized.AddOneTimeCallback([&] { ++initialised; });

    GlobalData* service = GlobalData::Instance();
    ASSERT_TRUE(service);
    EXPECT_EQ(GlobalData::Instance(), service);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(service->GetGameObject()->IsInLoadedScene());
}
