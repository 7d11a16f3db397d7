#include "core/util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>
#include <sstream>

namespace QEL::Core::Util {
namespace {

struct Shared {
    std::mutex mutex;
    std::mt19937_64 generator{std::random_device{}()};
};

Shared& Source() {
    static Shared shared;
    return shared;
}

// Uniform in [0, range) without modulo bias (rejection of the short tail).
std::uint64_t Below(std::mt19937_64& g, std::uint64_t range) {
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    std::uint64_t draw;
    do draw = g();
    while (draw >= limit);
    return draw % range;
}

template <typename F>
F Round(F value, int decimals) {
    // nearbyint rounds halves to even in the default rounding mode.
    const F scale = static_cast<F>(std::pow(10.0, decimals));
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

void MathUtil::SetRandomSeed(int seed) {
    Shared& s = Source();
    std::lock_guard lock(s.mutex);
    s.generator.seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
}

std::string MathUtil::GetRandomState() {
    Shared& s = Source();
    std::lock_guard lock(s.mutex);
    std::ostringstream out;
    out << s.generator;
    return out.str();
}

void MathUtil::SetRandomState(const std::string& state) {
    Shared& s = Source();
    std::lock_guard lock(s.mutex);
    std::istringstream in(state);
    in >> s.generator;
}

int MathUtil::GetRandomNumber(int min, int max) {
    if (max <= min) return min;
    Shared& s = Source();
    std::lock_guard lock(s.mutex);
    // 64-bit span, so [INT_MIN, INT_MAX] is fine.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(Below(s.generator, span)));
}

float MathUtil::GetRandomNumber(float min, float max) {
    Shared& s = Source();
    std::uint64_t draw;
    {
        std::lock_guard lock(s.mutex);
        draw = s.generator();
    }
    const double r = static_cast<double>(draw >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
    float value = static_cast<float>(min + r * (static_cast<double>(max) - min));
    // Rounding to float must not reach max itself.
    if (max > min && value >= max) value = std::nextafter(max, min);
    return value;
}

void MathUtil::RoundToDecimal(glm::vec2& value, int decimals) {
    value.x = Round(value.x, decimals);
    value.y = Round(value.y, decimals);
}

void MathUtil::RoundToDecimal(float& value, int decimals) {
    // Through double, so 1.25f rounds as the decimal 1.25 it stands for.
    value = static_cast<float>(Round(static_cast<double>(value), decimals));
}

void MathUtil::RoundToDecimal(double& value, int decimals) { value = Round(value, decimals); }

glm::vec2 MathUtil::RoundToInteger(const glm::vec2& value) {
    return {std::nearbyint(value.x), std::nearbyint(value.y)};
}

bool MathUtil::CheckEquality(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

bool MathUtil::CheckEquality(const glm::vec2& a, const glm::vec2& b, float tolerance) {
    return CheckEquality(a.x, b.x, tolerance) && CheckEquality(a.y, b.y, tolerance);
}

bool MathUtil::CheckEquality(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    return CheckEquality(a.x, b.x, tolerance) && CheckEquality(a.y, b.y, tolerance) &&
           CheckEquality(a.z, b.z, tolerance);
}

float MathUtil::ConvertValueRange(float value, float valueRangeMin, float valueRangeMax, float targetRangeMin,
                                  float targetRangeMax) {
    return (value - valueRangeMin) / (valueRangeMax - valueRangeMin) * (targetRangeMax - targetRangeMin) +
           targetRangeMin;
}

glm::vec3 MathUtil::Clamp(const glm::vec3& value, float min, float max) {
    return {std::clamp(value.x, min, max), std::clamp(value.y, min, max), std::clamp(value.z, min, max)};
}

}  // namespace QEL::Core::Util
