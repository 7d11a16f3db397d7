/*
 * Picks a badge sprite and puts it on the image. Global badges come from the selector's own rank
 * images, while seasonal ones come from a tier map that the selectors share and Awake fills, so an
 * Awake must have run before a seasonal badge is set. The leaderboard overloads choose between the
 * two by the selected season.
 */
#include "ui/widgets/BadgeSelector.h"

#include <algorithm>

#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void BadgeSelector::Awake() {
    if (!image) image = GetGameObject()->GetComponent<Engine::UI::Image>();
    // The first Awake decides the contents for later selectors too: even without a sprite map it
    // leaves an empty map behind, and they stop here.
    if (s_tierMap) return;
    s_tierMap = std::make_unique<std::map<Tier, std::shared_ptr<Engine::UI::Sprite>>>();
    if (const SpriteMap* map = badgeSpriteMap.Get())
        for (const auto& [key, sprite] : map->map) {
            Tier tier;
            if (TryParseTier(key, tier))
                (*s_tierMap)[tier] = sprite;
            else
                Engine::Log::Error("Failed to parse Badge Sprite Map for key:" + key);
        }
}

void BadgeSelector::SetGlobalBadge(int rating, int rank, ResolutionSizes resolutionSize) {
    std::shared_ptr<Engine::UI::Sprite> sprite;
    if (const RankingImages* ranks = rankImages.Get())
        sprite = ranks->GetSprite(rating, rank, resolutionSize);
    if (!sprite) Engine::Log::Error("RANK SPRITE NULL");
    // A null sprite is still handed to the image, whereas a missing seasonal tier leaves the old
    // badge in place.
    if (auto* img = image.Get()) img->SetSprite(sprite);
}

void BadgeSelector::SetSeasonalBadge(Tier tier) {
    if (!s_tierMap || !s_tierMap->contains(tier)) {
        Engine::Log::Error("TierToBadge Dictionary not containing selected tier:" +
                           std::string(TierName(tier)));
        return;
    }
    if (auto* img = image.Get()) img->SetSprite(s_tierMap->at(tier));
}

void BadgeSelector::SetBadge(int rating, int ranking) {
    SetGlobalBadge(rating, ranking, ResolutionSizes::Large);
}

Tier BadgeSelector::ClampTier(int tier) {
    // Relies on First and Participation being the lowest and highest tier values; a number below
    // First becomes First.
    return static_cast<Tier>(
        std::clamp(tier, static_cast<int>(Tier::First), static_cast<int>(Tier::Participation)));
}

void BadgeSelector::SetBadge(const LeaderboardResult::PlayerEntry& entry) {
    if (GlobalData::IsGlobalSeasonSelected())
        SetGlobalBadge(entry.rating, entry.rank, ResolutionSizes::Small);
    else
        SetSeasonalBadge(ClampTier(entry.tier));
}

void BadgeSelector::SetBadge(const LeaderboardResult::LeaderboardEntry& entry) {
    if (GlobalData::IsGlobalSeasonSelected())
        SetGlobalBadge(entry.rating, entry.ranking, ResolutionSizes::Small);
    else
        SetSeasonalBadge(ClampTier(entry.tier));
}

}  // namespace TARN::UI
