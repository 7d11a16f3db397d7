/*
 * Gives the avatar its animators and head bone at set-up, then steers that bone in every late
 * update. Set-up reuses components already on the object and adds those it lacks. Each update
 * blends the head's current local rotation towards a goal, so the turn builds up over frames and
 * depends on what the previous frame left there.
 */
#include "characters/look/base/VidAdurAvatar.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "characters/animator/VidAdurAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BonePose.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"

namespace Corvane::DudAzezi {
namespace {

// Searches depth first and returns the first exact match; the starting transform itself is not
// tested.
Engine::Transform* FindDeep(Engine::Transform* t, std::string_view name) {
    for (Engine::Transform* child : t->GetChildren()) {
        if (child->GetGameObject()->GetName() == name) return child;
        if (Engine::Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// With a clamp of 30, 45 becomes 30 and 300 becomes -30, while 350 stays as it is because it
// already means -10.
float ClampAngle(float degrees, float clamp) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= clamp && a < 180.0f) return clamp;
    if (a >= 180.0f && a < 360.0f - clamp) return -clamp;
    return a;
}

}  // namespace

void VidAdurAvatar::InitializeDependencies() {
    CharacterAvatarBase::InitializeDependencies();
    Engine::GameObject* go = GetGameObject();
    auto* animator = go->GetComponent<Engine::Animator>();
    if (!animator) animator = go->AddComponent<Engine::Animator>();
    Animator = animator;
    auto* vidAdurAnimator = go->GetComponent<TARN::DudAzezi::VidAdurAnimator>();
    if (!vidAdurAnimator) vidAdurAnimator = go->AddComponent<TARN::DudAzezi::VidAdurAnimator>();
    vidAdurAnimator->CallInitializeDependencies();
    CharacterAnimator = vidAdurAnimator;
    if (!_headBone) {
        if (Engine::Transform* head = FindDeep(GetTransform(), HEAD_BONE_NAME)) {
            _headBone = head;
            // Taken before OnLateUpdate first turns the head, since that overwrites the local
            // rotation and later eases back to this value.
            _initialHeadRotation = head->GetLocalRotation();
        }
    }
}

glm::quat VidAdurAvatar::ClampRotation(const glm::quat& rotation) const {
    glm::vec3 e = glm::degrees(glm::eulerAngles(rotation));
    e.x = ClampAngle(e.x, _lookAtXClamp);
    e.y = ClampAngle(e.y, _lookAtYClamp);
    return glm::quat(glm::radians(e));
}

void VidAdurAvatar::OnLateUpdate() {
    Engine::Transform* head = _headBone.Get();
    if (!head) return;
    const float t = _lookAtSpeed * static_cast<float>(Engine::Time::fixedDeltaTime());
    Engine::Transform* target = _lookAtTarget.Get();
    if (!target) {
        head->SetLocalRotation(Engine::Slerp(head->GetLocalRotation(), _initialHeadRotation, t));
        return;
    }
    // The direction is taken from the head's world position and expressed in
    // the parent's space, so the local rotation points the head at the target
    // wherever the body stands.
    glm::vec3 dir = target->GetPosition() - head->GetPosition();
    if (Engine::Transform* parent = head->GetParent()) dir = parent->InverseTransformDirection(dir);
    // A target at the head's own position has no direction, and normalizing a zero vector would
    // put NaN into the rotation, so the head keeps its pose.
    if (glm::length(dir) < 1e-5f) return;
    const glm::quat wanted = glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0));
    // Clamping comes after the blend, so the limits hold for the rotation actually written, even
    // with the target behind the body.
    head->SetLocalRotation(ClampRotation(Engine::Slerp(head->GetLocalRotation(), wanted, t)));
}

}  // namespace Corvane::DudAzezi
