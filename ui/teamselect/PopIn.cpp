/*
 * Hides the entry at scale zero before its delayed growth; with offset 8, sibling 12 waits (12 -
 * 8) x 0.05 = 0.2 s.
 */
#include "ui/teamselect/PopIn.h"

#include "engine/tween/Tweens.h"

namespace TARN::UI {

Engine::TweenHandle PopIn(Engine::Transform* transform, int siblingOffset) {
    transform->SetLocalScale(glm::vec3(0.0f));
    const double delay = (static_cast<double>(transform->GetSiblingIndex()) - siblingOffset) * 0.05;
    auto tween = Engine::Tweens::Scale(transform, 1.0f, 0.5);
    tween->SetEase(Engine::Ease::OutCirc);
    if (delay > 0.0) tween->SetDelay(delay);
    return tween;
}

}  // namespace TARN::UI
