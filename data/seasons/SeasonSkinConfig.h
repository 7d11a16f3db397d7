#pragma once
// A season's look, as the designer sets it: background, logos, transition
// background and league button sprites, the tier badge and tier reward
// images keyed by Tier name, and the season's music. Loaded by the resource
// path the season record names (Seasons::LoadSeasonSkinConfig). Sprites and
// clips are held as resource paths; the UI resolves them.
#include <map>
#include <string>

#include "data/backend/api/models/SeasonData.h"
#include "engine/kernel/DataAsset.h"

namespace TARN {

class SeasonSkinConfig : public Engine::DataAsset {
public:
    std::string background;
    std::string logo;
    std::string licenceLogo;
    std::string transitionBackground;
    std::string leagueButton;
    std::map<std::string, std::string> tierBadges;   // Tier name -> sprite path
    std::map<std::string, std::string> tierRewards;  // Tier name -> sprite path
    std::string music;

    // The sprite reference under the tier's name, "" without a log when the
    // map has none.
    std::string GetTierIconSprite(Tier tier) const;
    std::string GetRewardsImageSprite(Tier tier) const;

    // Registers the asset type under "SeasonSkinConfig" once.
    static void RegisterType();

    static void DescribeFields(auto& t) {
        t.Field("background", &SeasonSkinConfig::background)
            .Field("logo", &SeasonSkinConfig::logo)
            .Field("licenceLogo", &SeasonSkinConfig::licenceLogo)
            .Field("transitionBackground", &SeasonSkinConfig::transitionBackground)
            .Field("leagueButton", &SeasonSkinConfig::leagueButton)
            .Field("tierBadges", &SeasonSkinConfig::tierBadges)
            .Field("tierRewards", &SeasonSkinConfig::tierRewards)
            .Field("music", &SeasonSkinConfig::music);
    }
};

}  // namespace TARN
