// Real-shaped backend answers read into their records and spot-checked.
#include <gtest/gtest.h>

#include "data/backend/api/models/LeaderboardResult.h"
#include "data/backend/api/models/SeasonsResult.h"
#include "data/backend/api/models/SkillResult.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/backend/json/JsonRecord.h"
#include "tests/data/Fixture.h"

namespace TARN {
namespace {

// Stored backend answers are parsed into records and compared with known values. ReadFixtureAs
// turns the named text into a record through Json::FromJson and reports a parse error or a missing
// record without stopping, so it can still return null and each test asserts the pointer before
// using it. From there a test walks from the outer record into nested ones, asserting the sizes of
// lists it indexes and expecting plain values. The tests share no state, but their numbers come
// from the fixture texts, so a fixture and its test must change together.
template <typename T>
std::shared_ptr<T> ReadFixtureAs(const char* name) {
    auto result = Json::FromJson<T>(Tests::ReadFixture(name));
    // The ASSERT_ macros return without a value, so a helper that returns a pointer can only use
    // EXPECT_ and leave the stopping to its caller.
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.data) << name;
    return result.data;
}

TEST(RecordFixtures, UserProfile) {
    const auto profile = ReadFixtureAs<UserProfileResult>("profile.json");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->username, "Celeste");
    EXPECT_EQ(profile->version, "2");  // sent as a number
    EXPECT_EQ(profile->wins, 12);
    // An empty optional keeps a rank that was not given apart from a rank of 0.
    EXPECT_FALSE(profile->rankFriends.has_value());
    EXPECT_EQ(profile->rankGlobal, 4321);
    EXPECT_EQ(profile->coins, 15000);
    EXPECT_EQ(profile->attributes,
              std::vector<std::string>{UserProfileResult::WAITING_FOR_TUTORIAL_COMPLETE});
    EXPECT_TRUE(profile->IsArenaUnlocked("Arena_05"));
    // Arena ids are compared with their case, so a lower-case spelling counts as locked.
    EXPECT_FALSE(profile->IsArenaUnlocked("arena_05"));
    ASSERT_TRUE(profile->nickName);
    EXPECT_EQ(profile->nickName->suffix, (std::vector<std::string>{"Falcon", "Tiger"}));

    // Both sizes must hold before going on: the tier loop and characters[4] index up to the fifth
    // entry.
    ASSERT_EQ(profile->characters.size(), 5u);
    ASSERT_EQ(profile->team.size(), 4u);
    EXPECT_EQ(profile->team[0]->id, "char-0002");
    // The index counts from 0, so 2 is the third place. An id outside the team gives -1, which has
    // to be checked before indexing.
    EXPECT_EQ(profile->getTeamIndex("char-0004"), 2);
    EXPECT_EQ(profile->getTeamIndex("char-0005"), -1);

    const RarityEnum tiers[] = {RarityEnum::common, RarityEnum::rare, RarityEnum::legendary,
                                RarityEnum::mythic, RarityEnum::elite};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(profile->characters[i]->tier, tiers[i]) << i;

    const auto third = profile->FindCharacter("char-0003");
    ASSERT_TRUE(third && third->genome && third->skills && third->nickName);
    EXPECT_FLOAT_EQ(third->genome->accuracy, 0.55f);
    // 0.55 is 5.5 tenths and shows as 5: the fraction is cut, not rounded to 6.
    EXPECT_EQ(GenomeAttributes::ConvertToInt(third->genome->accuracy), 5);
    EXPECT_FLOAT_EQ(third->skills->blend, 0.55f);
    EXPECT_EQ(third->skills->skill1->id, "skill-dribbler");
    EXPECT_EQ(third->unlockedSkills.size(), 2u);
    ASSERT_EQ(third->inventory.size(), 2u);
    EXPECT_EQ(third->inventory[0]->slot, CharacterItemSlotEnum::TOPPER);
    EXPECT_EQ(third->inventory[1]->tier, RarityEnum::rare);
    EXPECT_EQ(third->inventory[1]->PrettySlotName(), "Kicks");
    EXPECT_EQ(third->nickName->number, 13);
    EXPECT_EQ(third->pattern, "https://cdn.example.test/patterns/char-0003.png");

