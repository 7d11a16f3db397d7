/*
 * Builds tweens for a transform's position and scale, for a plain number, and empty sequences.
 * Apart from the sequence, each goes through To, which sets the target and adds the tween to the
 * TweenSystem. The lambdas hold the raw transform pointer, so the transform must also be the
 * target: that is what ends the tween once the object is destroyed.
 */
#include "engine/tween/Tweens.h"

#include "engine/kernel/Transform.h"

namespace Engine::Tweens {

std::shared_ptr<PropertyTween<float>> Value(const Object* target, float from, float to, double duration,
                                            std::function<void(float)> onValue) {
    auto tween = To<float>(
        target, [from] { return from; },
        [onValue = std::move(onValue)](const float& v) {
            // Calling an empty std::function would throw, so without a callback the step does
            // nothing.
            if (onValue) onValue(v);
        },
        to, duration);
    // To has already added the tween, but only a later Step advances it, so the start value still
    // arrives in time.
    tween->From(from);
    return tween;
}

std::shared_ptr<PropertyTween<glm::vec3>> Move(Transform* transform, const glm::vec3& to, double duration) {
    return To<glm::vec3>(
        transform, [transform] { return transform->GetPosition(); },
        [transform](const glm::vec3& p) { transform->SetPosition(p); }, to, duration);
}

std::shared_ptr<PropertyTween<glm::vec3>> LocalMove(Transform* transform, const glm::vec3& to,
                                                    double duration) {
    return To<glm::vec3>(
        transform, [transform] { return transform->GetLocalPosition(); },
        [transform](const glm::vec3& p) { transform->SetLocalPosition(p); }, to, duration);
}

std::shared_ptr<PropertyTween<float>> LocalMoveX(Transform* transform, float to, double duration) {
    return To<float>(
        transform, [transform] { return transform->GetLocalPosition().x; },
        [transform](const float& x) {
            // Read anew at each step, so y and z written meanwhile by other code are kept.
            glm::vec3 p = transform->GetLocalPosition();
            p.x = x;
            transform->SetLocalPosition(p);
        },
        to, duration);
}

std::shared_ptr<PropertyTween<glm::vec3>> Scale(Transform* transform, const glm::vec3& to, double duration) {
    return To<glm::vec3>(
        transform, [transform] { return transform->GetLocalScale(); },
        [transform](const glm::vec3& s) { transform->SetLocalScale(s); }, to, duration);
}

std::shared_ptr<PropertyTween<glm::vec3>> Scale(Transform* transform, float to, double duration) {
    // Fills all three axes: 0.5 becomes (0.5, 0.5, 0.5).
    return Scale(transform, glm::vec3(to), duration);
}

std::shared_ptr<Engine::Sequence> NewSequence() {
    auto sequence = std::make_shared<Engine::Sequence>();
    TweenSystem::Get().Add(sequence);
    return sequence;
}

}  // namespace Engine::Tweens
