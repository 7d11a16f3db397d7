// The live client's wire protocol: every operation's verb, target and body
// as a real server received them, and which requests carry the token.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/TARNGameAPI.h"
#include "data/backend/api/TARNGameAPIPaths.h"
#include "data/backend/api/transport/WebRequestTransport.h"
#include "data/backend/api/transport/WebRequestTransportAuth.h"
#include "tests/data/api/ApiFixture.h"

namespace {

using namespace TARN;
using namespace TARN::API;
using Transport::TARNWebResult;
using TestSupport::ScriptedResponse;

class TARNGameAPITest : public ApiFixture {
protected:
    void SetUp() override {
        ApiFixture::SetUp();
        // Every answer is an empty 200: only what was sent matters here.
        server.SetFallback([](const TestSupport::RecordedRequest&) { return ScriptedResponse::Ok(""); });
        auto settings = std::make_shared<BackendSettings>();
        settings->environmentListUrl = server.Url("/config.json");
        settings->modelConfigDevUrl = server.Url("/dev/model-configs.json");
        settings->modelConfigStagingUrl = server.Url("/staging/model-configs.json");
        settings->modelConfigProdUrl = server.Url("/prod/model-configs.json");
        auto auth = std::make_shared<Transport::WebRequestTransportAuth>();
        auth->SetHeader("Content-Type", "application/json");
        api = std::make_shared<TARNGameAPI>(std::make_shared<TARNGameAPIPaths>(server.Url("/v1"), settings), auth,
                                            std::make_shared<Transport::WebRequestTransport>());
        api->SetAuthToken("tok");
    }
    void TearDown() override {
        TARNGameAPIPaths::SetTargetEnvironmentSource({});
        ApiFixture::TearDown();
    }

    std::shared_ptr<TARNGameAPI> api;
};

std::shared_ptr<CharacterData> Character(const std::string& id, const std::string& skill) {
    auto character = std::make_shared<CharacterData>();
    character->id = id;
    character->skills->blend = 0.25f;
    character->skills->skill1->id = skill;
    character->skills->skill1->level = 2;
    character->skills->skill2->id = "pass";
    character->skills->skill2->level = 1;
    return character;
}

// The body of one line-up entry, as the backend reads it.
std::string Input(const std::string& id, const std::string& skill) {
    return R"({"id":")" + id + R"(","skills":{"blend":0.25,"skill1":{"levelVersion":0,"id":")" + skill +
           R"(","level":2},"skill2":{"levelVersion":0,"id":"pass","level":1}}})";
}

struct Operation {
    const char* name;
    std::function<void(ITARNGameAPI&)> call;
    const char* method;
    std::string target;  // path and query after the server's address
    std::string body;
    bool toBackend = true;  // carries the token and the JSON content type
};

