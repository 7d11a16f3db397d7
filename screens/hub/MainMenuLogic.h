#pragma once
// The main-menu scene's starter: one frame after the scene begins it starts
// the menu music and opens the main hub (the navigator shows it only once
// when the sign-in flow has opened it already).
#include "engine/kernel/Behaviour.h"

namespace TARN::Screens {

class MainMenuLogic final : public Engine::Behaviour {
public:
    void Start() override;

    static void DescribeFields(auto&) {}

private:
    Engine::Routine OpenTheHub();
};

}  // namespace TARN::Screens
