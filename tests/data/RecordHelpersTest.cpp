// The small rules that records carry: genome look-ups and display values,
// model multipliers, a skill prepared for display, leaderboard texts, item
// slot names, career sums and catalogue look-ups.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/DudAzezIkillDisplayData.h"
#include "data/backend/api/models/IndividualStatistic.h"
#include "data/backend/api/models/LeaderboardResult.h"
#include "data/backend/api/models/ModelConfig.h"
#include "data/backend/api/models/SkillsUtil.h"
#include "data/backend/json/JsonRecord.h"

namespace TARN {
namespace {

// Records are built in memory and their calculations and look-ups are checked without any fixture.
// Skill makes an owned or equipped skill, and CatalogueEntry makes the matching catalogue side
// with a cost for each level; the display and random-pick tests combine the two. Several tests run
// a table of cases and print the row's name or input on failure. Model multipliers are the one
// input read from JSON, because the difference between a missing member and a missing entry only
// arises there.
std::shared_ptr<DudAzezIkill> Skill(const std::string& id, int level) {
    auto skill = std::make_shared<DudAzezIkill>();
    skill->id = id;
    skill->level = level;
    return skill;
}

// The four levels exist in each entry and cost 100, 1000, 10000 and 100000, so an expected cost
// tells at once which level was looked up.
std::shared_ptr<SkillResult> CatalogueEntry(const std::string& id, const std::string& category) {
    auto entry = std::make_shared<SkillResult>();
    entry->id = id;
    entry->category = category;
    entry->displayName = "Name of " + id;
    entry->levels = std::make_shared<Levels>();
    // The loop below goes over the addresses of the level pointers, because copies of them would
    // leave the entry's own levels null.
    int cost = 100;
    for (auto* level :
         {&entry->levels->level1, &entry->levels->level2, &entry->levels->level3, &entry->levels->level4}) {
        *level = std::make_shared<SkillLevel>();
        (*level)->cost = cost;
        cost *= 10;
    }
    return entry;
}

TEST(GenomeAttributes, ValueByTypeAndDisplayInteger) {
    // Each attribute gets a different value, so two types mapped to the wrong members cannot
    // cancel out.
    GenomeAttributes genome;
    genome.stamina = 0.1f;
    genome.speed = 0.2f;
    genome.power = 0.3f;
    genome.skill = 0.4f;
    genome.temperamental = 0.5f;
    genome.accuracy = 0.6f;
    // The last row casts a number that is none of the six types: the look-up answers 0 for it and
    // does not throw.
    const std::pair<VidAdurAttributeType, float> byType[] = {
        {VidAdurAttributeType::Stamina, 0.1f},        {VidAdurAttributeType::Speed, 0.2f},
        {VidAdurAttributeType::Power, 0.3f},          {VidAdurAttributeType::Skill, 0.4f},
        {VidAdurAttributeType::Temperamental, 0.5f},  {VidAdurAttributeType::Accuracy, 0.6f},
        {static_cast<VidAdurAttributeType>(6), 0.0f},
    };
    for (const auto& [type, value] : byType) {
        EXPECT_FLOAT_EQ(genome.GetFromType(type), value) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(genome.GetWeightFromType(type), value) << static_cast<int>(type);
    }

    // The value is multiplied by 10 and cut: 0.999 gives 9.99 and shows as 9. The 0.7 row guards
    // the precision, since 0.7f lies just under 0.7 and a product taken in double, 6.9999999,
    // would be cut to 6.
    const std::pair<float, int> display[] = {{0.999f, 9}, {1.0f, 10}, {0.0f, 0},
                                             {0.55f, 5},  {0.7f, 7},  {10.0f, 100}};
    for (const auto& [value, expected] : display)
        EXPECT_EQ(GenomeAttributes::ConvertToInt(value), expected) << value;
}

TEST(CharacterData, DefaultCharacter) {
    const auto c = CharacterData::CreateDefault("3");
    EXPECT_EQ(c->id, "3");
    EXPECT_EQ(c->headName, "Head_01");
    EXPECT_EQ(c->topperSecondary, "Color_01");
    EXPECT_EQ(c->pattern, "");
    EXPECT_EQ(c->tier, RarityEnum::common);
    ASSERT_TRUE(c->genome);
    EXPECT_FLOAT_EQ(c->genome->temperamental, 10.0f);
    // A default character already has a genome and a first skill record, while its inventory
    // starts empty.
    ASSERT_TRUE(c->skills && c->skills->skill1);
    EXPECT_TRUE(c->inventory.empty());
}

TEST(ModelConfig, MultipliersAndGenomeValues) {
    // The attacker names one multiplier and the defender six, so a member missing from an entry
    // can be told from an entry missing from the table.
    const auto read = Json::FromJson<ModelConfigResult>(R"({"data":{"attacker":{"powerMult":2},"defender":
        {"accuracyMult":1,"powerMult":-0.5,"speedMult":1,"temperamentMult":1,"staminaMult":1,"skillMult":1}}})");
    ASSERT_TRUE(read.Ok()) << read.error;
    const ModelConfigTable& table = read.data->data;
    EXPECT_FLOAT_EQ(ModelConfig::Lookup(table, "attacker").accuracyMult, 0.0f);  // missing member: 0, not 1
    EXPECT_FLOAT_EQ(ModelConfig::Lookup(table, "unknown").staminaMult, 1.0f);    // no entry: Default()

