/*
 * Starts tweens that move or scale the component's own transform. The two start-up effects place
 * the object at its initial value on every enable, so it waits there through the delay, while the
 * drifting object loops in a coroutine begun in Start.
 */
#include "ui/effects/StartupMotion.h"

#include "engine/base/Random.h"
#include "engine/kernel/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/common/GlobalUIFlags.h"

namespace TARN::UI {

void MoveOnStartup::OnEnable() {
    Engine::Transform* t = GetTransform();
    glm::vec3 p = t->GetLocalPosition();
    p.x = initialX;
    t->SetLocalPosition(p);
    if (!waitForTransitionEvent) {
        DoEffect();
        return;
    }
    // The listener stays until disable, so a later transition event starts the tween again from
    // wherever the object then is.
    _listener = GlobalUIFlags::onScreenTransitionFinished().AddListener([this] { DoEffect(); });
}

void MoveOnStartup::OnDisable() {
    GlobalUIFlags::onScreenTransitionFinished().RemoveListener(_listener);
    _listener = 0;
}

void MoveOnStartup::DoEffect() {
    Engine::Tweens::LocalMoveX(GetTransform(), endX, duration)->SetDelay(delay).SetEase(easyType);
}

void ScaleOnStartup::OnEnable() {
    GetTransform()->SetLocalScale(glm::vec3(initialScale));
    Engine::Tweens::Scale(GetTransform(), endScale, duration)
        ->SetDelay(delay)
        .SetEase(easyType)
        .SetUpdate(true);
}

void InAndOutObject::Start() {
    StartCoroutine(Loop());
}

Engine::Routine InAndOutObject::Loop() {
    while (true) {
        Engine::Transform* t = GetTransform();
        auto out = Engine::Tweens::Move(t, t->GetPosition() + displacement, outTime);
        out->SetDelay(Engine::Random::Range(outDelay.x, outDelay.y)).SetEase(Engine::Ease::InQuad);
        co_await out;
        // Reads the position after the outward leg is done: from x 10 with displacement 5 it goes
        // to 15, then back to 10.
        auto back = Engine::Tweens::Move(t, t->GetPosition() - displacement, inTime);
        back->SetDelay(Engine::Random::Range(inDelay.x, inDelay.y)).SetEase(Engine::Ease::OutQuad);
        co_await back;
    }
}

}  // namespace TARN::UI
