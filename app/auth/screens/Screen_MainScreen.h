#pragma once
// The main hub, where a finished sign-in arrives. Its menus join with the
// screens that build them; for now it shows the hub's heading and starts
// the menu theme.
#include <any>

#include "app/screens/ScreenBase.h"

namespace TARN::Screens {

class Screen_MainScreen : public UI::ScreenBase {
protected:
    void BeforeShow(const std::any& payload) override;
};

}  // namespace TARN::Screens
