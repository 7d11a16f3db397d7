#pragma once
// An angle packed into one byte: a half turn is 100, so one step is 1.8
// degrees.
#include <cstdint>

namespace TARN::Scripts {

class CompressedRotationScalar {
public:
    // The integer part of degrees / 180 x 100, kept in the low eight bits.
    static std::uint8_t DegreesToByte(float degrees);
    static float ByteToDegrees(std::uint8_t value);
};

}  // namespace TARN::Scripts
