#pragma once
// The main hub, where a finished sign-in arrives. The screens build its content.
#include "app/screens/ScreenBase.h"

namespace TARN::Screens {

class Screen_MainScreen : public UI::ScreenBase {};

}  // namespace TARN::Screens
