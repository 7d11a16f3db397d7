#pragma once
// The pop-in of collection entries: the entry's scale grows from 0 to 1 over
// 0.5 s with an out-circular ease after a delay by its place among its
// siblings, so a list fills in a ripple.
#include "engine/kernel/Transform.h"
#include "engine/tween/Tween.h"

namespace TARN::UI {

// `siblingOffset` shifts the ripple: with 8, the first nine siblings start
// at once. A delay of zero or less means none.
Engine::TweenHandle PopIn(Engine::Transform* transform, int siblingOffset);

}  // namespace TARN::UI
