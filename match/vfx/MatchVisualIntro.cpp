/*
 * Switches the timeline on, waits, switches it off and raises the static flag, even when no
 * timeline is set.
 */
#include "match/vfx/MatchVisualIntro.h"

namespace TARN::Visuals {

Engine::Routine MatchVisualIntro::IntroRoutine() {
    if (Engine::GameObject* timeline = _timeline.Get()) timeline->SetActive(true);
    co_await Engine::WaitForSeconds{_duration};
    // Looked up again because the object may have been destroyed during the wait.
    if (Engine::GameObject* timeline = _timeline.Get()) timeline->SetActive(false);
    introDone = true;
}

}  // namespace TARN::Visuals
