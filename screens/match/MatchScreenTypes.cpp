#include "screens/match/MatchScreenTypes.h"

namespace TARN::Screens {

void RegisterMatchScreenTypes() {}

}  // namespace TARN::Screens
