#include "screens/intro/IntroScreenTypes.h"

namespace TARN::Screens {

void RegisterIntroScreenTypes() {}

}  // namespace TARN::Screens
