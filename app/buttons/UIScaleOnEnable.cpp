/*
 * Restarts a delayed scale tween on every enable, with the delay taken from the sibling index.
 */
#include "app/buttons/UIScaleOnEnable.h"

#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/tween/Tweens.h"

namespace TARN::UI {

double UIScaleOnEnable::Delay() const {
    const float index = static_cast<float>(GetTransform()->GetSiblingIndex());
    // With 4 columns, child 6 gets column 2 and waits 2 * 0.05 = 0.1 seconds. Zero or negative
    // columns mean no stagger, which also keeps fmod from dividing by zero.
    const float column = columns > 0.0f ? std::trunc(std::fmod(index, columns)) : 0.0f;
    return column * delayPerSibling;
}

void UIScaleOnEnable::OnEnable() {
    Engine::Transform* transform = GetTransform();
    transform->SetLocalScale(glm::vec3(startScale));
    // A re-enable starts the pop-in again.
    if (_popIn) _popIn->Kill();
    // The tween grows from 0, not from startScale.
    auto tween = Engine::Tweens::Value(transform, 0.0f, endScale, scaleTime,
                                       [transform](float v) { transform->SetLocalScale(glm::vec3(v)); });
    tween->SetEase(easeType).SetDelay(Delay());
    _popIn = tween;
}

}  // namespace TARN::UI
