// The policies the game ships in its packaged "Models" folder: every skill of
// the offline catalogue has one, it loads and runs through DataUtils in both
// modes, it plays the situation (shoot near the goal, run for a free ball,
// challenge a holder) and otherwise its category's way, and the training
// settings name only shipped models.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/backend/api/dummy/DummyResponses.h"
#include "engine/base/FileSystem.h"
#include "engine/ml/onnx/PolicyRunner.h"
#include "match/data/DataUtils.h"
#include "tests/match/support/PolicyActionOrder.h"
#include "tests/support/TempFolder.h"

using QEL::AI::Data::DataUtils;

namespace {

// Policy output i scores entry i of the action names in ordinal order.
constexpr const auto& kOutputOrder = TestSupport::kPolicyActionOrder;

// What each catalogue category plays: attack shoots, passes forward and
// dribbles; defence tackles, marks, covers and clears; teamwork passes safe
// or lobbed and moves into support.
const std::map<std::string, std::set<std::string>> kCategoryGroups{
    {"OFFENSE",
     {"FormAction_Shoot", "FormAction_RicochetShot", "FormAction_SuperShot", "FormAction_SuperTeleport",
      "FormAction_MoveWithBall", "FormAction_PassToOffensive", "FormAction_PassToOffensiveOpen",
      "FormAction_PassToOffensiveRicochet", "FormAction_MoveOffensive", "FormAction_MoveOffensiveArea"}},
    {"DEFENSE",
     {"FormAction_Tackle", "FormAction_ChasePlayerWithBall", "FormAction_ClearBall",
      "FormAction_MoveDefensive", "FormAction_MoveCoverGoal", "FormAction_MoveToDefensiveArea",
      "FormAction_MoveToPredictedBall", "FormAction_SuperSize"}},
    {"TEAMWORK",
     {"FormAction_PassToClosest", "FormAction_PassToSafest", "FormAction_PassToSafestRicochet",
      "FormAction_PassToOffensiveOverhead", "FormAction_PassToOffensiveOpenOverhead",
      "FormAction_PassToOffensiveOpenRicochet", "FormAction_Debunch", "FormAction_MoveToOpenSpaceNearby",
      "FormAction_MoveCentralArea"}},
};

using Observation = std::array<float, Engine::ML::PolicyModel::kInputSize>;
using Scores = std::array<float, Engine::ML::PolicyModel::kOutputSize>;

// A fresh agent (zeros), a paused one (every slot -1) and two busy ones.
std::vector<Observation> Observations() {
    std::vector<Observation> list(4);
    list[0].fill(0.0f);
    list[1].fill(-1.0f);
    std::mt19937 rng(2023);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (int i = 2; i < 4; ++i)
        for (float& v : list[i]) v = uniform(rng);
    return list;
}

Scores Decide(const std::shared_ptr<QEL::AI::Data::NNModel>& model, const Observation& observation) {
    Engine::ML::PolicyRunner runner(model->modelData);
    Scores scores{};
    runner.Run(observation, scores);
    return scores;
}

// The action names, best score first.
std::vector<std::string> Ranking(const Scores& scores) {
    std::vector<int> order(scores.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] > scores[b]; });
    std::vector<std::string> names;
    for (int i : order) names.emplace_back(kOutputOrder[i]);
    return names;
}

class ShippedPolicies : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(DataUtils::MODELS_PATH()))
            << "no " << DataUtils::MODELS_PATH() << ": build tarn_generated_content";
        // Nothing downloaded: gameplay must find the shipped models on its own.
        Engine::FileSystem::SetDataDirOverride(_writable.Path());
    }
    void TearDown() override { Engine::FileSystem::SetDataDirOverride({}); }

    struct Skill {
        std::string id;
        std::string category;
    };
    static std::vector<Skill> CatalogueSkills() {
        std::vector<Skill> skills;
        for (const auto& skill : nlohmann::json::parse(TARN::API::DummyResponses::Skills()))
            skills.push_back({skill.at("id").get<std::string>(), skill.at("category").get<std::string>()});
        return skills;
    }

    TestSupport::TempFolder _writable;
};

