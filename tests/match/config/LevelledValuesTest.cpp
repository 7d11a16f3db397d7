// How a pawn's tuning value is found: by skill level, interpolated by a
// genome attribute through the skill model's multiplier, blended between the
// two skills in a player's match and first skill only in training runs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/ModelConfig.h"
#include "data/global/GlobalData.h"
#include "engine/base/Random.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "match/config/GameplaySettings.h"
#include "match/config/LevelledFloat.h"
#include "match/config/LevelledMinMaxFloat.h"
#include "match/game/GameMode.h"
#include "tests/match/config/LogCapture.h"

using QEL::AI::Game::GameMode;
using TARN::VidAdurAttributeType;
using TARN::Runtime::Misc::LevelledFloat;
using TARN::Runtime::Misc::LevelledMinMaxFloat;
using TARN::Runtime::Misc::MinMaxFloat;
using MatchConfigTests::LogCapture;
using Engine::LogType;

namespace {

// Tolerance for values that went through float arithmetic. Values that should come back untouched,
// such as clamped bounds or table entries, are compared exactly instead.
constexpr float kEps = 1e-5f;

// Four distinct levels, so a wrong index shows.
LevelledMinMaxFloat FourRanges() { return LevelledMinMaxFloat({{0.0f, 1.0f}, {0.6f, 1.1f}, {2.0f, 4.0f}, {10.0f, 20.0f}}); }

// Builds the whole warning text, since LogCapture compares complete messages. `count` is the size
// of the table that was read, so warnings from tables of different sizes are counted apart.
std::string LevelWarning(int level, int count) {
    return "Attempted to access level " + std::to_string(level) + " but only " + std::to_string(count) +
           " tiers are available";
}

// The ids skillA and skillB are the keys the tests use in their model tables; a multiplier is
// found only while both sides agree. The blend is the weight of skill 1, and skill 2 gets the
// rest.
TARN::CharacterData Character(float speed, int level1, int level2, float blend) {
    TARN::CharacterData c = *TARN::CharacterData::CreateDefault("c1");
    c.genome = std::make_shared<TARN::GenomeAttributes>();
    c.genome->speed = speed;
    c.skills->skill1->id = "skillA";
    c.skills->skill1->level = level1;
    c.skills->skill2->id = "skillB";
    c.skills->skill2->level = level2;
    c.skills->blend = blend;
    return c;
}

// Sets the speed multiplier alone, so the tests that use it must ask for the Speed attribute to
// see its effect.
std::shared_ptr<TARN::ModelConfig> SpeedMult(float m) {
    auto config = std::make_shared<TARN::ModelConfig>();
    config->speedMult = m;
    return config;
}

// Restores the process's mode after a test that changes it.
class GameModeGuard {
public:
    // Sets Gameplay rather than a remembered mode, so the tests share one starting point. As a
    // destructor it also runs when an ASSERT leaves the test early.
    ~GameModeGuard() { QEL::AI::Game::SetCurrentGameMode(GameMode::Gameplay); }
};

}  // namespace

TEST(MinMaxFloat, LerpExtrapolatesAndClampReturnsTheBounds) {
    const MinMaxFloat range{0.6f, 1.1f};
    struct Case { float t; float lerped; };
    // t is not limited to 0..1: 1.5 gives 0.6 + 1.5 x 0.5 = 1.35, and -1 gives 0.6 - 0.5 = 0.1.
    for (const Case c : {Case{0.0f, 0.6f}, {1.0f, 1.1f}, {0.5f, 0.85f}, {1.5f, 1.35f}, {-1.0f, 0.1f}})
        EXPECT_NEAR(range.GetLerped(c.t), c.lerped, kEps) << "t=" << c.t;

    struct Clamp { float value; float clamped; };
    // Exact comparison works here because a clamp hands back either a bound or the value itself,
    // with no arithmetic in between.
    for (const Clamp c : {Clamp{0.6f, 0.6f}, {0.2f, 0.6f}, {1.1f, 1.1f}, {7.0f, 1.1f}, {0.9f, 0.9f}})
        EXPECT_EQ(range.ClampValueForRange(c.value), c.clamped) << "value=" << c.value;
}

