// How backend answers are read: leniently where the backend is loose (unknown
// members, missing members, letter case, numbers sent as text), strictly
// where a value cannot be what the record says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/backend/api/models/APIConfigResult.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/DailyCoinsResult.h"
#include "data/backend/api/models/DownloadableContentResult.h"
#include "data/backend/api/models/MatchHistoryResult.h"
#include "data/backend/api/models/SeasonData.h"
#include "data/backend/api/models/SkillResult.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/backend/api/models/battlepass/MissionObject.h"
#include "data/backend/json/JsonRecord.h"

namespace TARN {
namespace {

// Reports a failed read without ending the test and returns whatever record there is. The pointer
// can be null even after a successful read, so callers assert on it before using it.
template <typename T>
std::shared_ptr<T> Read(const std::string& text) {
    auto result = Json::FromJson<T>(text);
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.data;
}

// The skipped values include nested arrays and objects. Each must be passed over whole, because
// "headName" comes after them and still has to be read.
TEST(LenientReading, UnknownMembersAreSkipped) {
    const auto c = Read<CharacterData>(
        R"({"id":"c1","genomeMatrix":[[0.1,0.2]],"tokenAddress":"0xab","subs":{"a":[1,{"b":null}]},"headName":"Head_02"})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, "c1");
    EXPECT_EQ(c->headName, "Head_02");
}

TEST(LenientReading, MissingMembersKeepTheConstructorsValues) {
    const auto bare = Read<CharacterData>(R"({"id":"c1"})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->genome, nullptr);  // no genome unless the JSON carries one
    ASSERT_TRUE(bare->skills);         // a blend of two empty skills
    ASSERT_TRUE(bare->skills->skill1 && bare->skills->skill2);
    EXPECT_EQ(bare->skills->skill1->id, "");
    EXPECT_EQ(bare->tier, RarityEnum::common);
    EXPECT_TRUE(bare->unlockedSkills.empty());

    // A nested record that is present but incomplete starts from its own constructor's values:
    // speed becomes 0.7 and the other five attributes stay at 10.
    const auto partial = Read<CharacterData>(R"({"genome":{"speed":0.7}})");
    ASSERT_TRUE(partial && partial->genome);
    EXPECT_FLOAT_EQ(partial->genome->speed, 0.7f);
    for (float other : {partial->genome->accuracy, partial->genome->power, partial->genome->skill,
                        partial->genome->stamina, partial->genome->temperamental}) {
        EXPECT_FLOAT_EQ(other, 10.0f);
    }

    const auto match = Read<TournamentResult>(R"({"id":"m1"})");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->status, MatchStatusEnum::ABORTED_ERROR);
    // An optional member stays empty when missing, which keeps "no goals reported" distinct from a
    // score of 0.
    EXPECT_FALSE(match->goals.has_value());

    // The last page of the history carries no cursor.
    const auto page = Read<MatchHistoryResult>(R"({"history":[{"score":2}]})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lastEvaluatedKey, nullptr);
    ASSERT_EQ(page->history.size(), 1u);
}

TEST(LenientReading, EnumerationsReadByNameInAnyCaseOrByNumber) {
    // The tier is kept as raw JSON text, quotes included, so one table can hold both strings and
    // bare numbers.
    struct Case {
        const char* tier;  // JSON text of the member
        RarityEnum expected;
    };
    // Names match in any letter case. Numbers select by the enumerator's value, here 1 for elite,
    // 2 for rare and 4 for mythic, and may also be quoted or written as 4.0. Renumbering the
    // enumeration would therefore change how such answers are read.
    const Case cases[] = {
        {R"("COMMON")", RarityEnum::common},
        {R"("common")", RarityEnum::common},
        {R"("Legendary")", RarityEnum::legendary},
        {R"("mYtHiC")", RarityEnum::mythic},
        {"2", RarityEnum::rare},
        {R"("1")", RarityEnum::elite},
        {"4.0", RarityEnum::mythic},
    };
    for (const auto& c : cases) {
        // The text is pasted in unquoted: the case "2" gives {"slot":"footwear","tier":2}, while
        // the quoted 1 gives "tier":"1".
        const auto item = Read<CharacterItem>(std::string(R"({"slot":"footwear","tier":)") + c.tier + "}");
        ASSERT_TRUE(item) << c.tier;
        EXPECT_EQ(item->tier, c.expected) << c.tier;
        EXPECT_EQ(item->slot, CharacterItemSlotEnum::FOOTWEAR);
    }
    const auto match = Read<TournamentResult>(R"({"status":"pending","result":"Win"})");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->status, MatchStatusEnum::PENDING);
    EXPECT_EQ(match->result, MatchResultEnum::WIN);
}

// What null means depends on the kind of member. Text and lists become empty, pointers become
// null, optionals hold nothing, and enumerations end up with the same value as when the member is
// missing.
TEST(LenientReading, NullMembers) {
    const auto c = Read<CharacterData>(
        R"({"pattern":null,"genome":null,"skills":null,"tier":null,"unlockedSkills":null,"nickName":null})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pattern, "");
    EXPECT_EQ(c->genome, nullptr);
    EXPECT_EQ(c->skills, nullptr);  // an explicit null clears the constructor's blend
    EXPECT_EQ(c->tier, RarityEnum::common);
    EXPECT_TRUE(c->unlockedSkills.empty());
    EXPECT_EQ(c->nickName, nullptr);

    const auto match =
        Read<TournamentResult>(R"({"goals":null,"result":null,"opponent":null,"status":null})");
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->goals.has_value());
    EXPECT_FALSE(match->result.has_value());
    EXPECT_EQ(match->opponent, nullptr);
    EXPECT_EQ(match->status, MatchStatusEnum::ABORTED_ERROR);

    // A null entry in a list of records stays a null entry.
    const auto profile = Read<UserProfileResult>(R"({"team":[null,{"id":"c2"}]})");
    ASSERT_TRUE(profile);
    ASSERT_EQ(profile->team.size(), 2u);
    EXPECT_EQ(profile->team[0], nullptr);
    // The null entry keeps its place, so positions in the list still match the JSON. Code that
    // walks such a list has to check each pointer.
    EXPECT_EQ(profile->team[1]->id, "c2");
}

TEST(LenientReading, NumbersAndFlagsSentAsText) {
    // A text member takes a number's text.
    const auto profile = Read<UserProfileResult>(R"({"version":2,"username":17})");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->version, "2");
    EXPECT_EQ(profile->username, "17");

    // The offline environment list quotes its numbers and flags.
    const auto config = Read<APIConfigResult>(
        R"({"appVersion":"1","environments":[{"key":"PROD","version":"1000200","maintenance":"false",
            "androidMaintenance":"TRUE"},{"key":"LEGACY","version":0,"iOSMaintenance":1}]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->appVersion, 1);
    ASSERT_EQ(config->environments.size(), 2u);
    // Quoted digits are read as a number, so "1000200" becomes 1000200.
    EXPECT_EQ(config->environments[0]->version, 1000200);
    EXPECT_FALSE(config->environments[0]->maintenance);
    EXPECT_TRUE(config->environments[0]->androidMaintenance);
    // A flag can also be sent as a number, with 1 meaning true; as text it is accepted in any
    // letter case, as "TRUE" shows above.
    EXPECT_TRUE(config->environments[1]->iOSMaintenance);

