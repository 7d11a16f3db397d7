#pragma once
// Making tweens. Each function makes a tween, hands it to the TweenSystem
// (it starts advancing with the next frame) and returns its handle for
// further set-up:
//
//     Tweens::Scale(transform, 1.0f, 0.5).SetEase(Ease::OutCirc).SetDelay(0.05);
//     auto fade = Tweens::To<float>(group, [=] { return group->alpha; },
//                                   [=](float a) { group->SetAlpha(a); }, 0.0f, 0.5);
//
// The target of a generic tween is the object its getter and setter touch;
// once that object is destroyed the tween ends without calling them again.
// UI types plug their own properties (alphas, anchored positions, scroll
// positions, fill amounts) in through To.
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/vec3.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

class Transform;

namespace Tweens {

template <typename T>
std::shared_ptr<PropertyTween<T>> To(const Object* target, std::type_identity_t<std::function<T()>> getter,
                                     std::type_identity_t<std::function<void(const T&)>> setter, T end,
                                     double duration) {
    auto tween = std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), end, duration);
    tween->SetTarget(target);
    TweenSystem::Get().Add(tween);
    return tween;
}

// A value from `from` to `to`, handed to `onValue` at every step; `target`
// (may be null) is what onValue touches.
std::shared_ptr<PropertyTween<float>> Value(const Object* target, float from, float to, double duration,
                                            std::function<void(float)> onValue);

// Transform tweens; the transform is the target.
std::shared_ptr<PropertyTween<glm::vec3>> Move(Transform* transform, const glm::vec3& to, double duration);
std::shared_ptr<PropertyTween<glm::vec3>> LocalMove(Transform* transform, const glm::vec3& to,
                                                    double duration);
std::shared_ptr<PropertyTween<float>> LocalMoveX(Transform* transform, float to, double duration);
std::shared_ptr<PropertyTween<glm::vec3>> Scale(Transform* transform, const glm::vec3& to, double duration);
std::shared_ptr<PropertyTween<glm::vec3>> Scale(Transform* transform, float to, double duration);

// An empty sequence, added to the system.
std::shared_ptr<Engine::Sequence> NewSequence();

// Ends every tween of `target`; see TweenSystem::Kill.
inline int Kill(const Object* target, bool complete = false) {
    return TweenSystem::Get().Kill(target, complete);
}
inline bool IsTweening(const Object* target) {
    return TweenSystem::Get().IsTweening(target);
}

}  // namespace Tweens
}  // namespace Engine