    CharacterData c;
    // Only the genome has to be made here; the blend and both skill records come with a new
    // CharacterData, which is why the ids can be written straight into them.
    c.genome = std::make_shared<GenomeAttributes>();
    c.genome->power = 0.8f;
    c.skills->skill1->id = "attacker";
    c.skills->skill2->id = "defender";

    struct Case {
        const char* name;
        float blend;
        bool onlyFirst;
        float first, second, blended;
    };
    // attacker 2 x 0.8 = 1.6; defender -0.5 x (1 - 0.8) = -0.1.
    const Case cases[] = {
        {"both skills", 0.25f, false, 1.6f, -0.1f, 1.6f * 0.25f - 0.1f * 0.75f},
        {"first skill only", 0.25f, true, 1.6f, 0.0f, 1.6f * 0.25f},
        {"blend 1 takes the first", 1.0f, false, 1.6f, -0.1f, 1.6f},
        {"blend 0 takes the second", 0.0f, false, 1.6f, -0.1f, -0.1f},
    };
    // A negative multiplier works on 1 minus the genome value. The blend then weighs the first
    // skill, and 1 minus the blend the second: 1.6 x 0.25 - 0.1 x 0.75 = 0.325. With onlyFirst the
    // second value is 0, but the first is still weighed, giving 0.4 and not 1.6.
    for (const auto& k : cases) {
        c.skills->blend = k.blend;
        const auto [first, second] =
            ModelConfig::GetGenomeValue(VidAdurAttributeType::Power, c, k.onlyFirst, table);
        EXPECT_FLOAT_EQ(first, k.first) << k.name;
        EXPECT_FLOAT_EQ(second, k.second) << k.name;
        EXPECT_FLOAT_EQ(
            ModelConfig::GetBlendedGenomeValue(VidAdurAttributeType::Power, c, k.onlyFirst, table), k.blended)
            << k.name;
    }
}