    // The fifth carries only "speed"; the rest keep the genome's 10.0.
    const auto& fifth = *profile->characters[4];
    ASSERT_TRUE(fifth.genome);
    EXPECT_FLOAT_EQ(fifth.genome->speed, 0.7f);
    EXPECT_FLOAT_EQ(fifth.genome->power, 10.0f);
    // The display value has no cap at 10, so a genome value left at 10.0 shows as 100.
    EXPECT_EQ(GenomeAttributes::ConvertToInt(fifth.genome->power), 100);
}

TEST(RecordFixtures, SkillCatalogue) {
    const auto catalogue = ReadFixtureAs<SkillCatalogue>("skills.json");
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->size(), 2u);
    const SkillResult& dribbler = *(*catalogue)[0];
    EXPECT_EQ(dribbler.category, "OFFENSE");
    // This number does not fit in 32 bits, so the member needs a 64-bit integer.
    EXPECT_EQ(dribbler.createdAt, 1699990000000);
    EXPECT_EQ(dribbler.TitleLocaleKey(), "Skills/Dribbler/Title");
    EXPECT_EQ(dribbler.DescriptionLocaleKey(), "Skills/Dribbler/Description");
    EXPECT_EQ(dribbler.tags, std::vector<std::string>{"name:Dribbler"});
    ASSERT_TRUE(dribbler.levels && dribbler.levels->level1 && dribbler.levels->level4);
    EXPECT_EQ(dribbler.levels->level4->cost, 128000);
    EXPECT_EQ(dribbler.levels->level1->path, "https://cdn.example.test/models/skill-dribbler_1.onnx");
    EXPECT_EQ(dribbler.levels->level1->checksum.size(), 64u);
    EXPECT_EQ(dribbler.levels->level1->size, 48214);
    ASSERT_TRUE(dribbler.levels->level2->superpowers && dribbler.levels->level2->superpowers->teleport);
    EXPECT_EQ(dribbler.levels->level2->superpowers->teleport->distance, 12);
    // DOUBLE_EQ holds only while the member is a double: 0.7 kept as a float is off by about
    // 0.00000001, far more than the comparison allows.
    EXPECT_DOUBLE_EQ(dribbler.levels->level2->superpowers->supershot->accuracy, 0.7);
    // The skill has superpowers of its own beside those of its levels, so this teleport is read
    // from another place than the one in level 2.
    ASSERT_TRUE(dribbler.superpowers && dribbler.superpowers->colossus);
    EXPECT_EQ(dribbler.superpowers->colossus->effectAnimation, "Colossus_FX");
    EXPECT_DOUBLE_EQ(dribbler.superpowers->teleport->probability, 0.02);

    const SkillResult& wall = *(*catalogue)[1];
    // Superpowers and single levels can be null even when the skill itself was read, so code that
    // walks the levels has to check each one.
    EXPECT_EQ(wall.superpowers, nullptr);
    ASSERT_TRUE(wall.levels);
    EXPECT_EQ(wall.levels->level3, nullptr);
}

