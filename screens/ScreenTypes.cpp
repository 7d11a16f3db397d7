/*
 * Runs the registration functions of the four screen groups in turn, the hub's first and the
 * intro's last.
 */
#include "screens/ScreenTypes.h"

#include "screens/hub/HubScreenTypes.h"
#include "screens/intro/IntroScreenTypes.h"
#include "screens/league/LeagueScreenTypes.h"
#include "screens/match/MatchScreenTypes.h"

namespace TARN::Screens {

void RegisterScreenTypes() {
    RegisterHubScreenTypes();
    RegisterLeagueScreenTypes();
    RegisterMatchScreenTypes();
    RegisterIntroScreenTypes();
}

}  // namespace TARN::Screens