TEST_F(TARNGameAPITest, EveryOperationOnTheWire) {
    const CharacterList lineUp = {Character("c1", "shot"), Character("c2", "tackle"), Character("c3", "dash"),
                                  Character("c4", "wall")};
    auto mission = std::make_shared<BattlePass::MissionObject>();
    mission->missionId = "m1";
    mission->missionType = "dailyMissions";
    mission->currentScore = 3;
    auto pageKey = std::make_shared<PaginationKey>();
    pageKey->hk = "h1";
    pageKey->sk = "s1";

    const std::vector<Operation> table = {
        {"GetConfig", [](auto& a) { a.GetConfig({}); }, "GET", "/config.json", "", false},
        {"GetModelConfig", [](auto& a) { a.GetModelConfig({}); }, "GET", "/dev/model-configs.json", "", false},
        {"LoginGuest", [](auto& a) { a.LoginGuest("dev-1", "s3cr3t", {}); }, "POST", "/v1/authentication/guest-login",
         R"({"deviceId":"dev-1","secretHash":"s3cr3t"})"},
        {"GetCharacterInventory", [](auto& a) { a.GetCharacterInventory("c1", {}); }, "GET", "/v1/characters/c1", ""},
        {"GetAvailableInventory", [](auto& a) { a.GetAvailableInventory({}); }, "GET", "/v1/characters/inventory", ""},
        {"UpdateInventoryItemToCharacter", [](auto& a) { a.UpdateInventoryItemToCharacter("c1", "i9", {}); }, "PUT",
         "/v1/characters/inventory", R"({"characterId":"c1","inventoryId":"i9"})"},
        {"GetCharacterRecentMatches", [](auto& a) { a.GetCharacterRecentMatches("c1", {}); }, "GET",
         "/v1/history/character/c1", ""},
        {"GetCharactersStats", [](auto& a) { a.GetCharactersStats({}); }, "GET", "/v1/characters/statistics", ""},
        {"SaveCharactersStats", [](auto& a) { a.SaveCharactersStats({}, {}); }, "PUT", "/v1/characters/statistics",
         R"({"id":null,"individualStatistics":[]})"},
        {"GetCharacterNickname", [](auto& a) { a.GetCharacterNickname("c1", {}); }, "GET",
         "/v1/users/character/c1/nickname", ""},
        {"UpdateCharacterNickname",
         [](auto& a) {
             CharacterNicknameResult name;
             name.userId = "u1";
             name.characterId = "c1";
             name.prefix = "Swift";
             name.suffix = "Fox";
             name.number = 7;
             a.UpdateCharacterNickname(name, {});
         },
         "POST", "/v1/users/character/c1/nickname", R"({"prefix":"Swift","suffix":"Fox","number":7})"},
        {"ClaimDailyCoins", [](auto& a) { a.ClaimDailyCoins({}); }, "POST", "/v1/coins/daily-claim", ""},
        {"GetLastRewardClaimed", [](auto& a) { a.GetLastRewardClaimed({}); }, "GET", "/v1/coins/lastClaim", ""},
        {"ListAssetBundles", [](auto& a) { a.ListAssetBundles("base", "linux", {}); }, "GET",
         "/v1/config/asset-bundles/base/linux", ""},
        {"GetNews", [](auto& a) { a.GetNews(NewsLanguage::English, {}); }, "GET", "/v1/news?language=en", ""},
        {"GetUserProfile", [](auto& a) { a.GetUserProfile("season-1", {}); }, "GET", "/v1/profile/season-1", ""},
        {"GetUserProfile without season", [](auto& a) { a.GetUserProfile("", {}); }, "GET", "/v1/profile/", ""},
        {"UpdateTeam", [&](auto& a) { a.UpdateTeam({lineUp[0], lineUp[1]}, {}); }, "POST", "/v1/team",
         R"({"team":["c1","c2"]})"},
        {"GetUserBattlePassId", [](auto& a) { a.GetUserBattlePassId({}); }, "GET", "/v1/battlepass", ""},
        {"GetUserBattlePassData", [](auto& a) { a.GetUserBattlePassData("bp1", {}); }, "GET", "/v1/battlepass/bp1/user",
         ""},
        {"GeRefreshMission", [](auto& a) { a.GeRefreshMission("bp1", "m1", {}); }, "POST",
         "/v1/battlepass/bp1/mission/refresh", R"({"missionId":"m1"})"},
        {"GeRefreshMission without mission", [](auto& a) { a.GeRefreshMission("bp1", "", {}); }, "POST",
         "/v1/battlepass/bp1/mission/refresh", R"({"missionId":""})"},
        {"UpdateMissionProgress", [&](auto& a) { a.UpdateMissionProgress("bp1", {mission}, {}); }, "POST",
         "/v1/battlepass/bp1/mission",
         R"({"missions":[{"missionId":"m1","missionType":"dailyMissions","currentScore":3}]})"},
        {"ClaimBattlePassReward", [](auto& a) { a.ClaimBattlePassReward("bp1", "r1", {}); }, "POST",
         "/v1/battlepass/bp1/claim/battlepass", R"({"rewardId":"r1"})"},
        {"ClaimMission", [&](auto& a) { a.ClaimMission("bp1", *mission, {}); }, "POST",
         "/v1/battlepass/bp1/claim/mission", R"({"missionId":"m1","missionType":"dailyMissions"})"},
        {"GetSeasonalMatchHistory", [](auto& a) { a.GetSeasonalMatchHistory({}); }, "GET", "/v1/history/seasonal", ""},
        {"GetSeasonalMatchHistory next page", [&](auto& a) { a.GetSeasonalMatchHistory({}, pageKey); }, "GET",
         "/v1/history/seasonal?offsetKey=hk:h1,sk:s1", ""},
        {"GetGlobalMatchHistory", [](auto& a) { a.GetGlobalMatchHistory({}); }, "GET", "/v1/history/global", ""},
        {"GetGlobalMatchHistory next page", [&](auto& a) { a.GetGlobalMatchHistory({}, pageKey); }, "GET",
         "/v1/history/global?offsetKey=hk:h1,sk:s1", ""},
        {"ListSkills", [](auto& a) { a.ListSkills({}); }, "GET", "/v1/skills", ""},
        {"UnlockSkillForCharacter",
         [](auto& a) {
             UnlockSkillInput unlock;
             unlock.characterId = "c1";
             unlock.skillId = "shot";
             unlock.skillLevel = 2;
             a.UnlockSkillForCharacter(unlock, {});
         },
         "POST", "/v1/skills/unlock", R"({"characterId":"c1","skillId":"shot","skillLevel":2})"},
        {"EquipSkillForCharacter", [&](auto& a) { a.EquipSkillForCharacter("c1", *lineUp[0]->skills, {}); }, "PUT",
         "/v1/skills/c1",
         R"({"blend":0.25,"skill1":{"levelVersion":0,"id":"shot","level":2},"skill2":{"levelVersion":0,"id":"pass","level":1}})"},
        {"RequestTournamentMatch", [](auto& a) { a.RequestTournamentMatch("season-1", {}); }, "POST",
         "/v1/tournaments/season-1", "{\n  \"seasonId\": \"season-1\"\n}"},
        {"RequestTournamentMatch against a friend", [](auto& a) { a.RequestTournamentMatch("season-1", "u2", {}); },
         "POST", "/v1/tournaments/season-1", "{\n  \"seasonId\": \"season-1\",\n  \"opponent\": \"u2\"\n}"},
        {"GetLeaderboard", [](auto& a) { a.GetLeaderboard("season-1", {}); }, "GET",
         "/v1/tournaments/leaderboards/season-1", ""},
        {"StartTournamentEvent", [&](auto& a) { a.StartTournamentEvent("season-1", "match-1", lineUp, {}); }, "PUT",
         "/v1/tournaments/season-1/match-1",
         R"({"seasonId":"season-1","event":"START","subs":[)" + Input("c1", "shot") + "," + Input("c2", "tackle") +
             "," + Input("c3", "dash") + "," + Input("c4", "wall") + R"(],"team":[)" + Input("c1", "shot") + "," +
             Input("c2", "tackle") + "," + Input("c3", "dash") + "," + Input("c4", "wall") + "]}"},
        {"StartTournamentEvent with an empty slot", [&](auto& a) {
             a.StartTournamentEvent("season-1", "match-1", {lineUp[0], nullptr}, {});
         },
         "PUT", "/v1/tournaments/season-1/match-1",
         R"({"seasonId":"season-1","event":"START","subs":[)" + Input("c1", "shot") + R"(,null],"team":[)" +
             Input("c1", "shot") + ",null]}"},
        {"PurchaseCharacter", [](auto& a) { a.PurchaseCharacter({}); }, "POST", "/v1/store/character", ""},
        {"PurchaseCharacterPack", [](auto& a) { a.PurchaseCharacterPack({}); }, "POST", "/v1/store/character-pack", ""},
        {"PurchaseCommonMysteryBox", [](auto& a) { a.PurchaseCommonMysteryBox({}); }, "POST", "/v1/store/common-box",
         ""},
        {"PurchaseMythicMysteryBox", [](auto& a) { a.PurchaseMythicMysteryBox({}); }, "POST", "/v1/store/mythic-box",
         ""},
        {"UnlockArena", [](auto& a) { a.UnlockArena("Arena_02", {}); }, "POST", "/v1/store/arena",
         R"({"arena":"Arena_02"})"},
        {"EndTournamentEvent",
         [](auto& a) {
             TARNStatisticsResult statistics;
             statistics.statistics = std::make_shared<Statistics>();
             a.EndTournamentEvent("season-1", "match-1", 3, 1, statistics, {});
         },
         "PUT", "/v1/tournaments/season-1/match-1",
         R"({"seasonId":"season-1","event":"END","goals":3,"opponentGoals":1,"statistics":{"owner":null,"opponent":null,"showTeamStatsFirst":true}})"},
        {"AbortTournamentEvent", [](auto& a) { a.AbortTournamentEvent("season-1", "match-1", {}); }, "PUT",
         "/v1/tournaments/season-1/match-1", R"({"seasonId":"season-1","event":"ABORT"})"},
        {"UserSearch", [](auto& a) { a.UserSearch("ab", 10, {}); }, "GET", "/v1/users/search?username=ab&maxLimit=10",
         ""},
        {"ClaimSeasonRewards", [](auto& a) { a.ClaimSeasonRewards("season-1", {}); }, "POST",
         "/v1/seasons/claim/season-1", ""},
        {"GetUnclaimedSeasons", [](auto& a) { a.GetUnclaimedSeasons({}); }, "GET", "/v1/seasons/claim", ""},
        {"GetSeasons", [](auto& a) { a.GetSeasons({}); }, "GET", "/v1/seasons", ""},
        {"FinishTutorial", [](auto& a) { a.FinishTutorial("u1", {}); }, "PUT", "/v1/ftue/completed", R"({"id":"u1"})"},
        // Ids are one path segment each, whatever they hold.
        {"id with reserved characters", [](auto& a) { a.GetCharacterInventory("a/b?c#d", {}); }, "GET",
         "/v1/characters/a%2Fb%3Fc%23d", ""},
        {"paging key with reserved characters", [](auto& a) {
             auto key = std::make_shared<PaginationKey>();
             key->hk = "USER#1";
             key->sk = "2024&x";
             a.GetGlobalMatchHistory({}, key);
         },
         "GET", "/v1/history/global?offsetKey=hk:USER%231,sk:2024%26x", ""},
    };

    for (const Operation& op : table) {
        SCOPED_TRACE(op.name);
        server.ClearRequests();
        op.call(*api);
        ASSERT_TRUE(FramesUntilIdle());
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& request = requests.front();
        EXPECT_EQ(request.method, op.method);
        EXPECT_EQ(request.target, op.target);
        EXPECT_EQ(request.body, op.body);
        if (op.toBackend) {
            EXPECT_EQ(request.Header("Authorization"), "Bearer tok");
            EXPECT_EQ(request.Header("Content-Type"), "application/json");
        } else {
            // The other hosts get no headers of ours at all.
            EXPECT_FALSE(request.HasHeader("Authorization"));
            EXPECT_FALSE(request.HasHeader("Content-Type"));
        }
    }
}

