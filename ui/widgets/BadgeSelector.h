#pragma once
// Shows a rank badge: the global one by rating and rank, or a season tier's.
// The tier map is built once per process from the first selector's sprite
// map, whose keys must be Tier names in their exact case.
#include <map>
#include <memory>

#include "data/backend/api/models/LeaderboardResult.h"
#include "data/backend/api/models/SeasonData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Image.h"
#include "ui/data/RankingImages.h"
#include "ui/data/SpriteMap.h"

namespace TARN::UI {

class BadgeSelector : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<SpriteMap> badgeSpriteMap;
    Engine::Ref<RankingImages> rankImages;

    void SetGlobalBadge(int rating, int rank, ResolutionSizes resolutionSize);
    void SetSeasonalBadge(Tier tier);
    // The global badge while the global season is selected; a seasonal
    // league has no tier here, so it shows the global badge for the rating
    // too (large).
    void SetBadge(int rating, int ranking);
    // A leaderboard row: the global badge (small) in the global season, else
    // its tier's badge; a tier number outside the tiers is clamped to them.
    void SetBadge(const LeaderboardResult::PlayerEntry& entry);
    void SetBadge(const LeaderboardResult::LeaderboardEntry& entry);
    static Tier ClampTier(int tier);

    // Drops the process-wide tier map (tests build their own).
    static void ResetTierMap() { s_tierMap.reset(); }

    void Awake() override;

    static void DescribeFields(auto& t) {
        t.Field("image", &BadgeSelector::image)
            .Field("badgeSpriteMap", &BadgeSelector::badgeSpriteMap)
            .Field("rankImages", &BadgeSelector::rankImages);
    }

private:
    static inline std::unique_ptr<std::map<Tier, std::shared_ptr<Engine::UI::Sprite>>> s_tierMap;
};

}  // namespace TARN::UI
