/*
 * Builds a bone's local matrix and interpolates between poses, with Blend using Slerp for the
 * rotation and plain mixing for position and scale.
 */
#include "engine/animation/BonePose.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

glm::mat4 BonePose::ToMatrix() const {
    glm::mat4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns makes scale act before rotation; the translation then fills
    // the last column unscaled.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    float cosTheta = glm::dot(a, b);
    glm::quat target = b;
    if (cosTheta < 0.0f) {  // q and -q are the same rotation; take the short way
        target = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) return glm::normalize(a * (1.0f - t) + target * t);
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return glm::normalize(a * wa + target * wb);
}

BonePose Blend(const BonePose& a, const BonePose& b, float t) {
    // Outside 0..1 an end pose is returned unchanged, so Blend never extrapolates.
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    return {glm::mix(a.position, b.position, t), Slerp(a.rotation, b.rotation, t),
            glm::mix(a.scale, b.scale, t)};
}

}  // namespace Engine
