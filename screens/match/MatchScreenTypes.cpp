/*
 * Enters the match screens, their panels and the blend controls in the engine's type registry
 * under fixed string names, then plugs the HUD into the kick-off action. One call of
 * RegisterMatchScreenTypes does both.
 */
#include "screens/match/MatchScreenTypes.h"

#include "engine/kernel/TypeRegistry.h"
#include "screens/match/blend/RuntimeBlendControls.h"
#include "screens/match/blend/TeamBlendStrategyControl.h"
#include "screens/match/hud/PanelScoreAndTime.h"
#include "screens/match/hud/PanelTimeControl.h"
#include "screens/match/hud/Panel_GameControls.h"
#include "screens/match/hud/Screen_LeagueHUD.h"
#include "screens/match/results/LeagueResultPanels.h"
#include "screens/match/results/RankingDisplay.h"
#include "screens/match/results/Screen_LeagueResults.h"

namespace TARN::Screens {

namespace {
// T can't be deduced from the name, so each call spells out both, and the two have to be kept in
// step by hand.
template <typename T>
void Add(const char* name) {
    Engine::TypeRegistry::RegisterUnlessNamed<T>(name);
}
}  // namespace

void RegisterMatchScreenTypes() {
    // A further screen or panel type needs its own line here, with its header included above.
    Add<Screen_LeagueHUD>("Screen_LeagueHUD");
    Add<Panel_GameControls>("Panel_GameControls");
    Add<PanelScoreAndTime>("PanelScoreAndTime");
    Add<PanelTimeControl>("PanelTimeControl");
    Add<RuntimeBlendControls>("RuntimeBlendControls");
    Add<TeamBlendStrategyControl>("TeamBlendStrategyControl");
    Add<Screen_LeagueResults>("Screen_LeagueResults");
    Add<RankingDisplay>("RankingDisplay");
    Add<Panel_LeagueFinalScore>("Panel_LeagueFinalScore");
    Add<Panel_LeagueRewards>("Panel_LeagueRewards");
    Add<Panel_LeagueMatchRanking>("Panel_LeagueMatchRanking");
    Add<Panel_LeagueMatchStatsAndEnd>("Panel_LeagueMatchStatsAndEnd");
    // The kick-off shows the HUD and starts its countdown.
    InstallMatchHudSeams();
}

}  // namespace TARN::Screens