// The newest of the three stacked observations, in a given situation; the
// older two and every value not named stay 0, every flag not named is false.
Observation Situation(std::initializer_list<std::pair<int, float>> values) {
    constexpr int newest = Engine::ML::PolicyModel::kInputSize - 62;
    Observation o{};
    for (int flag : {13, 14, 18, 20, 25, 26, 27, 28}) o[newest + flag] = -1.0f;
    for (auto [slot, value] : values) o[newest + slot] = value;
    return o;
}
// Slots: 1 distance to the attacked goal / N, 18 ball within reach, 23 how
// much farther from the ball than the side's nearest (0: the nearest), 28
// holds it. Every distance not named is 0: opponents and teammates close.
const Observation kHoldingNearGoal = Situation({{28, 1.0f}, {1, 0.1f}});
const Observation kHoldingFarFromGoal = Situation({{28, 1.0f}, {1, 0.8f}});
const Observation kNearestToFreeBall = Situation({{25, 1.0f}, {1, 0.5f}, {0, 0.5f}});
const Observation kHolderWithinReach = Situation({{18, 1.0f}, {1, 0.5f}});
const Observation kNothingToChase = Situation({{1, 0.5f}, {23, 0.5f}});

// The best-ranked of `names`.
std::string BestOf(const Scores& scores, const std::set<std::string>& names) {
    for (const auto& name : Ranking(scores))
        if (names.count(name)) return name;
    return {};
}

const std::set<std::string> kWithTheBall{"FormAction_ClearBall",
                                         "FormAction_MoveWithBall",
                                         "FormAction_PassToClosest",
                                         "FormAction_PassToOffensive",
                                         "FormAction_PassToOffensiveOpen",
                                         "FormAction_PassToOffensiveOpenOverhead",
                                         "FormAction_PassToOffensiveOpenRicochet",
                                         "FormAction_PassToOffensiveOverhead",
                                         "FormAction_PassToOffensiveRicochet",
                                         "FormAction_PassToSafest",
                                         "FormAction_PassToSafestRicochet",
                                         "FormAction_RicochetShot",
                                         "FormAction_Shoot",
                                         "FormAction_SuperShot",
                                         "FormAction_SuperTeleport"};
// Every action but the two that need an opponent holding the ball.
const std::set<std::string> kWithoutAHolder = [] {
    std::set<std::string> names(kOutputOrder.begin(), kOutputOrder.end());
    names.erase("FormAction_Tackle");
    names.erase("FormAction_ChasePlayerWithBall");
    return names;
}();
const std::set<std::string> kShots{"FormAction_Shoot", "FormAction_SuperShot", "FormAction_RicochetShot"};

TEST_F(ShippedPolicies, EveryOfflineSkillLoadsInGameplayAndTrainingAndPlaysTheSituation) {
    const auto skills = CatalogueSkills();
    ASSERT_EQ(skills.size(), 22u);
    for (const auto& skill : skills) {
        SCOPED_TRACE(skill.id);
        const auto gameplay = DataUtils::GetModel(skill.id, true);
        const auto training = DataUtils::GetModel(skill.id + "_1", false);
        ASSERT_TRUE(gameplay && gameplay->modelData);
        ASSERT_TRUE(training && training->modelData);
        EXPECT_EQ(gameplay->name, skill.id + "_1");
        for (const auto& observation : Observations()) {
            const Scores scores = Decide(gameplay, observation);
            EXPECT_EQ(scores, Decide(training, observation)) << "both modes load the same file";
            // Inside (-1, 1): clipping continuous actions keeps the ranking.
            for (float s : scores) EXPECT_LT(std::fabs(s), 1.0f);
        }

        // With the ball: shoot within range, never from afar.
        EXPECT_TRUE(kShots.count(BestOf(Decide(gameplay, kHoldingNearGoal), kWithTheBall)));
        EXPECT_FALSE(kShots.count(BestOf(Decide(gameplay, kHoldingFarFromGoal), kWithTheBall)));
        // Without it: run for a free ball (the tackle and the chase refuse
        // one), go for a holder within reach.
        EXPECT_EQ(BestOf(Decide(gameplay, kNearestToFreeBall), kWithoutAHolder),
                  "FormAction_MoveToPredictedBall");
        const std::string challenge = Ranking(Decide(gameplay, kHolderWithinReach)).front();
        EXPECT_TRUE(challenge == "FormAction_Tackle" || challenge == "FormAction_SuperSize") << challenge;
        // Otherwise the skill's own way of playing leads.
        EXPECT_TRUE(
            kCategoryGroups.at(skill.category).count(Ranking(Decide(gameplay, kNothingToChase)).front()));
    }
}

