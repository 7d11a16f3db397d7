// Request bodies and records written by the client: compact JSON, members in
// table order, enumerations as numbers, absent values as null.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/backend/api/models/CharacterItem.h"
#include "data/backend/api/models/DailyCoinsResult.h"
#include "data/backend/api/models/DudAzezIkill.h"
#include "data/backend/api/models/IndividualStatistic.h"
#include "data/backend/api/models/Statistics.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UnlockSkillInput.h"
#include "data/backend/api/models/battlepass/MissionObject.h"
#include "data/backend/json/JsonRecord.h"
#include "tests/data/Fixture.h"

namespace TARN {
namespace {

// Records are filled by hand, written with Json::ToJson and compared with exact text, so a change
// in member order, spacing or number format fails a test. Skill sets the three members that the
// expected text shows for a skill. The last two tests go the other way as well: they read the
// written text back, once to show that it is still valid JSON and once to show that nothing
// checked is lost on the way.
std::shared_ptr<DudAzezIkill> Skill(const char* id, int level) {
    auto skill = std::make_shared<DudAzezIkill>();
    skill->levelVersion = 1;
    skill->id = id;
    skill->level = level;
    return skill;
}

TEST(RecordWriting, SkillBlendBodyIsCompactAndInMemberOrder) {
    DudAzezIkillsBlend blend;
    blend.blend = 0.35f;  // written by its shortest text, not as 0.3499999940395355
    blend.skill1 = Skill("skill-dribbler", 2);
    blend.skill2 = Skill("skill-wall", 4);
    EXPECT_EQ(Json::ToJson(blend),
              R"({"blend":0.35,"skill1":{"levelVersion":1,"id":"skill-dribbler","level":2},)"
              R"("skill2":{"levelVersion":1,"id":"skill-wall","level":4}})");

    // A null skill keeps its key in the body, so both skills are named whether or not they are
    // set.
    blend.skill2 = nullptr;
    EXPECT_EQ(Json::ToJson(blend),
              R"({"blend":0.35,"skill1":{"levelVersion":1,"id":"skill-dribbler","level":2},"skill2":null})");
}

TEST(RecordWriting, StatisticsSaveBodyCarriesNullId) {
    auto stat = std::make_shared<IndividualStatistic>();
    stat->gamesWin = 1;
    stat->playerId = "char-0001";
    stat->goals = 2.0f;
    stat->timeOnTeamField = 61.25f;
    stat->superShoots = -1.0f;
    // A strategy made from null is an object with a zero blend, so the body below carries that
    // object and not a null.
    stat->blendingStrategy = BlendingStrategy::From(nullptr);

    IndividualStatisticsResult body;
    // The list is optional and has to be created before anything is pushed; left out, it would be
    // written as null, as the id is.
    body.individualStatistics.emplace();
    body.individualStatistics->push_back(stat);
    // Floats keep a decimal point even when whole, 2.0, while the integer counts are written as 1
    // or 0.
    EXPECT_EQ(Json::ToJson(body),
              R"({"id":null,"individualStatistics":[{"gamesWin":1,"gamesLost":0,"gamesDrawn":0,)"
              R"("playerId":"char-0001","goals":2.0,"assists":0.0,"ballPossession":0.0,"dispossessed":0.0,)"
              R"("tacklesAmount":0.0,"totalPasses":0.0,"shotsOnTarget":0.0,"successfulPasses":0.0,)"
              R"("distanceCovered":0.0,"timeOnTeamField":61.25,"teleports":0.0,"scaleUps":0.0,)"
              R"("superShoots":-1.0,"blendingStrategy":{"blend":0.0,"skill1":null,"skill2":null}}]})");
}

TEST(RecordWriting, OtherBodiesAndRecords) {
    // The values are assigned by position, so reordering the members of the struct would change
    // both this line and the text that is sent.
    UnlockSkillInput unlock{"char-0001", "skill-wall", 3};
    EXPECT_EQ(Json::ToJson(unlock), R"({"characterId":"char-0001","skillId":"skill-wall","skillLevel":3})");

    BattlePass::MissionObject mission{"m-1", "weeklyMissions", 7};
    EXPECT_EQ(Json::ToJson(mission),
              R"({"missionId":"m-1","missionType":"weeklyMissions","currentScore":7})");

    // Enumerations as numbers.
    CharacterItem item;
    item.id = "i1";
    item.type = "Footwear_12";
    item.tier = RarityEnum::rare;
    item.slot = CharacterItemSlotEnum::FOOTWEAR;
    // Tier and slot go out as their enumerator numbers, here 2 and 3, so renumbering an
    // enumeration changes the body. The unset characterId is a plain string and becomes "" where
    // an absent optional becomes null.
    EXPECT_EQ(Json::ToJson(item),
              R"({"id":"i1","characterId":"","type":"Footwear_12","tier":2,"slot":3,"styleName":""})");

    // Absent optionals and records are null; date-times are ISO text in UTC.
    TournamentResult match;
    match.status = MatchStatusEnum::PENDING;
    // Reading single members from the JSON value avoids spelling out the whole match text.
    const auto written = Json::ToJsonValue(match);
    EXPECT_TRUE(written["goals"].is_null());
    EXPECT_TRUE(written["result"].is_null());
    EXPECT_TRUE(written["statistics"].is_null());
    EXPECT_EQ(written["status"], 5);

    DailyCoinsStatusResult status;
    // 1709280900 whole seconds give 08:15:00 on 1 March 2024, and the remaining 250 milliseconds
    // become ".250".
    status.claimedAt = Json::DateTime{std::chrono::milliseconds{1709280900250}};
    EXPECT_EQ(Json::ToJson(status), R"({"day":0,"claimedAt":"2024-03-01T08:15:00.250Z"})");
}

TEST(RecordWriting, ValuesJsonCannotHoldNeverBreakTheText) {
    TeamStatistics team;
    team.name = "Bad\xff\xfeName";  // not UTF-8
    team.possessionPercentage = std::numeric_limits<float>::quiet_NaN();
    team.timeOnTeamField = std::numeric_limits<float>::infinity();
    const std::string text = Json::ToJson(team);
    // The name only has to leave the text readable; what the two bad bytes turn into is not
    // checked here.
    const auto read = Json::FromJson<TeamStatistics>(text);
    ASSERT_TRUE(read.Ok()) << read.error << " in " << text;
    // JSON has no form for NaN or infinity, so both are written as null, and the read above shows
    // that null is accepted again for a float.
    EXPECT_NE(text.find(R"("possessionPercentage":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("timeOnTeamField":null)"), std::string::npos) << text;
}

TEST(RecordWriting, MatchStatisticsSurviveARoundTrip) {
    const auto match = Json::FromJson<TournamentResult>(Tests::ReadFixture("tournament.json"));
    ASSERT_TRUE(match.Ok()) << match.error;
    ASSERT_TRUE(match.data->statistics && match.data->statistics->statistics);
    const Statistics& original = *match.data->statistics->statistics;

    const std::string written = Json::ToJson(original);
    const auto again = Json::FromJson<Statistics>(written);
    ASSERT_TRUE(again.Ok()) << again.error;
    // Writing the copy must give the same text again, which compares the written members in one
    // step. A member lost in the first writing would not show here, so single values are checked
    // below.
    EXPECT_EQ(Json::ToJson(*again.data), written);
    // The total is worked out from the three counts and stays out of the text; the last check
    // shows that it comes out right after reading.
    EXPECT_EQ(written.find("TotalMatches"), std::string::npos);

    const Statistics& copy = *again.data;
    EXPECT_FALSE(copy.showTeamStatsFirst);
    ASSERT_TRUE(copy.owner && copy.opponent);
    EXPECT_EQ(copy.owner->name, "Celeste");
    EXPECT_FLOAT_EQ(copy.owner->possessionPercentage, 58.5f);
    ASSERT_EQ(copy.owner->individualStatistics.size(), 2u);
    const auto& first = *copy.owner->individualStatistics[0];
    EXPECT_EQ(first.playerId, "char-0002");
    EXPECT_FLOAT_EQ(first.distanceCovered, 312.5f);
    EXPECT_FLOAT_EQ(first.superShoots, -1.0f);
    ASSERT_TRUE(first.blendingStrategy && first.blendingStrategy->skill2);
    EXPECT_EQ(first.blendingStrategy->skill2->id, "skill-wall");
    EXPECT_EQ(first.TotalMatches(), 1);
}

}  // namespace
}  // namespace TARN
