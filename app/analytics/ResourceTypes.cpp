/*
 * Gives the member names under which resource flows, item types and currencies are reported; a
 * value that matches no case is given as its decimal number.
 */
#include "app/analytics/ResourceTypes.h"

namespace TARN::Analytics {

std::string ToString(ResourceFlowType flow) {
    switch (flow) {
        case ResourceFlowType::Undefined:
            return "Undefined";
        case ResourceFlowType::Source:
            return "Source";
        case ResourceFlowType::Sink:
            return "Sink";
    }
    // Undefined has a case of its own, so only a value outside the enumeration gets here: a flow
    // cast from 5 gives "5", not "Undefined".
    return std::to_string(static_cast<int>(flow));
}

std::string ToString(ResourceItemType itemType) {
    switch (itemType) {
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
    return std::to_string(static_cast<int>(itemType));
}

std::string ToString(ResourceCurrency currency) {
    switch (currency) {
        case ResourceCurrency::Coins:
            return "Coins";
        case ResourceCurrency::SkillPoints:
            return "SkillPoints";
        case ResourceCurrency::Free:
            return "Free";
    }
    // The strings above are event data, so changing one changes what is reported. A currency cast
    // from 3 has no name and gives "3".
    return std::to_string(static_cast<int>(currency));
}

}  // namespace TARN::Analytics
