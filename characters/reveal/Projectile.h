#pragma once
// Ballistic launch velocities under the physics world's gravity.
#include <glm/vec3.hpp>

namespace TARN::DudAzezi {

class Projectile {
public:
    // The velocity that reaches `end` from `start` in `time` seconds under
    // gravity `g` (its y negative).
    static glm::vec3 VelocityByTime(const glm::vec3& start, const glm::vec3& end, float time,
                                    const glm::vec3& g);
    // The velocity of a flight that rises to `heightFromEnd` above `end` and
    // falls back to it; from above the apex it falls straight down in time.
    static glm::vec3 VelocityByHeight(const glm::vec3& start, const glm::vec3& end, float heightFromEnd,
                                      const glm::vec3& g);
    // The flight time VelocityByHeight uses.
    static float FlightTimeByHeight(const glm::vec3& start, const glm::vec3& end, float heightFromEnd,
                                    const glm::vec3& g);
    // The same with the physics world's gravity.
    static glm::vec3 VelocityByTime(const glm::vec3& start, const glm::vec3& end, float time);
    static glm::vec3 VelocityByHeight(const glm::vec3& start, const glm::vec3& end, float heightFromEnd);
};

}  // namespace TARN::DudAzezi