TEST(RecordFixtures, TournamentWithStatistics) {
    const auto match = ReadFixtureAs<TournamentResult>("tournament.json");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->status, MatchStatusEnum::COMPLETE);
    EXPECT_EQ(match->result, MatchResultEnum::WIN);
    EXPECT_EQ(match->goals, 3);
    EXPECT_EQ(match->opponentGoals, 1);
    // The change is signed, and -12 next to a WIN shows that it is taken from the answer, not
    // worked out from the result.
    EXPECT_EQ(match->resultRatingChange, -12);
    EXPECT_FALSE(match->resultSkillPoints.has_value());
    EXPECT_EQ(match->startedAt, 1700000160000);
    EXPECT_TRUE(match->friendChallenge);
    ASSERT_EQ(match->team.size(), 2u);
    ASSERT_TRUE(match->opponent);
    EXPECT_EQ(match->opponent->teamName(), "Rival");
    EXPECT_EQ(match->opponent->rankFriends, 2);
    ASSERT_EQ(match->opponent->team.size(), 1u);
    EXPECT_EQ(match->opponent->team[0]->tier, RarityEnum::mythic);

    // Statistics are nested twice, a wrapper and the record inside it, and either pointer can be
    // null.
    ASSERT_TRUE(match->statistics && match->statistics->statistics);
    const Statistics& stats = *match->statistics->statistics;
    ASSERT_TRUE(stats.opponent);
    EXPECT_FLOAT_EQ(stats.opponent->possessionPercentage, 41.5f);
    ASSERT_EQ(stats.opponent->individualStatistics.size(), 1u);
    EXPECT_EQ(stats.opponent->individualStatistics[0]->gamesLost, 1);
}

TEST(RecordFixtures, Seasons) {
    const auto seasons = ReadFixtureAs<SeasonsResult>("seasons.json");
    ASSERT_TRUE(seasons);
    ASSERT_EQ(seasons->seasons.size(), 2u);
    const SeasonData& global = *seasons->seasons[0];
    EXPECT_FALSE(global.startDate.has_value());
    EXPECT_FALSE(global.endDate.has_value());
    EXPECT_EQ(global.rewards.size(), 8u);
    ASSERT_TRUE(global.skin);
    EXPECT_EQ(global.skin->path, "Seasons/Global/Global_Season.asset");

    const SeasonData& vantor = *seasons->seasons[1];
    EXPECT_EQ(vantor.name, "Vantor");
    EXPECT_EQ(vantor.leadTime, 2);
    EXPECT_EQ(vantor.startDate, 1700000000);
    // The two dates lie 2592000 apart, which is 30 days in seconds. They have ten digits where a
    // match's startedAt has thirteen, so the two kinds cannot be compared directly.
    EXPECT_EQ(vantor.endDate, 1702592000);
    ASSERT_EQ(vantor.rewards.size(), 7u);
    // Rewards are found by the number of the tier, so their order in the answer must follow the
    // order of Tier. The name check below would show a shift.
    const SeasonTierRewards& gold = *vantor.rewards[static_cast<int>(Tier::Gold)];
    EXPECT_EQ(gold.name, "Gold");
    ASSERT_EQ(gold.canbe.size(), 2u);
    // The value stays text even when it looks like a number.
    EXPECT_EQ(gold.canbe[0]->value, "4000");
    EXPECT_EQ(gold.canbe[1]->wearableType, "TOPPER_60");
}

TEST(RecordFixtures, Leaderboard) {
    const auto board = ReadFixtureAs<LeaderboardResult>("leaderboard.json");
    ASSERT_TRUE(board && board->player);
    EXPECT_EQ(board->player->GetRankingString(), "007");
    EXPECT_EQ(board->player->GetTierName(), "Gold");
    EXPECT_EQ(board->player->GetHorizonTierName(), "VurAvur");
    EXPECT_EQ(board->player->horizon, 99);
    ASSERT_EQ(board->country.size(), 1u);
    EXPECT_EQ(board->country[0]->username, "Celeste");
    ASSERT_EQ(board->global.size(), 10u);
    // Positions in the list count from 0 and rankings from 1, so index 9 holds ranking 10.
    EXPECT_EQ(board->global[9]->ranking, 10);
    EXPECT_EQ(board->global[9]->GetRankingString(), "010");
    EXPECT_TRUE(board->friends.empty());  // sent as null
}

}  // namespace
}  // namespace TARN
