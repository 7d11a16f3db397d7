#pragma once
// Member names of the enumerations designer data is keyed by, taken from the
// wire names so a map key reads "legendary" or "Gold" as the backend does.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "data/backend/api/models/RarityEnum.h"
#include "data/backend/api/models/SeasonData.h"
#include "engine/kernel/FieldTable.h"

namespace TARN::UI {

// Global ranks by rating, lowest first.
enum class Rank : int {
    Rookie,
    Bronze_1,
    Bronze_2,
    Bronze_3,
    Silver_1,
    Silver_2,
    Silver_3,
    Gold_1,
    Gold_2,
    Gold_3,
    Platinum_1,
    Platinum_2,
    Platinum_3,
    Diamond_1,
    Diamond_2,
    Diamond_3,
    Champion_1,
    Champion_2,
    Champion_3,
};

enum class ResolutionSizes : int { Small = 0, Medium = 1, Large = 2, Extra_Large = 3 };

namespace detail {
template <typename E, std::size_t N>
std::vector<std::pair<E, std::string_view>> NamesOf(const std::array<TARN::Json::EnumMember<E>, N>& members) {
    std::vector<std::pair<E, std::string_view>> out;
    for (const auto& m : members) out.emplace_back(m.value, m.name);
    return out;
}
}  // namespace detail

// The Tier name parsed with exact letter case; false for anything else.
bool TryParseTier(std::string_view name, Tier& tier);
std::string_view TierName(Tier tier);
std::string_view RarityName(RarityEnum rarity);

}  // namespace TARN::UI

template <>
struct Engine::EnumNames<TARN::RarityEnum> {
    static const std::vector<std::pair<TARN::RarityEnum, std::string_view>>& Get() {
        static const auto names = TARN::UI::detail::NamesOf(DescribeEnum(TARN::RarityEnum{}));
        return names;
    }
};
template <>
struct Engine::EnumNames<TARN::Tier> {
    static const std::vector<std::pair<TARN::Tier, std::string_view>>& Get() {
        static const auto names = TARN::UI::detail::NamesOf(DescribeEnum(TARN::Tier{}));
        return names;
    }
};
template <>
struct Engine::EnumNames<TARN::UI::ResolutionSizes> {
    static const std::vector<std::pair<TARN::UI::ResolutionSizes, std::string_view>>& Get() {
        using R = TARN::UI::ResolutionSizes;
        static const std::vector<std::pair<R, std::string_view>> names = {
            {R::Small, "Small"}, {R::Medium, "Medium"}, {R::Large, "Large"}, {R::Extra_Large, "Extra_Large"}};
        return names;
    }
};
template <>
struct Engine::EnumNames<TARN::UI::Rank> {
    static const std::vector<std::pair<TARN::UI::Rank, std::string_view>>& Get();
};
