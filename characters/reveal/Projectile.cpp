/*
 * Solves for the launch velocity that carries a body between two points under constant gravity;
 * the height variants first derive a flight time and then share the time-based solution.
 */
#include "characters/reveal/Projectile.h"

#include <cmath>

#include "engine/physics/components/Physics.h"

namespace TARN::DudAzezi {

glm::vec3 Projectile::VelocityByTime(const glm::vec3& start, const glm::vec3& end, float t,
                                     const glm::vec3& g) {
    return {(end.x - start.x) / t, (end.y - start.y) / t - 0.5f * g.y * t, (end.z - start.z) / t};
}

float Projectile::FlightTimeByHeight(const glm::vec3& start, const glm::vec3& end, float h,
                                     const glm::vec3& g) {
    const float rise = end.y + h - start.y;
    // Climb time plus fall time: with g.y -10, level ends and h 5 this is 1 + 1 = 2 s, which gives
    // an upward velocity of 10. h must not be negative.
    if (rise >= 0.0f) return std::sqrt(-2.0f * rise / g.y) + std::sqrt(-2.0f * h / g.y);
    // The start lies above the apex: a drop of 20 at g.y -10 takes 2 s, and -20 / 2 + 10 leaves no
    // vertical velocity.
    return std::sqrt(-2.0f * (start.y - end.y) / g.y);
}

glm::vec3 Projectile::VelocityByHeight(const glm::vec3& start, const glm::vec3& end, float h,
                                       const glm::vec3& g) {
    return VelocityByTime(start, end, FlightTimeByHeight(start, end, h, g), g);
}

glm::vec3 Projectile::VelocityByTime(const glm::vec3& start, const glm::vec3& end, float time) {
    return VelocityByTime(start, end, time, Engine::Physics::GetGravity());
}

glm::vec3 Projectile::VelocityByHeight(const glm::vec3& start, const glm::vec3& end, float heightFromEnd) {
    return VelocityByHeight(start, end, heightFromEnd, Engine::Physics::GetGravity());
}

}  // namespace TARN::DudAzezi
