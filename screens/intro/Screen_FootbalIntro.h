#pragma once
// The screen over the arena's 3D intro. After INTRO_SECONDS (scaled time),
// or at once on a tap, the intro ends and the match's first point starts:
//   - the timed way closes the in-game transition, waits until it covers the
//     view and until the match has finished its set-up, then StartGame;
//   - a tap (only while the intro plays) hides the intro and calls
//     StartAPoint at once, without the transition and the line-up log.
// Taps from the closing transition on are ignored. Hiding the screen (the
// tap, or the match HUD replacing it at the kick-off) ends the intro and
// opens the transition again over the match.
//
// It wires its own input: the base show step (canvas check, button
// routing) is not run. The routine runs on the persistent host.
#include <any>

#include "app/screens/ScreenBase.h"
#include "engine/kernel/Routine.h"
#include "engine/ui/interaction/EventHandlers.h"

namespace TARN::Screens {

class Screen_FootbalIntro final : public UI::ScreenBase, public Engine::UI::IPointerDownHandler {
public:
    static constexpr double INTRO_SECONDS = 9.0;
    static constexpr int IN_GAME_TRANSITION = 0;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    bool CanHide() const { return _canHide; }

    static void DescribeFields(auto& t) { UI::ScreenBase::DescribeFields(t); }

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    static Engine::Routine TransitionRoutine(Engine::Ref<Screen_FootbalIntro> screen);

    Engine::RoutineHandle _introRoutine;
    bool _hidden = false;
    bool _canHide = false;  // taps end the intro
};

}  // namespace TARN::Screens
