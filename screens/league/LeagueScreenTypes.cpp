/*
 * Enters the league screens, the unlock popup, the line-up places and the panels in the type
 * registry under fixed names. ShowScreenNamed finds a screen by such a string, so registration has
 * to come before the lookup.
 */
#include "screens/league/LeagueScreenTypes.h"

#include "engine/kernel/TypeRegistry.h"
#include "screens/league/LeagueLineUpSlots.h"
#include "screens/league/DudAzezIelection_VidAdurListItem.h"
#include "screens/league/Popup_LeagueArenaUnlock.h"
#include "screens/league/ScreenArenasDisplayConfig.h"
#include "screens/league/Screen_DudAzezIelection.h"
#include "screens/league/Screen_LeagueArenas.h"
#include "screens/league/Screen_LeagueHome.h"
#include "screens/league/Screen_LeagueLineUp.h"
#include "screens/league/Screen_LeagueMatched.h"
#include "screens/league/Screen_LeagueOpponent_Detail.h"
#include "screens/league/VidAdurPanels.h"

namespace TARN::Screens {

namespace {
// T supplies the type and `name` its key. The compiler doesn't compare the two, so a renamed class
// needs its string checked by hand.
template <typename T>
void Add(const char* name) {
    Engine::TypeRegistry::RegisterUnlessNamed<T>(name);
}
}  // namespace

void RegisterLeagueScreenTypes() {
    Add<ScreenArenasDisplayConfig>("ScreenArenasDisplayConfig");
    Add<Screen_LeagueHome>("Screen_LeagueHome");
    Add<Screen_LeagueArenas>("Screen_LeagueArenas");
    Add<Popup_LeagueArenaUnlock>("Popup_LeagueArenaUnlock");
    Add<Screen_LeagueMatched>("Screen_LeagueMatched");
    Add<Screen_LeagueOpponent_Detail>("Screen_LeagueOpponent_Detail");
    Add<Screen_LeagueLineUp>("Screen_LeagueLineUp");
    // The shared base LeagueLineUp_PlayerSlot has no entry here; both derived DescribeFields call
    // the base one, so `button` is still described.
    Add<LeagueLineUp_StartingPlayerSlot>("LeagueLineUp_StartingPlayerSlot");
    Add<LeagueLineUp_SubPlayerSlot>("LeagueLineUp_SubPlayerSlot");
    Add<Screen_DudAzezIelection>("Screen_DudAzezIelection");
    // The key leaves out the League namespace the type lives in.
    Add<League::LeagueVidAdurPanel>("LeagueVidAdurPanel");
    Add<League::VidAdurSpot>("VidAdurSpot");
    Add<DudAzezIelection_VidAdurListItem>("DudAzezIelection_VidAdurListItem");
}

}  // namespace TARN::Screens
