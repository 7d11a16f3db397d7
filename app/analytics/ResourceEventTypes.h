#pragma once
// The enumerations of resource analytics events, shared by both analytics
// paths and their callers. In event parameters they travel as their names.
#include <string>

namespace TARN::Analytics {

enum class ResourceFlowType : int { Undefined = 0, Source = 1, Sink = 2 };
enum class ResourceItemType : int {
    Arena = 0,
    CharacterPack = 1,
    MysteryBox = 2,
    Skill = 3,
    DailyReward = 4,
    LeagueResult = 5,
    BattlePassReward = 6,
    BattlePassMission = 7,
};
enum class ResourceCurrency : int { Coins = 0, SkillPoints = 1, Free = 2 };

std::string ToString(ResourceFlowType value);
std::string ToString(ResourceItemType value);
std::string ToString(ResourceCurrency value);

}  // namespace TARN::Analytics
