#pragma once
// A position as the match event log records it: each component rounded to
// one decimal, halves to even, so logs of two runs compare as text.
#include <glm/vec3.hpp>

namespace TARN::Scripts {

struct RecordedVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Rounds each component, widened to double, to one decimal (halves to
    // even: 0.25 -> 0.2, 0.75 -> 0.8); a float 2.35 is 2.3499999... and
    // becomes 2.3.
    static RecordedVector3 CreateFromVector3(const glm::vec3& v);
    glm::vec3 ToVector3() const { return {x, y, z}; }

    // The one-decimal value as a double, so JSON shows "1.2" rather than the
    // float's binary expansion.
    static double RoundToTenth(double value);
};

}  // namespace TARN::Scripts
