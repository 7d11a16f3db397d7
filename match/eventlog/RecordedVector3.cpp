/*
 * Rounds by scaling to tenths, rounding to a whole number and scaling back; a small negative such
 * as -0.04 becomes -0.0 and keeps its sign.
 */
#include "match/eventlog/RecordedVector3.h"

#include <cmath>

namespace TARN::Scripts {

double RecordedVector3::RoundToTenth(double value) {
    // nearbyint follows the default rounding mode, round-half-to-even.
    return std::nearbyint(value * 10.0) / 10.0;
}

RecordedVector3 RecordedVector3::CreateFromVector3(const glm::vec3& v) {
    return {static_cast<float>(RoundToTenth(v.x)), static_cast<float>(RoundToTenth(v.y)),
            static_cast<float>(RoundToTenth(v.z))};
}

}  // namespace TARN::Scripts
