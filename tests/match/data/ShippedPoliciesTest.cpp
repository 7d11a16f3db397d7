// The policies the game ships in its packaged "Models" folder: every skill of
// the offline catalogue has one, it loads and runs through DataUtils in both
// modes, it ranks the actions of its category's group above all others, and
// the training settings name only shipped models.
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
#include "tests/support/TempFolder.h"

using QEL::AI::Data::DataUtils;

namespace {

// Policy output i scores entry i of the action names in ordinal order.
constexpr std::array<const char*, 28> kOutputOrder{
    "FormAction_ChasePlayerWithBall",
    "FormAction_ClearBall",
    "FormAction_Debunch",
    "FormAction_MoveCentralArea",
    "FormAction_MoveCoverGoal",
    "FormAction_MoveDefensive",
    "FormAction_MoveOffensive",
    "FormAction_MoveOffensiveArea",
    "FormAction_MoveToDefensiveArea",
    "FormAction_MoveToOpenSpaceNearby",
    "FormAction_MoveToPredictedBall",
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
    "FormAction_StandStill",
    "FormAction_SuperShot",
    "FormAction_SuperSize",
    "FormAction_SuperTeleport",
    "FormAction_Tackle",
};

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

TEST_F(ShippedPolicies, EveryOfflineSkillPlaysItsCategoryInGameplayAndTraining) {
    const auto skills = CatalogueSkills();
    ASSERT_EQ(skills.size(), 22u);
    for (const auto& skill : skills) {
        SCOPED_TRACE(skill.id);
        const auto& group = kCategoryGroups.at(skill.category);
        const auto gameplay = DataUtils::GetModel(skill.id, true);
        const auto training = DataUtils::GetModel(skill.id + "_1", false);
        ASSERT_TRUE(gameplay && gameplay->modelData);
        ASSERT_TRUE(training && training->modelData);
        EXPECT_EQ(gameplay->name, skill.id + "_1");
        for (const auto& observation : Observations()) {
            const Scores scores = Decide(gameplay, observation);
            EXPECT_EQ(scores, Decide(training, observation)) << "both modes load the same file";
            // The whole group ranks first, whatever the observation.
            const auto ranking = Ranking(scores);
            const std::set<std::string> top(ranking.begin(),
                                            ranking.begin() + static_cast<long>(group.size()));
            EXPECT_EQ(top, group);
            // Inside (-1, 1): clipping continuous actions keeps the ranking.
            for (float s : scores) EXPECT_LT(std::fabs(s), 1.0f);
        }
    }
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
