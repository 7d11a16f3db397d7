/*
 * Plain arithmetic on a range's two ends, plus a random draw between them.
 */
#include "match/config/MinMaxFloat.h"

#include "engine/base/Random.h"

namespace TARN::Runtime::Misc {

// From 0.6 to 1.1, t = 0.5 gives 0.85 and t = 2 gives 1.6.
float MinMaxFloat::GetLerped(float t) const { return (1.0f - t) * min + t * max; }

float MinMaxFloat::ClampValueForRange(float value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float MinMaxFloat::GetRandomInRange() const { return Engine::Random::Range(min, max); }

}  // namespace TARN::Runtime::Misc
