/*
 * Numbers the mission kinds and supplies their names as text through a specialization of
 * Engine::EnumNames, so that engine code can list them by name.
 */
#pragma once
// The kinds of mission progress that gameplay and screens count.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace TARN::BattlePass {

enum class MissionType : std::int32_t {
    Logins = 0,
    ScoredGoals = 1,
    PlayedMatches = 2,
    SkillPointsEarned = 3,
    CoinsSpent = 4,
    WonMatches = 5,
    Supershoot = 6,
    LevelIncreased = 7,
    BuyStadium = 8,
    AllSkillUnlocked = 9,
};

}  // namespace TARN::BattlePass

// Specialized outside the TARN namespace because the primary template belongs to Engine.
template <>
struct Engine::EnumNames<TARN::BattlePass::MissionType> {
    static const std::vector<std::pair<TARN::BattlePass::MissionType, std::string_view>>& Get() {
        using M = TARN::BattlePass::MissionType;
        // Built once, on the first call. A kind added to the enum needs a pair here too, or the
        // table has no name for it.
        static const std::vector<std::pair<M, std::string_view>> names{
            {M::Logins, "Logins"},
            {M::ScoredGoals, "ScoredGoals"},
            {M::PlayedMatches, "PlayedMatches"},
            {M::SkillPointsEarned, "SkillPointsEarned"},
            {M::CoinsSpent, "CoinsSpent"},
            {M::WonMatches, "WonMatches"},
            {M::Supershoot, "Supershoot"},
            {M::LevelIncreased, "LevelIncreased"},
            {M::BuyStadium, "BuyStadium"},
            {M::AllSkillUnlocked, "AllSkillUnlocked"}};
        return names;
    }
};