// Far from the goal with the ball at their feet, attack dribbles or passes
// forward, defence clears and teamwork passes safe.
TEST_F(ShippedPolicies, EachCategoryPlaysTheBallItsOwnWay) {
    for (const auto& skill : CatalogueSkills()) {
        SCOPED_TRACE(skill.id);
        const std::string best =
            BestOf(Decide(DataUtils::GetModel(skill.id, true), kHoldingFarFromGoal), kWithTheBall);
        EXPECT_TRUE(kCategoryGroups.at(skill.category).count(best)) << best;
    }
}

// A mid-pitch moment with the given slots changed: 26 m from the own goal,
// 26 m from the attacked one, everyone 16 m away, the ball in the attacked
// half, no super power ready, this pawn not its side's nearest to the ball.
Observation MidPitch(std::initializer_list<std::pair<int, float>> values) {
    constexpr int newest = Engine::ML::PolicyModel::kInputSize - 62;
    Observation o = Situation({{0, 0.5f},
                               {1, 0.5f},
                               {2, 0.5f},
                               {3, 0.3f},
                               {4, 0.3f},
                               {5, 0.3f},
                               {6, 0.3f},
                               {7, 0.3f},
                               {8, 0.3f},
                               {9, 0.3f},
                               {10, 0.3f},
                               {23, 0.5f},
                               {24, 0.5f},
                               {29, 1.0f},
                               {31, 0.1f}});
    for (auto [slot, value] : values) o[newest + slot] = value;
    return o;
}

