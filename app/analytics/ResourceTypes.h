#pragma once
// The enumerations of resource reports (coins and skill points earned or
// spent); their member names travel as event parameters.
#include <string>

namespace TARN::Analytics {

enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

enum class ResourceItemType {
    Arena = 0,
    CharacterPack = 1,
    MysteryBox = 2,
    Skill = 3,
    DailyReward = 4,
    LeagueResult = 5,
    BattlePassReward = 6,
    BattlePassMission = 7,
};

enum class ResourceCurrency { Coins = 0, SkillPoints = 1, Free = 2 };

std::string ToString(ResourceFlowType flow);
std::string ToString(ResourceItemType itemType);
std::string ToString(ResourceCurrency currency);

}  // namespace TARN::Analytics
