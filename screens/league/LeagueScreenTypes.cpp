#include "screens/league/LeagueScreenTypes.h"

namespace TARN::Screens {

void RegisterLeagueScreenTypes() {}

}  // namespace TARN::Screens
