/*
 * Sets the engine's time scale and keeps _isFast in step with it, since the toggle goes by that
 * flag.
 */
#include "match/cameras/TimeControl.h"

#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::Cameras {

void TimeControl::SetFastForward(float value) {
    Engine::Time::SetTimeScale(value);
    // Slow motion counts as not fast, so the next toggle goes to 3x.
    _isFast = value > 1.0f;
}

void TimeControl::SetNormal() {
    Engine::Time::SetTimeScale(1.0);
    _isFast = false;  // so the next toggle speeds up again
}

void TimeControl::ToggleFastForward() {
    _isFast = !_isFast;
    Engine::Time::SetTimeScale(_isFast ? 3.0 : 1.0);
}

}  // namespace TARN::Cameras
