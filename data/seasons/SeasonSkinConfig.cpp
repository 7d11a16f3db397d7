/*
 * Finds a tier's sprite path by the tier's name and registers the asset type.
 */
#include "data/seasons/SeasonSkinConfig.h"

#include "engine/kernel/TypeRegistry.h"

namespace TARN {

// The check allows a call before each load, as LoadSeasonSkinConfig does, without registering
// twice.
void SeasonSkinConfig::RegisterType() {
    if (!Engine::TypeRegistry::Of<SeasonSkinConfig>())
        Engine::TypeRegistry::Register<SeasonSkinConfig>("SeasonSkinConfig");
}

namespace {
std::string SpriteOf(const std::map<std::string, std::string>& map, Tier tier) {
    // The key is the name from the enum's description, so map keys must match it exactly.
    for (const auto& member : DescribeEnum(Tier{}))
        if (member.value == tier) {
            const auto it = map.find(std::string(member.name));
            return it == map.end() ? "" : it->second;
        }
    return "";
}
}  // namespace

std::string SeasonSkinConfig::GetTierIconSprite(Tier tier) const {
    return SpriteOf(tierBadges, tier);
}
std::string SeasonSkinConfig::GetRewardsImageSprite(Tier tier) const {
    return SpriteOf(tierRewards, tier);
}

}  // namespace TARN
