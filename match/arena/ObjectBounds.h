#pragma once
// Keeps target points inside the play field: a point whose straight way to
// the field's centre crosses a "GameBounds" surface is brought back inside.
// Used by the move actions for their targets, with the pawn's collider
// radius as the margin.
#include <glm/vec3.hpp>

namespace TARN::Scripts::Misc {

class ObjectBounds {
public:
    static constexpr float RAY_DISTANCE = 50.0f;  // farthest a surface is looked for
    static constexpr float BUFFER = 0.01f;        // the ray starts this far behind the point
    static constexpr const char* BOUNDS_LAYERMASK = "GameBounds";
    static inline glm::vec3 centerPosition{0.0f};  // the field's centre

    // The point moved toward the centre until it lies `buffer` inside the
    // nearest bounds surface between it and the centre (never past the
    // centre); the point itself when no bounds surface lies between them
    // within RAY_DISTANCE. A point on the centre is returned as it is.
    //
    // The ray stops at the centre: one cast further would meet the far side
    // of the field and drag a point that is already inside across it.
    static glm::vec3 GetPositionProjectedWithinBounds(const glm::vec3& point, float buffer);
};

}  // namespace TARN::Scripts::Misc
