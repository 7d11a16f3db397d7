#include "match/arena/ObjectBounds.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RaycastHit.h"

namespace TARN::Scripts::Misc {

glm::vec3 ObjectBounds::GetPositionProjectedWithinBounds(const glm::vec3& point, float buffer) {
    const glm::vec3 toCenter = centerPosition - point;
    const float distanceToCenter = glm::length(toCenter);
    if (distanceToCenter <= 0.0f) return point;
    const glm::vec3 d = toCenter / distanceToCenter;

    const Engine::Physics::LayerMask mask = Engine::Physics::LayerMask::GetMask(BOUNDS_LAYERMASK);
    const glm::vec3 origin = point - BUFFER * d;
    const float reach = std::min(RAY_DISTANCE, distanceToCenter + BUFFER);
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, d, hit, reach, mask)) return point;

    // The surface lies (hit distance - BUFFER) from the point; stop `buffer`
    // beyond it, on the centre's side, but never past the centre.
    const float toSurface = std::max(0.0f, hit.distance - BUFFER);
    return point + std::min(toSurface + std::max(0.0f, buffer), distanceToCenter) * d;
}

}  // namespace TARN::Scripts::Misc
