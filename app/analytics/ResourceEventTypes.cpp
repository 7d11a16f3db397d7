/*
 * Turns resource flow, item and currency values into the text that stands for them in event
 * parameters, with one switch per enumeration and a fallback after it for values that match no
 * case.
 */
#include "app/analytics/ResourceEventTypes.h"

namespace TARN::Analytics {

std::string ToString(ResourceFlowType value) {
    switch (value) {
        case ResourceFlowType::Source:
            return "Source";
        case ResourceFlowType::Sink:
            return "Sink";
        case ResourceFlowType::Undefined:
            break;
    }
    // Undefined and a value outside the enumeration both end here, so a flow cast from 5 also
    // reads "Undefined".
    return "Undefined";
}

std::string ToString(ResourceItemType value) {
    switch (value) {
        case ResourceItemType::Arena:
            return "Arena";
        case ResourceItemType::CharacterPack:
            return "CharacterPack";
        case ResourceItemType::MysteryBox:
            return "MysteryBox";
        case ResourceItemType::Skill:
            return "Skill";
        case ResourceItemType::DailyReward:
            return "DailyReward";
        case ResourceItemType::LeagueResult:
            return "LeagueResult";
        case ResourceItemType::BattlePassReward:
            return "BattlePassReward";
        case ResourceItemType::BattlePassMission:
            return "BattlePassMission";
    }
    // A value with no case comes out as its number, 8 as "8", so a new item type needs its own
    // case to travel by name.
    return std::to_string(static_cast<int>(value));
}

std::string ToString(ResourceCurrency value) {
    switch (value) {
        case ResourceCurrency::Coins:
            return "Coins";
        case ResourceCurrency::SkillPoints:
            return "SkillPoints";
        case ResourceCurrency::Free:
            return "Free";
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace TARN::Analytics
