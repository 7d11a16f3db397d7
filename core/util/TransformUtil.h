#pragma once
// Turning and placing objects relative to one another. Source and target are
// components whose objects are used. Main thread only.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Component.h"

namespace QEL::Core::Util {

class TransformUtil {
public:
    // Turns the source's forward toward the target by at most
    // speed x (scaled frame time) radians; onlyLateral ignores the height
    // difference. A target at the source's own position turns nothing.
    static void RotateTowards(const Engine::Component* source, const Engine::Component* target, float speed,
                              bool onlyLateral);
    // The same, facing the target at once.
    static void RotateTo(const Engine::Component* source, const Engine::Component* target, bool onlyLateral);
    // b when a is no rotation, a when b is none, else a x b.
    static glm::quat AddRotation(const glm::quat& a, const glm::quat& b);
    // The point distance ahead of the source along its forward, raised by yOffset.
    static glm::vec3 GetPositionInFront(const Engine::Component* source, float distance, float yOffset);
    // The target's position; the origin for no target. (Collider bounds
    // take over here once colliders report world bounds to the kernel.)
    static glm::vec3 GetCenter(const Engine::Component* target);
};

}  // namespace QEL::Core::Util