TEST(DudAzezIkillDisplayData, LevelsAndUpgradeCosts) {
    const SkillCatalogue catalogue = {CatalogueEntry("dribbler", "OFFENSE"),
                                      CatalogueEntry("wall", "DEFENSE"),
                                      CatalogueEntry("maestro", "TEAMWORK")};
    auto c = std::make_shared<CharacterData>();
    // The wall is both owned and equipped, as two separate objects with the same id and level, so
    // the pointer checks further down can tell which one was chosen.
    c->unlockedSkills = {Skill("dribbler", 4), Skill("wall", 1)};
    c->skills->skill1 = Skill("wall", 1);
    c->skills->skill2 = Skill("maestro", 2);  // equipped but not listed as owned

    struct Case {
        const char* id;
        int level;
        bool unlocked, inUse, upgradeable;
        int nextCost;
    };
    // Unlocked follows the owned list and in use follows the equipped pair, so the maestro is in
    // use without being unlocked. The cost is that of the level after the current one: maestro at
    // 2 needs level 3, 10000. A cost of 0 covers both the top level and an id without a catalogue
    // entry, so it must not be read as free.
    const Case cases[] = {
        {"dribbler", 4, true, false, false, 0},  // top level: nothing to buy
        {"wall", 1, true, true, true, 1000},     // level 2 costs 1000
        {"maestro", 2, false, true, true, 10000},
        {"unknown", 0, false, false, true, 0},  // no catalogue entry: no cost to show
    };
    for (const auto& k : cases) {
        const DudAzezIkillDisplayData skill(k.id, c);
        EXPECT_EQ(skill.Level(), k.level) << k.id;
        EXPECT_EQ(skill.IsUnlocked(), k.unlocked) << k.id;
        EXPECT_EQ(skill.IsInUse(), k.inUse) << k.id;
        EXPECT_EQ(skill.IsUpgradeable(), k.upgradeable) << k.id;
        EXPECT_EQ(skill.RequiredSkillPointsForNextLevel(catalogue), k.nextCost) << k.id;
    }
    // The owned entry wins over the equipped one, and the equipped one is the fallback.
    EXPECT_EQ(DudAzezIkillDisplayData("wall", c).SkillData(), c->unlockedSkills[1]);
    // Shared pointers compare by address, so SkillData has to hand out the character's own record,
    // not an equal copy.
    EXPECT_EQ(DudAzezIkillDisplayData("maestro", c).SkillData(), c->skills->skill2);

    // A skill the VurAvur lacks but the catalogue has costs level 1.
    c->unlockedSkills.clear();
    // With nothing owned and a fresh blend the skill is found in neither place, so it counts as
    // level 0 and the next level is the first.
    c->skills = std::make_shared<DudAzezIkillsBlend>();
    EXPECT_EQ(DudAzezIkillDisplayData("dribbler", c).RequiredSkillPointsForNextLevel(catalogue), 100);
}

TEST(SkillsUtil, NamesAndRandomPicks) {
    const SkillCatalogue catalogue = {CatalogueEntry("dribbler", "OFFENSE"),
                                      CatalogueEntry("wall", "DEFENSE"), CatalogueEntry("sniper", "OFFENSE")};
    EXPECT_EQ(SkillsUtil::GetSkillName(catalogue, "wall"), "Name of wall");
    // An unknown id gives an empty name, not an error.
    EXPECT_EQ(SkillsUtil::GetSkillName(catalogue, "nope"), "");

    // The first two picks have one candidate left, so their result is certain. The third has two;
    // if the exclusion were ignored and picks were even, 20 rounds would still pass only about 3
    // times in 10000.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(SkillsUtil::GetRandomSkill(catalogue, std::vector<std::string>{"dribbler", "sniper"}),
                  "wall");
        EXPECT_EQ(SkillsUtil::GetRandomCategorySkill(catalogue, "OFFENSE", "dribbler"), "sniper");
        EXPECT_NE(SkillsUtil::GetRandomSkill(catalogue, "wall"), "wall");
    }
    EXPECT_EQ(SkillsUtil::GetRandomSkill({}, "wall"), "");
    // Categories are compared with their case, so "offense" matches no entry, and a pick without
    // candidates gives an empty id.
    EXPECT_EQ(SkillsUtil::GetRandomCategorySkill(catalogue, "offense", std::vector<std::string>{}), "");
    EXPECT_EQ(SkillsUtil::GetRandomSkill(catalogue, std::vector<std::string>{"dribbler", "wall", "sniper"}),
              "");

    const auto blend = DudAzezIkillsBlend::GetRandom(catalogue);
    ASSERT_TRUE(blend);
    // The two skills of a random blend must differ, and their levels stay within the four that a
    // catalogue entry has.
    EXPECT_NE(blend->skill1->id, blend->skill2->id);
    EXPECT_GE(blend->skill1->level, 1);
    EXPECT_LE(blend->skill2->level, 4);
    // One entry cannot supply two different skills, so the result is null and callers have to
    // check it.
    EXPECT_EQ(DudAzezIkillsBlend::GetRandom({catalogue[0]}), nullptr);
}

