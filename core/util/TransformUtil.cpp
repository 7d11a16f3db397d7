#include "core/util/TransformUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"

namespace QEL::Core::Util {
namespace {

// Turns unit vector `from` toward `to` by at most maxRadians.
glm::vec3 TurnToward(const glm::vec3& from, const glm::vec3& to, float maxRadians) {
    const float cosAngle = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    if (angle <= maxRadians) return to;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: any perpendicular axis will do; prefer turning about up.
        axis = std::fabs(from.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    }
    return glm::normalize(glm::angleAxis(maxRadians, glm::normalize(axis)) * from);
}

void Turn(const Engine::Component* source, const Engine::Component* target, float maxRadians, bool onlyLateral) {
    Engine::Transform* s = source->GetTransform();
    glm::vec3 d = target->GetTransform()->GetPosition() - s->GetPosition();
    if (onlyLateral) d.y = 0.0f;
    // A zero direction has no look rotation: leave the source as it is.
    if (glm::length(d) < 1e-6f) return;
    const glm::vec3 forward = TurnToward(glm::normalize(s->Forward()), glm::normalize(d), maxRadians);
    s->LookAt(s->GetPosition() + forward);
}

bool IsNone(const glm::quat& q) {
    // Same tolerance as a vector equality test: a squared length below 1e-10.
    const glm::vec3 e = glm::eulerAngles(q);
    return glm::dot(e, e) < 1e-10f;
}

}  // namespace

void TransformUtil::RotateTowards(const Engine::Component* source, const Engine::Component* target, float speed,
                                  bool onlyLateral) {
    Turn(source, target, speed * static_cast<float>(Engine::Time::deltaTime()), onlyLateral);
}

void TransformUtil::RotateTo(const Engine::Component* source, const Engine::Component* target, bool onlyLateral) {
    Turn(source, target, 1000.0f, onlyLateral);
}

glm::quat TransformUtil::AddRotation(const glm::quat& a, const glm::quat& b) {
    if (IsNone(a)) return b;
    if (IsNone(b)) return a;
    return a * b;
}

glm::vec3 TransformUtil::GetPositionInFront(const Engine::Component* source, float distance, float yOffset) {
    const Engine::Transform* t = source->GetTransform();
    return t->GetPosition() + t->Forward() * distance + glm::vec3(0, yOffset, 0);
}

glm::vec3 TransformUtil::GetCenter(const Engine::Component* target) {
    return target ? target->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

}  // namespace QEL::Core::Util