    // "" for a number reads like null.
    const auto mission = Read<BattlePass::MissionObject>(R"({"currentScore":""})");
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->currentScore, 0);
}

// Nothing at all, whitespace alone and a JSON null all count as a successful read without a
// record, so Ok() alone does not mean that data can be used.
TEST(LenientReading, EmptyBodyYieldsNoRecordAndNoError) {
    for (const char* text : {"", "  \n", "null"}) {
        const auto result = Json::FromJson<UserProfileResult>(text);
        EXPECT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.data, nullptr);
    }
}

TEST(LenientReading, IsoDateTimes) {
    struct Case {
        const char* text;
        std::int64_t unixMs;
    };
    // The 08:15 entries without extra fractions name one instant: 10:15 at +02:00 goes back two
    // hours and 03:15 at -0500 goes forward five. A missing zone is read as UTC. Fraction digits
    // past the third are cut, so .2507 gives 250 ms. A bare date means midnight, which is
    // 29,700,000 ms (8 h 15 min) earlier.
    const Case cases[] = {
        {"2024-03-01T08:15:00Z", 1709280900000},     {"2024-03-01T10:15:00.250+02:00", 1709280900250},
        {"2024-03-01T03:15:00-0500", 1709280900000}, {"2024-03-01T08:15:00.2507Z", 1709280900250},
        {"2024-03-01 08:15", 1709280900000},         {"2024-03-01", 1709251200000},
    };
    for (const auto& c : cases) {
        const auto status = Read<DailyCoinsStatusResult>(std::string(R"({"claimedAt":")") + c.text + "\"}");
        ASSERT_TRUE(status && status->claimedAt) << c.text;
        // The raw tick count is compared directly, so the member has to count milliseconds from
        // the Unix epoch.
        EXPECT_EQ(status->claimedAt->time_since_epoch().count(), c.unixMs) << c.text;
    }
    const auto none = Read<DailyCoinsStatusResult>(R"({"day":1})");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->claimedAt.has_value());
}

