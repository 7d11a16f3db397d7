/*
 * Ties an animator to the controller above it and answers clip lookups by name and angle questions
 * for the concrete animators.
 */
#include "characters/base/CharacterAnimatorBase.h"

#include <cmath>
#include <string>

#include "characters/base/CharacterControllerBase.h"
#include "engine/kernel/GameObject.h"

namespace Corvane::Character {

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
}

void CharacterAnimatorBase::InitializeDependencies() {
    CoreBehaviour::InitializeDependencies();
    Controller = GetGameObject()->GetComponentInParent<CharacterControllerBase>(true);
}

void CharacterAnimatorBase::OnStart() {
    CoreBehaviour::OnStart();
    // A controller already set, by the first search or by SetAvatar, is kept.
    if (!Controller) Controller = GetGameObject()->GetComponentInParent<CharacterControllerBase>(true);
}

Engine::Object* CharacterAnimatorBase::GetClip(std::string_view name) const {
    for (const auto& clip : Clips) {
        Engine::Object* object = clip.Get();
        if (object && object->GetName().ends_with(name)) return object;
    }
    return nullptr;
}

float CharacterAnimatorBase::GetAngleFromForward(const glm::vec3& worldDirection) const {
    const glm::vec3 local = GetTransform()->InverseTransformDirection(worldDirection);
    // Height is ignored and the result lies between -180 and 180: local (1, 0, 0) gives 90, (-1,
    // 0, 0) gives -90, and a zero vector gives 0.
    return std::atan2(local.x, local.z) * kRadiansToDegrees;
}

glm::vec3 CharacterAnimatorBase::GetPivotPoint() const {
    return GetTransform()->GetPosition();
}

}  // namespace Corvane::Character
