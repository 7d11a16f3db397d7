#include "match/eventlog/CompressedRotationScalar.h"

#include <cmath>

namespace TARN::Scripts {

namespace {
constexpr float PI = 3.14159265358979f;
}

std::uint8_t CompressedRotationScalar::DegreesToByte(float degrees) {
    // In float steps: 180 degrees then gives exactly 1.0 half turns.
    const float radians = degrees * 0.017453292f;
    const float halfTurns = radians / PI;
    // Truncated toward zero, then only the low byte is kept (wraps like a cast).
    const auto whole = static_cast<std::int64_t>(std::trunc(halfTurns * 100.0f));
    return static_cast<std::uint8_t>(whole & 0xFF);
}

float CompressedRotationScalar::ByteToDegrees(std::uint8_t value) {
    return static_cast<float>(value) * PI * 57.29578f * 0.01f;
}

}  // namespace TARN::Scripts
