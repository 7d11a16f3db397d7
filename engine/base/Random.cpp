/*
 * Draws all random values from one lazily built Mersenne twister, held with its seed in a
 * function-local static. Floats, integers and points all advance that same engine, so one extra
 * draw anywhere shifts every later result of a seeded run.
 */
#include "engine/base/Random.h"

#include <cmath>
#include <random>
#include <sstream>

namespace Engine {
namespace {

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

struct State {
    // Must stay declared before `engine`, which is initialized from it.
    std::uint64_t seed = EntropySeed();
    std::mt19937_64 engine{seed};
};

State& S() {
    static State state;
    return state;
}

// 24 random bits give every float in [0, 1] on an even grid.
float Unit() {
    // The shift keeps the top 24 of 64 bits. The divisor is 16777215, so the largest draw gives
    // exactly 1.
    return static_cast<float>(S().engine() >> 40) / static_cast<float>((1u << 24) - 1);
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    S().seed = seed;
    S().engine.seed(seed);
}

std::uint64_t Random::Seed() {
    return S().seed;
}
std::string Random::GetState() {
    std::ostringstream out;
    out << S().engine;
    return out.str();
}

void Random::SetState(const std::string& state) {
    std::istringstream in(state);
    in >> S().engine;
}

std::uint64_t Random::NextBits() {
    return S().engine();
}

float Random::value() {
    return Unit();
}

float Random::Range(float min, float max) {
    return min + (max - min) * Unit();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int. For Range(-2, 3) the span is 5,
    // and a remainder of 4 gives 2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = S().engine();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 Random::onUnitSphere() {
    for (;;) {
        glm::vec3 p = insideUnitSphere();
        float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Very short vectors are redrawn, as dividing by a length near zero is inexact or
        // undefined.
        if (len > 1e-4f) return p / len;
    }
}

}  // namespace Engine
