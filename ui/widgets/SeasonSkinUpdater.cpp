/*
 * Picks a season once at start, loads its skin config and pushes the config and then its sprites
 * out through events. With no season or no config, no event is raised.
 */
#include "ui/widgets/SeasonSkinUpdater.h"

#include "data/global/GlobalData.h"
#include "data/seasons/SeasonUtil.h"

namespace TARN::UI {

namespace {
std::unique_ptr<SpriteMap> MapOf(const std::map<std::string, std::string>& paths) {
    auto map = std::make_unique<SpriteMap>();
    for (const auto& [tier, path] : paths) map->map[tier] = Engine::UI::Sprite::Load(path);
    return map;
}
}  // namespace

void SeasonSkinUpdater::Start() {
    std::shared_ptr<SeasonData> season = GlobalData::SelectedSeason;
    // The instance is asked for only when no season is selected and the global data exists.
    if (!season && !GlobalData::isNull()) season = GlobalData::Instance()->GetGlobalSeason();
    if (!season) return;
    SeasonSkinConfig* config = Seasons::LoadSeasonSkinConfig(*season);
    if (config) Apply(*config);
}

void SeasonSkinUpdater::Apply(SeasonSkinConfig& config) {
    // The events pass these maps by reference, so members keep them alive. The next Apply replaces
    // them, and a listener must not hold the old reference past that.
    _badges = MapOf(config.tierBadges);
    _rewards = MapOf(config.tierRewards);
    skinConfigUpdated.Invoke(&config);
    logoUpdatedEvent.Invoke(Engine::UI::Sprite::Load(config.logo));
    backgroundUpdatedEvent.Invoke(Engine::UI::Sprite::Load(config.background));
    transitionBackgroundUpdatedEvent.Invoke(Engine::UI::Sprite::Load(config.transitionBackground));
    tierBadgesUpdatedEvent.Invoke(*_badges);
    tierRewardImagesUpdatedEvent.Invoke(*_rewards);
}

}  // namespace TARN::UI