// Each policy-chosen action leads the ranking of its category's policies in
// some situation, among the actions whose conditions let them run there, so
// the whole catalogue appears in play. An empty cell: that category is not
// pinned there.
TEST_F(ShippedPolicies, EveryActionLeadsItsCategoryInSomeSituation) {
    const std::set<std::string> withBall = kWithTheBall;
    std::set<std::string> withoutBall(kOutputOrder.begin(), kOutputOrder.end());
    for (const auto& name : kWithTheBall) withoutBall.erase(name);
    auto without = [](std::set<std::string> names, std::initializer_list<const char*> refused) {
        for (const char* name : refused) names.erase(name);
        return names;
    };
    // Conditions: marking and covering refuse a ball the own side holds,
    // tackle and chase want an opponent on it.
    const auto teammateHolds = without(withoutBall, {"FormAction_Tackle", "FormAction_ChasePlayerWithBall",
                                                     "FormAction_MoveDefensive", "FormAction_MoveCoverGoal"});
    const auto opponentHolds = withoutBall;
    const auto freeBall = without(withoutBall, {"FormAction_Tackle", "FormAction_ChasePlayerWithBall"});
    struct Case {
        const char* what;
        Observation observation;
        std::set<std::string> runnable;
        const char *attack, *defence, *teamwork;
    };
    const Case cases[] = {
        {"holding in range", MidPitch({{28, 1}, {1, 0.2f}, {2, 0.2f}, {10, 0}}), withBall, "FormAction_Shoot",
         "FormAction_Shoot", "FormAction_Shoot"},
        {"holding in range, power ready", MidPitch({{28, 1}, {1, 0.2f}, {2, 0.2f}, {10, 0}, {29, 0}}),
         withBall, "FormAction_SuperShot", "", ""},
        {"holding in range by a side wall", MidPitch({{28, 1}, {1, 0.25f}, {2, 0.22f}, {10, 0}, {22, 0.4f}}),
         withBall, "FormAction_RicochetShot", "FormAction_Shoot", "FormAction_RicochetShot"},
        {"pressed in the attacked half", MidPitch({{28, 1}, {10, 0}, {3, 0.03f}}), withBall,
         "FormAction_PassToOffensiveOpen", "FormAction_PassToSafest", "FormAction_PassToSafest"},
        {"pressed in the own half", MidPitch({{28, 1}, {10, 0}, {3, 0.03f}, {31, -0.2f}}), withBall,
         "FormAction_PassToOffensive", "", ""},
        {"pressed by a wall, attacked half", MidPitch({{28, 1}, {10, 0}, {3, 0.03f}, {22, -0.4f}}), withBall,
         "FormAction_PassToOffensiveRicochet", "", "FormAction_PassToOffensiveOpenRicochet"},
        {"pressed by a wall, own half", MidPitch({{28, 1}, {10, 0}, {3, 0.03f}, {22, 0.4f}, {31, -0.2f}}),
         withBall, "", "", "FormAction_PassToSafestRicochet"},
        {"pressed near the own goal", MidPitch({{28, 1}, {10, 0}, {3, 0.03f}, {0, 0.15f}, {31, -0.3f}}),
         withBall, "", "FormAction_ClearBall", "FormAction_PassToOffensiveOverhead"},
        {"pressed beside a teammate", MidPitch({{28, 1}, {10, 0}, {3, 0.03f}, {7, 0.03f}}), withBall, "", "",
         "FormAction_PassToClosest"},
        {"holding, free", MidPitch({{28, 1}, {10, 0}}), withBall, "FormAction_MoveWithBall",
         "FormAction_MoveWithBall", "FormAction_MoveWithBall"},
        {"holding, free, power ready", MidPitch({{28, 1}, {10, 0}, {29, 0}}), withBall,
         "FormAction_SuperTeleport", "", ""},
        {"holding, free, near the own goal", MidPitch({{28, 1}, {10, 0}, {0, 0.15f}, {31, -0.3f}}), withBall,
         "", "", "FormAction_PassToOffensiveOpenOverhead"},
        {"nearest, holder within reach", MidPitch({{23, 0}, {10, 0.05f}, {18, 1}}), opponentHolds,
         "FormAction_Tackle", "FormAction_Tackle", "FormAction_Tackle"},
        {"nearest, holder out of reach", MidPitch({{23, 0}}), without(opponentHolds, {"FormAction_Tackle"}),
         "FormAction_ChasePlayerWithBall", "FormAction_ChasePlayerWithBall",
         "FormAction_ChasePlayerWithBall"},
        {"nearest to a free ball", MidPitch({{23, 0}}), freeBall, "FormAction_MoveToPredictedBall",
         "FormAction_MoveToPredictedBall", "FormAction_MoveToPredictedBall"},
        {"nearest, near the own goal, power ready",
         MidPitch({{23, 0}, {10, 0.05f}, {0, 0.15f}, {31, -0.3f}, {29, 0}}), opponentHolds, "",
         "FormAction_SuperSize", ""},
        {"nearest, a pass coming close", MidPitch({{23, 0}, {10, 0.05f}, {20, 1}}), freeBall, "", "",
         "FormAction_StandStill"},
        {"a teammate holds the ball", MidPitch({{23, 0.9f}, {24, 0.5f}}), teammateHolds,
         "FormAction_MoveOffensiveArea", "FormAction_MoveToDefensiveArea",
         "FormAction_MoveToOpenSpaceNearby"},
        {"an opponent holds the ball", MidPitch({{23, 0.3f}, {24, 0.9f}}), opponentHolds,
         "FormAction_MoveOffensive", "FormAction_MoveDefensive", "FormAction_MoveCentralArea"},
        {"an opponent holds it, near the own goal",
         MidPitch({{23, 0.3f}, {24, 0.9f}, {0, 0.15f}, {31, -0.3f}}), opponentHolds, "",
         "FormAction_MoveCoverGoal", ""},
        {"a free ball, beside a teammate", MidPitch({{7, 0.03f}}), freeBall, "", "", "FormAction_Debunch"},
    };
    std::set<std::string> led;
    for (const auto& skill : CatalogueSkills()) {
        const auto model = DataUtils::GetModel(skill.id, true);
        for (const Case& c : cases) {
            const char* expected = skill.category == "OFFENSE"   ? c.attack
                                   : skill.category == "DEFENSE" ? c.defence
                                                                 : c.teamwork;
            if (!*expected) continue;
            const std::string best = BestOf(Decide(model, c.observation), c.runnable);
            EXPECT_EQ(best, expected) << skill.id << ": " << c.what;
            led.insert(best);
        }
    }
    EXPECT_EQ(led.size(), kOutputOrder.size()) << "an action leads no situation";
}

TEST_F(ShippedPolicies, ScoresFollowTheObservationAndDifferBetweenSkillsOfOneCategory) {
    const auto observations = Observations();
    const auto finisher = DataUtils::GetModel("offense_01", true);
    const auto playmaker = DataUtils::GetModel("offense_02", true);
    EXPECT_NE(Decide(finisher, observations[2]), Decide(finisher, observations[3]));
    EXPECT_NE(Decide(finisher, observations[2]), Decide(playmaker, observations[2]));
}

TEST_F(ShippedPolicies, TrainingSettingsNameShippedModels) {
    std::string text;
    DataUtils::LoadConfig("LaunchTraining.json", [&](const std::string& t) { text = t; });
    const auto configs = nlohmann::json::parse(text).at("agentConfigs");
    ASSERT_EQ(configs.size(), 8u);
    for (const auto& config : configs) {
        const std::string id = config.at("modelId").get<std::string>();
        SCOPED_TRACE(id);
        EXPECT_NO_THROW(DataUtils::GetModel(id, false));
    }
}

}  // namespace