// A member whose value cannot be what the record says fails the whole read,
// and the message names the record and member (and where it sits).
TEST(WrongTypedMember, FailsNamingRecordAndMember) {
    struct Case {
        std::string json;
        // Fragments that must all appear in the error, in any order, so the rest of the wording is
        // free to change.
        std::vector<std::string> inMessage;
    };
    // List positions in the paths count from zero, so characters[1] is the second entry. Range
    // errors arise at two stages. 1e39 fits a double but not a float, and 3000000000 exceeds the
    // 32-bit maximum of 2147483647, so both are parsed first and then refused by their member.
    // 1e500 exceeds even a double and already fails while parsing, so the message can name the
    // outer record but no member.
    const std::vector<Case> cases = {
        {R"({"characters":[{"id":"a"},{"genome":"strong"}]})",
         {"CharacterData.genome", "expected an object", "UserProfileResult.characters[1].genome"}},
        {R"({"characters":[{},{"genome":{"accuracy":"high"}}]})",
         {"GenomeAttributes.accuracy", "expected a number", "the string \"high\"",
          "UserProfileResult.characters[1].genome.accuracy"}},
        {R"({"characters":[{"inventory":[{"tier":"golden"}]}]})", {"CharacterItem.tier", "RarityEnum"}},
        {R"({"characters":[{"inventory":[{"slot":9}]}]})", {"CharacterItem.slot", "CharacterItemSlotEnum"}},
        {R"({"characters":[{"genome":{"speed":1e39}}]})", {"GenomeAttributes.speed", "in range"}},
        {R"({"coins":2.5})", {"UserProfileResult.coins", "a whole number"}},
        {R"({"coins":3000000000})", {"UserProfileResult.coins", "in range"}},
        {R"({"coins":"lots"})", {"UserProfileResult.coins", "an integer"}},
        {R"({"unlockedArenas":"Arena_01"})", {"UserProfileResult.unlockedArenas", "expected an array"}},
        {R"({"flagged":"yes"})", {"UserProfileResult.flagged", "true or false"}},
        {R"({"username":{"first":"A"}})", {"UserProfileResult.username", "expected a string"}},
        {R"([{"id":"u1"}])", {"UserProfileResult", "expected an object"}},
        {R"({"id": "u1",)", {"UserProfileResult", "not JSON"}},
        // A number no double holds is a failed read, never an exception.
        {R"({"coins":1e500})", {"UserProfileResult", "not JSON"}},
        {R"({"characters":[{"genome":{"speed":-1e500}}]})", {"UserProfileResult", "not JSON"}},
    };
    for (const auto& c : cases) {
        const auto result = Json::FromJson<UserProfileResult>(c.json);
        EXPECT_FALSE(result.Ok()) << c.json;
        // One bad member discards the whole record, even where earlier list entries were readable,
        // so callers never see a half-filled result.
        EXPECT_EQ(result.data, nullptr) << c.json;
        for (const auto& part : c.inMessage) {
            EXPECT_NE(result.error.find(part), std::string::npos)
                << "'" << part << "' missing from: " << result.error;
        }
    }
    // Text that is not a date is an error, unlike a missing date, which leaves the optional empty.
    const auto date = Json::FromJson<DailyCoinsStatusResult>(R"({"claimedAt":"yesterday"})");
    EXPECT_NE(date.error.find("DailyCoinsStatusResult.claimedAt"), std::string::npos) << date.error;
}

// Names come without namespace or enclosing type, so SeasonData::Skin is just "Skin". A list is
// named after its element with "[]" added, and the shared pointer around the element does not
// show.
TEST(TypeNames, ForLogLines) {
    EXPECT_EQ(Json::TypeName<CharacterData>(), "CharacterData");
    EXPECT_EQ(Json::TypeName<SkillCatalogue>(), "SkillResult[]");
    EXPECT_EQ(Json::TypeName<std::vector<std::shared_ptr<DownloadableContentResult>>>(),
              "DownloadableContentResult[]");
    EXPECT_EQ(Json::TypeName<SeasonData::Skin>(), "Skin");
    EXPECT_EQ(Json::TypeName<BattlePass::MissionObject>(), "MissionObject");
}

}  // namespace
}  // namespace TARN