TEST(LeaderboardPlayerEntry, RankingAndTierTexts) {
    // Zeros fill the text up to three digits; a longer rank such as 1234 is kept whole.
    const std::pair<int, const char*> rankings[] = {{0, "000"}, {7, "007"}, {42, "042"}, {1234, "1234"}};
    for (const auto& [rank, text] : rankings) {
        LeaderboardResult::PlayerEntry entry;
        entry.rank = rank;
        EXPECT_EQ(entry.GetRankingString(), text);
    }

    struct Case {
        int tier;
        const char* name;
        bool hasHorizon;
        std::optional<std::string> horizon;
    };
    // The horizon is the tier one number lower: 7 leads to 6, "Bronze". Tier 0 has nothing above
    // it and gives no text at all. Names end at 7, so for tier 9 both its own text and its horizon
    // fall back to digits.
    const Case cases[] = {
        {0, "First", false, std::nullopt},
        {4, "Gold", true, "VurAvur"},
        {7, "Participation", true, "Bronze"},
        {9, "9", true, "8"},  // beyond the tiers: the number as text
    };
    for (const auto& k : cases) {
        LeaderboardResult::PlayerEntry entry;
        entry.tier = k.tier;
        EXPECT_EQ(entry.GetTierName(), k.name);
        EXPECT_EQ(entry.HasHorizonTier(), k.hasHorizon);
        EXPECT_EQ(entry.GetHorizonTierName(), k.horizon);
    }
}

TEST(CharacterItem, SlotNames) {
    const std::pair<CharacterItemSlotEnum, const char*> names[] = {
        {CharacterItemSlotEnum::TOPPER, "Headwear"},
        {CharacterItemSlotEnum::TOP, "Upper Body"},
        {CharacterItemSlotEnum::BOTTOM, "Lower Body"},
        {CharacterItemSlotEnum::FOOTWEAR, "Kicks"},
    };
    CharacterItem item;
    for (const auto& [slot, name] : names) {
        item.slot = slot;
        EXPECT_EQ(item.PrettySlotName(), name);
    }
    // FOOTWEAR is 3, so 4 is no slot. It throws instead of returning an empty name, so a new slot
    // needs its own text.
    item.slot = static_cast<CharacterItemSlotEnum>(4);
    EXPECT_THROW(item.PrettySlotName(), std::logic_error);
}

TEST(IndividualStatistic, CareerSum) {
    IndividualStatistic career;
    career.playerId = "char-1";
    career.gamesWin = 2;
    career.goals = 5.0f;
    career.blendingStrategy = std::make_shared<BlendingStrategy>();

    IndividualStatistic match;
    match.playerId = "char-1";
    match.gamesDrawn = 1;
    match.goals = 2.0f;
    match.superShoots = 1.0f;
    match.blendingStrategy = BlendingStrategy::From(std::make_shared<DudAzezIkillsBlend>());
    // The pointer is kept before the sum, because the match brings a strategy of its own that must
    // not replace the career's.
    const auto kept = career.blendingStrategy;
    career.Sum(match);
    // Matches are won, lost and drawn together: 2 + 0 + 1 = 3.
    EXPECT_EQ(career.TotalMatches(), 3);
    EXPECT_FLOAT_EQ(career.goals, 7.0f);
    EXPECT_FLOAT_EQ(career.superShoots, 1.0f);
    EXPECT_EQ(career.blendingStrategy, kept);

    // The copy differs from the accepted match in its player id alone, so the id must be the
    // reason for the refusal. If it were added, the totals would be 4 matches and 9 goals.
    IndividualStatistic other = match;
    other.playerId = "char-2";
    career.Sum(other);  // refused: another VurAvur
    EXPECT_EQ(career.TotalMatches(), 3);
    EXPECT_FLOAT_EQ(career.goals, 7.0f);
}

TEST(BlendingStrategy, FromEquippedSkills) {
    auto blend = std::make_shared<DudAzezIkillsBlend>();
    blend->blend = 0.35f;
    blend->skill1 = Skill("a", 2);
    const auto strategy = BlendingStrategy::From(blend);
    // The strategy holds the blend as a percentage, 0.35 x 100 = 35, and shares the skill object
    // with the blend it came from.
    EXPECT_FLOAT_EQ(strategy->blend, 35.0f);
    EXPECT_EQ(strategy->skill1, blend->skill1);

    // A null blend still gives a strategy, with blend 0 and null skills, so the result can be used
    // without a null check.
    const auto none = BlendingStrategy::From(nullptr);
    EXPECT_FLOAT_EQ(none->blend, 0.0f);
    EXPECT_EQ(none->skill1, nullptr);
}

}  // namespace
}  // namespace TARN