TEST(MinMaxFloat, RandomDrawsStayInTheRange) {
    // A fixed seed gives the same draws on every run, so a failure can be repeated.
    Engine::Random::InitState(17);
    const MinMaxFloat range{5.0f, 45.0f};
    for (int i = 0; i < 500; ++i) {
        const float v = range.GetRandomInRange();
        ASSERT_GE(v, 5.0f);
        ASSERT_LE(v, 45.0f);
    }
}

TEST(LevelledMinMaxFloat, EachLevelReadsItsOwnRange) {
    const LevelledMinMaxFloat ranges = FourRanges();
    struct Case { int level; float t; float expected; };
    // Levels count from 1, so level 2 is the second entry. Level 3 at t 0.25 gives 2 + 0.25 x 2 =
    // 2.5.
    for (const Case c : {Case{1, 0.5f, 0.5f}, {2, 0.0f, 0.6f}, {2, 1.0f, 1.1f}, {3, 0.25f, 2.5f}, {4, 0.5f, 15.0f}})
        EXPECT_NEAR(ranges.GetLerped(c.level, c.t), c.expected, kEps) << "level " << c.level;
}

TEST(LevelledMinMaxFloat, LevelOutsideTheTableWarnsAndReadsZero) {
    // Has to exist before the reads below, because it sees only lines logged during its lifetime.
    LogCapture log;
    const LevelledMinMaxFloat ranges = FourRanges();
    for (int level : {0, -1, 5}) {
        EXPECT_EQ(ranges.GetLerped(level, 0.5f), 0.0f) << "level " << level;
        EXPECT_EQ(ranges.GetRandomInRange(level), 0.0f) << "level " << level;
        // Two, because GetLerped and GetRandomInRange each warn once. The level is part of the
        // text, so the other rounds of the loop do not add to this count.
        EXPECT_EQ(log.Count(LogType::Warning, LevelWarning(level, 4)), 2u) << "level " << level;
    }

    // The settings' own defaults have three levels, so a level-4 skill reads
    // 0 unless the file gives a fourth.
    const TARN::Config::GameplaySettings defaults;
    EXPECT_EQ(defaults.runSpeedMinMax.GetLerped(4, 1.0f), 0.0f);
    EXPECT_EQ(log.Count(LogType::Warning, LevelWarning(4, 3)), 1u);

    // A table without levels takes the same path: any level is outside it, the result is 0 and the
    // warning names 0 tiers.
    const LevelledMinMaxFloat empty;
    EXPECT_EQ(empty.GetLerped(1, 0.5f), 0.0f);
    EXPECT_EQ(log.Count(LogType::Warning, LevelWarning(1, 0)), 1u);
}

TEST(LevelledMinMaxFloat, BlendWeighsLevelOneBySkillBlend) {
    const LevelledMinMaxFloat ranges = FourRanges();
    // The first level weighs `blend` and the second 1 - blend, so an even blend gives 0.5 x 0.85 +
    // 0.5 x 15 = 7.925.
    struct Case { float blend; float expected; };
    // Level 2 at t 0.5 is 0.85, level 4 is 15.
    for (const Case c : {Case{1.0f, 0.85f}, {0.0f, 15.0f}, {0.5f, 7.925f}})
        EXPECT_NEAR(ranges.GetBlendedLerp(2, 4, c.blend, 0.5f), c.expected, kEps) << "blend " << c.blend;

    // Separate t per skill: 0.25 x 0.85 + 0.75 x 1.1.
    EXPECT_NEAR(ranges.GetBlendedLerp(2, 2, 0.25f, std::pair{0.5f, 1.0f}), 1.0375f, kEps);
}