// What the callers receive: typed records for typed operations, the plain
// outcome for the three that answer nothing worth reading.
TEST_F(TARNGameAPITest, CallbacksReceiveTheirRecords) {
    server.Script("GET", "/v1/skills", {ScriptedResponse::Ok(R"([{"id":"shot"},{"id":"pass"}])")});
    server.Script("POST", "/v1/seasons/claim/s1", {ScriptedResponse::Ok(R"({"anything":1})")});
    std::shared_ptr<SkillList> skills;
    std::string plainText;
    api->ListSkills([&](const TARNWebResult<SkillList>& r) { skills = r.data; });
    api->ClaimSeasonRewards("s1", [&](const TARNWebResult<>& r) { plainText = r.responseText; });
    ASSERT_TRUE(FramesUntilIdle());
    ASSERT_TRUE(skills);
    ASSERT_EQ(skills->size(), 2u);
    EXPECT_EQ((*skills)[1]->id, "pass");
    EXPECT_EQ(plainText, R"({"anything":1})");
}

// The guest login's secret must never reach a log line or the error popup.
TEST_F(TARNGameAPITest, GuestLoginSecretIsMasked) {
    server.Script("POST", "/v1/authentication/guest-login", {ScriptedResponse::Status(500, "no")});
    TARNWebResult<GuestLoginResult> received;
    api->LoginGuest("dev-1", "s3cr3t", [&](const TARNWebResult<GuestLoginResult>& r) { received = r; });
    ASSERT_TRUE(FramesUntilIdle());
    ASSERT_TRUE(received.HasError());
    EXPECT_EQ(received.webResult.requestPacket, R"({"deviceId":"dev-1","secretHash":"s3cr3t"})");
    EXPECT_EQ(received.webResult.MaskedRequestPacket(), R"({"deviceId":"dev-1","secretHash":"***"})");
    EXPECT_EQ(CountLogAnywhere("s3cr3t"), 0u);
}

