/*
 * Translates enum values to text names and back by walking tables of value and name pairs, and
 * defines the table for Rank. Lookups scan from the front and stop at the first match.
 */
#include "ui/data/DataEnums.h"

namespace TARN::UI {

// Names must match exactly, including case. On false, tier keeps the value the caller gave it.
bool TryParseTier(std::string_view name, Tier& tier) {
    for (const auto& [value, member] : Engine::EnumNames<Tier>::Get())
        if (member == name) {
            tier = value;
            return true;
        }
    return false;
}

// A value without a row in the table gives an empty view, not an error.
std::string_view TierName(Tier tier) {
    for (const auto& [value, member] : Engine::EnumNames<Tier>::Get())
        if (value == tier) return member;
    return "";
}

std::string_view RarityName(RarityEnum rarity) {
    for (const auto& [value, member] : Engine::EnumNames<RarityEnum>::Get())
        if (value == rarity) return member;
    return "";
}

}  // namespace TARN::UI

const std::vector<std::pair<TARN::UI::Rank, std::string_view>>& Engine::EnumNames<TARN::UI::Rank>::Get() {
    using R = TARN::UI::Rank;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new Rank member needs a row here, or searches of this table won't find it.
    static const std::vector<std::pair<R, std::string_view>> names = {
        {R::Rookie, "Rookie"},         {R::Bronze_1, "Bronze_1"},     {R::Bronze_2, "Bronze_2"},
        {R::Bronze_3, "Bronze_3"},     {R::Silver_1, "Silver_1"},     {R::Silver_2, "Silver_2"},
        {R::Silver_3, "Silver_3"},     {R::Gold_1, "Gold_1"},         {R::Gold_2, "Gold_2"},
        {R::Gold_3, "Gold_3"},         {R::Platinum_1, "Platinum_1"}, {R::Platinum_2, "Platinum_2"},
        {R::Platinum_3, "Platinum_3"}, {R::Diamond_1, "Diamond_1"},   {R::Diamond_2, "Diamond_2"},
        {R::Diamond_3, "Diamond_3"},   {R::Champion_1, "Champion_1"}, {R::Champion_2, "Champion_2"},
        {R::Champion_3, "Champion_3"}};
    return names;
}
