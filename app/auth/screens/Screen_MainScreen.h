#pragma once
// The main hub, where a finished sign-in arrives. Its menus join with the
// screens that build them; for now its template shows the hub's heading.
#include "app/screens/ScreenBase.h"

namespace TARN::Screens {

class Screen_MainScreen : public UI::ScreenBase {
public:
    static void DescribeFields(auto& t) { UI::ScreenBase::DescribeFields(t); }
};

}  // namespace TARN::Screens
