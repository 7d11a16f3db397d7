#pragma once
// The shared random source of the game and a few numeric helpers.
//
// The random source is one process-wide generator: list picks, skill and
// look choices draw from it, and training runs reseed it (SetRandomSeed) so
// those draws repeat. It is separate from the engine's general generator
// (Engine::Random), which a reseed here does not touch. A given seed gives
// the same draws on every build: the draws are computed from the raw 64-bit
// output by our own formulas, not by the standard library's distributions.
// The generator is locked, so the timer's worker thread may draw too.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace QEL::Core::Util {

class MathUtil {
public:
    // Replaces the shared generator by one seeded with seed.
    static void SetRandomSeed(int seed);
    // The shared generator's whole state as text, and putting it back.
    static std::string GetRandomState();
    static void SetRandomState(const std::string& state);

    // Uniform integer in [min, max], both ends included; min when max < min.
    static int GetRandomNumber(int min, int max);
    // min + r * (max - min) with r uniform in [0, 1).
    static float GetRandomNumber(float min, float max);

    // Rounds to that many decimal places, halves to the even digit (2.5 -> 2, 1.25 -> 1.2).
    static void RoundToDecimal(glm::vec2& value, int decimals);
    static void RoundToDecimal(float& value, int decimals);
    static void RoundToDecimal(double& value, int decimals);
    static glm::vec2 RoundToInteger(const glm::vec2& value);

    // |a - b| <= tolerance, per component for vectors.
    static bool CheckEquality(float a, float b, float tolerance);
    static bool CheckEquality(const glm::vec2& a, const glm::vec2& b, float tolerance);
    static bool CheckEquality(const glm::vec3& a, const glm::vec3& b, float tolerance);

    // Linear map from one range to another, not clamped (20 in [0,10] -> 200 in [0,100]).
    // The input range must not be empty.
    static float ConvertValueRange(float value, float valueRangeMin, float valueRangeMax, float targetRangeMin,
                                   float targetRangeMax);

    static glm::vec3 Clamp(const glm::vec3& value, float min, float max);
};

}  // namespace QEL::Core::Util
