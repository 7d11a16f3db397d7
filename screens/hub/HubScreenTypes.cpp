#include "screens/hub/HubScreenTypes.h"

namespace TARN::Screens {

void RegisterHubScreenTypes() {}

}  // namespace TARN::Screens