TEST(LevelledMinMaxFloat, BlendedRandomDrawsEachLevel) {
    Engine::Random::InitState(3);
    // Ranges whose min equals their max leave nothing to chance, so the weights can be checked
    // exactly: 0.25 x 2 + 0.75 x 10 = 8.
    const LevelledMinMaxFloat fixed({{2.0f, 2.0f}, {10.0f, 10.0f}});
    EXPECT_NEAR(fixed.GetBlendedRandomInRange(1, 2, 0.25f), 0.25f * 2.0f + 0.75f * 10.0f, kEps);
    for (int i = 0; i < 200; ++i) {
        // Level 3 draws from 2..4 and level 4 from 10..20. Half of each gives at least 1 + 5 = 6
        // and at most 2 + 10 = 12.
        const float v = FourRanges().GetBlendedRandomInRange(3, 4, 0.5f);
        ASSERT_GE(v, 6.0f);
        ASSERT_LE(v, 12.0f);
    }
}

// Skill 1 at level 2 (0.6..1.1), skill 2 at level 3 (2..4), genome speed 0.8.
TEST(LevelledMinMaxFloat, GenomeInterpolationThroughEachSkillsModel) {
    const LevelledMinMaxFloat ranges = FourRanges();
    struct Case {
        const char* name;
        std::optional<float> mult1, mult2;  // none: the skill has no model entry (all multipliers 1)
        bool entryWithoutSpeed1;            // skill 1's entry names other multipliers only (speed 0)
        float blend;
        float blended;  // a player's match
        float first;    // training and evaluation
    };
    // t is the genome value times the skill's multiplier, and each skill then reads the range of
    // its own level. In the first row skill 1 gives 0.6 + 0.8 x 0.5 = 1.0, skill 2 gives 2 + 0.4 x
    // 2 = 2.8, and the even blend is 1.9.
    const Case cases[] = {
        // t1 = 0.8 -> 1.0; t2 = 0.5 x 0.8 = 0.4 -> 2.8
        {"both models, even blend", 1.0f, 0.5f, false, 0.5f, 1.9f, 1.0f},
        {"blend 1 reads skill 1 only", 1.0f, 0.5f, false, 1.0f, 1.0f, 1.0f},
        {"blend 0 reads skill 2 only", 1.0f, 0.5f, false, 0.0f, 2.8f, 1.0f},
        // t1 = -0.5 x (1 - 0.8) = -0.1 -> 0.55; skill 2 without entry: t2 = 0.8 -> 3.6
        {"negative multiplier counts the complement", -0.5f, std::nullopt, false, 0.5f, 2.075f, 0.55f},
        // t1 = 0 -> 0.6; t2 = 2 x 0.8 = 1.6 -> 5.2, beyond the range's max
        {"missing member is 0, large multiplier extrapolates", std::nullopt, 2.0f, true, 0.25f, 4.05f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TARN::ModelConfigTable models;
        // The key is added only when the case has a multiplier. Without a key the multiplier
        // counts as 1, which differs from an entry whose speed member was never set.
        if (c.mult1) models["skillA"] = SpeedMult(*c.mult1);
        if (c.entryWithoutSpeed1) {
            models["skillA"] = std::make_shared<TARN::ModelConfig>();
            // A multiplier for another attribute, to show that it does not leak into the speed
            // lookup: t1 stays 0 and skill 1 reads its minimum, 0.6.
            models["skillA"]->powerMult = 3.0f;
        }
        if (c.mult2) models["skillB"] = SpeedMult(*c.mult2);
        const TARN::CharacterData character = Character(0.8f, 2, 3, c.blend);
        const auto speed = VidAdurAttributeType::Speed;

        // The first two calls pin the blended and the first-skill result on their own. The three
        // calls after them check that GetLerpForCharacter picks between those two by the mode it
        // is given.
        EXPECT_NEAR(ranges.GetGenomeBlendedLerp(character, speed, models), c.blended, kEps);
        EXPECT_NEAR(ranges.GetFirstLevelGenome(character, speed, models), c.first, kEps);
        EXPECT_NEAR(ranges.GetLerpForCharacter(character, speed, GameMode::Gameplay, models), c.blended, kEps);
        EXPECT_NEAR(ranges.GetLerpForCharacter(character, speed, GameMode::Training, models), c.first, kEps);
        EXPECT_NEAR(ranges.GetLerpForCharacter(character, speed, GameMode::Evaluation, models), c.first, kEps);
    }
}

TEST(LevelledMinMaxFloat, TrainingPawnNeverReadsItsUnsetSecondSkill) {
    LogCapture log;
    GameModeGuard restore;
    QEL::AI::Game::SetCurrentGameMode(GameMode::Training);
    TARN::ModelConfigTable models{{"skillA", SpeedMult(1.0f)}};
    // A blend of 0 puts all the weight on skill 2, so a blended read would lose skill 1's value
    // and warn about level 0. The expected 1.0 can only come from skill 1: 0.6 + 0.8 x 0.5.
    const TARN::CharacterData character = Character(0.8f, 2, 0, 0.0f);  // training leaves skill 2 at level 0

    EXPECT_NEAR(FourRanges().GetLerpForCharacter(character, VidAdurAttributeType::Speed,
                                                 QEL::AI::Game::CurrentGameMode(), models),
                1.0f, kEps);
    // Counts warnings of any text, so even a lookup of skill 2 whose result was thrown away would
    // show.
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
}

TEST(LevelledMinMaxFloat, MissingSkillsReadAsEmptyWithoutCrashing) {
    LogCapture log;
    const LevelledMinMaxFloat ranges = FourRanges();
    const TARN::ModelConfigTable models;

    TARN::CharacterData noSkills = Character(0.8f, 2, 3, 1.0f);
    // With no skills both levels read as 0, which lies outside the table, so each half of the
    // blend warns and contributes 0.
    noSkills.skills = nullptr;
    EXPECT_EQ(ranges.GetGenomeBlendedLerp(noSkills, VidAdurAttributeType::Speed, models), 0.0f);

    // Skill 2 missing, blend 1: skill 1's value, skill 2 warns and weighs 0.
    TARN::CharacterData oneSkill = Character(0.8f, 2, 3, 1.0f);
    oneSkill.skills->skill2 = nullptr;
    // The model table is empty, so the multiplier is 1 and t is 0.8, which gives 1.0 at level 2.
    EXPECT_NEAR(ranges.GetGenomeBlendedLerp(oneSkill, VidAdurAttributeType::Speed, models), 1.0f, kEps);

    TARN::CharacterData noGenome = Character(0.8f, 2, 3, 1.0f);
    noGenome.genome = nullptr;  // counts as 0: the level's min
    EXPECT_NEAR(ranges.GetFirstLevelGenome(noGenome, VidAdurAttributeType::Speed, models), 0.6f, kEps);

    // Two warnings come from the character without skills and one from the missing skill 2. The
    // character without a genome adds none, since its level 2 is valid.
    EXPECT_EQ(log.Count(LogType::Warning, LevelWarning(0, 4)), 3u);
}

TEST(LevelledMinMaxFloat, GameStateModelConfigsAndProcessModeAreUsed) {
    GameModeGuard restore;
    Engine::ApplicationSettings settings;
    settings.firstScene = -1;
    Engine::Application app(settings);
    app.Startup();
    // The scene is made active before the object is created, and the GlobalData component is added
    // before the model configs are handed to it.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
    Engine::GameObject::Create("GlobalData")->AddComponent<TARN::GlobalData>();
    // The calls below pass no model table, so these configs are what they have to find. With 0.5 x
    // 0.8 = 0.4, level 2 gives 0.8 and level 3 gives 2.8.
    TARN::GlobalData::SetModelConfigs({{"skillA", SpeedMult(0.5f)}, {"skillB", SpeedMult(0.5f)}});

    const LevelledMinMaxFloat ranges = FourRanges();
    const TARN::CharacterData character = Character(0.8f, 2, 3, 0.5f);  // t = 0.4 for both
    EXPECT_NEAR(ranges.GetFirstLevelGenome(character, VidAdurAttributeType::Speed), 0.8f, kEps);
    // No mode is passed, so the process's mode decides. It is still Gameplay here, because each
    // test in this file that changes it holds a GameModeGuard.
    EXPECT_NEAR(ranges.GetLerpForCharacter(character, VidAdurAttributeType::Speed), 0.5f * 0.8f + 0.5f * 2.8f, kEps);
    // The same call now returns skill 1's 0.8 instead of the blended 1.8, with nothing but the
    // process's mode changed.
    QEL::AI::Game::SetCurrentGameMode(GameMode::Evaluation);
    EXPECT_NEAR(ranges.GetLerpForCharacter(character, VidAdurAttributeType::Speed), 0.8f, kEps);
}

TEST(LevelledFloat, LevelsBlendAndFirstSkillInTraining) {
    GameModeGuard restore;
    const LevelledFloat values({1.0f, 2.0f, 3.0f, 4.0f});
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(values.GetValue(level), static_cast<float>(level));

    TARN::DudAzezIkillsBlend skills;
    skills.skill1->level = 1;
    skills.skill2->level = 4;
    struct Case { float blend; float blended; };
    // With skills at levels 1 and 4, an even blend gives 0.5 x 1 + 0.5 x 4 = 2.5. Training reads
    // 1.0 in every row, whatever the blend.
    for (const Case c : {Case{1.0f, 1.0f}, {0.0f, 4.0f}, {0.5f, 2.5f}}) {
        skills.blend = c.blend;
        EXPECT_NEAR(values.GetSkillBlendedValue(skills), c.blended, kEps) << "blend " << c.blend;
        EXPECT_NEAR(values.GetValueForSkills(skills, GameMode::Gameplay), c.blended, kEps);
        EXPECT_EQ(values.GetValueForSkills(skills, GameMode::Training), 1.0f);
    }
    QEL::AI::Game::SetCurrentGameMode(GameMode::Evaluation);
    // Without a mode argument the process's mode applies, so Evaluation reads the first skill
    // although the blend is still 0.5 from the last row.
    EXPECT_EQ(values.GetValueForSkills(skills), 1.0f);
}

TEST(LevelledFloat, LevelOutsideTheTableWarnsAndReadsTheNearestLevel) {
    LogCapture log;
    const LevelledFloat values({1.0f, 2.0f, 3.0f});
    struct Case { int level; float expected; };
    // Unlike LevelledMinMaxFloat, which reads 0 here, this type falls back to the nearest end of
    // the table: 4 and 9 read the last value, 0 and -2 the first. It still warns.
    for (const Case c : {Case{4, 3.0f}, {9, 3.0f}, {0, 1.0f}, {-2, 1.0f}}) {
        EXPECT_EQ(values.GetValue(c.level), c.expected) << "level " << c.level;
        EXPECT_EQ(log.Count(LogType::Warning, LevelWarning(c.level, 3)), 1u) << "level " << c.level;
    }
    // An empty table has no nearest level to fall back to, so the result is 0.
    EXPECT_EQ(LevelledFloat().GetValue(2), 0.0f);
    EXPECT_EQ(log.Count(LogType::Warning, LevelWarning(2, 0)), 1u);

    // A level-4 skill with the three-level defaults keeps a real cool-down.
    EXPECT_EQ(TARN::Config::GameplaySettings().superShootCooldown.GetValue(4), 5.0f);
}

TEST(GameplaySettings, KnockdownDurationByStrength) {
    TARN::Config::GameplaySettings settings;
    settings.knockdownDurationWeak = 1.5f;
    settings.knockdownDurationMedium = 2.5f;
    settings.knockdownDurationStrong = 3.5f;
    using K = TARN::Config::KnockDownStrength;
    // The last row casts a number that none of the named strengths in this table has; such a value
    // takes the strong duration. The three durations differ, so a mixed-up case shows.
    struct Case { K strength; float expected; };
    for (const Case c : {Case{K::Weak, 1.5f}, {K::Medium, 2.5f}, {K::Strong, 3.5f}, {static_cast<K>(7), 3.5f}})
        EXPECT_EQ(settings.GetKnockdownDirectionForStrength(c.strength), c.expected);
}