TEST(MaskSecretsInBodyTest, Cases) {
    struct Case {
        const char* body;
        const char* masked;
    };
    const Case cases[] = {
        {"", ""},
        {R"({"deviceId":"d"})", R"({"deviceId":"d"})"},
        {R"({"secretHash":"x","n":{"secretHash":"y"},"l":[{"secretHash":1}]})",
         R"({"secretHash":"***","n":{"secretHash":"***"},"l":[{"secretHash":"***"}]})"},
        {"not json", "not json"},
        {"secretHash=abc", "<request body withheld>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Transport::MaskSecretsInBody(c.body), c.masked) << c.body;
}

// The model configuration's address follows the chosen environment's key,
// compared exactly; any other key takes the "DEV" address.
TEST(TARNGameAPIPathsTest, ModelConfigurationByEnvironment) {
    auto settings = std::make_shared<BackendSettings>();
    settings->modelConfigDevUrl = "dev";
    settings->modelConfigStagingUrl = "staging";
    settings->modelConfigProdUrl = "prod";
    TARNGameAPIPaths paths("https://api", settings);
    const std::pair<const char*, const char*> cases[] = {
        {"DEV", "dev"}, {"STAGING", "staging"}, {"PROD", "prod"}, {"prod", "dev"}, {"SUBMISSION", "dev"}, {"", "dev"},
    };
    for (const auto& [key, url] : cases) {
        const std::string k = key;
        TARNGameAPIPaths::SetTargetEnvironmentSource([k] { return k; });
        EXPECT_EQ(paths.GetModelConfigPath(), url) << key;
    }
    TARNGameAPIPaths::SetTargetEnvironmentSource({});
    EXPECT_EQ(paths.GetModelConfigPath(), "dev");
}

}  // namespace
