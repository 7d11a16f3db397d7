// Mission progress counted on the device: each call announces one unit of
// its kind to the mission listeners, and nothing happens without them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battlepass/BattlePassManager.h"

namespace {

using TARN::BattlePass::BattlePassManager;
using TARN::BattlePass::MissionType;

TEST(MissionProgressTest, EachUpdateCountsOneOfItsKind) {
    BattlePassManager::UpdateMissionByType(MissionType::PlayedMatches);  // nobody listens: nothing

    std::vector<std::pair<MissionType, int>> counted;
    const auto id = BattlePassManager::OnUpdateMissionByType.AddListener(
        [&](MissionType type, int amount) { counted.emplace_back(type, amount); });
    BattlePassManager::UpdateMissionByType(MissionType::ScoredGoals);
    BattlePassManager::UpdateMissionByType(MissionType::WonMatches);
    EXPECT_EQ(counted, (std::vector<std::pair<MissionType, int>>{{MissionType::ScoredGoals, 1},
                                                                 {MissionType::WonMatches, 1}}));

    BattlePassManager::OnUpdateMissionByType.RemoveListener(id);
    BattlePassManager::UpdateMissionByType(MissionType::ScoredGoals);
    EXPECT_EQ(counted.size(), 2u);
}

}  // namespace
