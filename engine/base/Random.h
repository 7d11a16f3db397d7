#pragma once
// The platform's general random source: one generator for the whole process.
// Unseeded it starts from the system's entropy, so two runs differ; `--seed`
// (InitState) makes a run repeat exactly. Main thread only.
//
// The draws are computed from the raw 64-bit output of a Mersenne twister by
// our own formulas, not by the standard library's distributions, whose
// results differ between library versions.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // The seed of the current state (the entropy drawn when never seeded).
    static std::uint64_t Seed();

    static float value();  // [0, 1] inclusive
    // Float in [min, max] inclusive; min and max may come in either order.
    static float Range(float min, float max);
    // Integer in [min, max) (max exclusive); returns min when max <= min.
    static int Range(int min, int max);

    static glm::vec3 insideUnitSphere();  // a point in the unit ball, uniform
    static glm::vec2 insideUnitCircle();  // a point in the unit disc, uniform
    static glm::vec3 onUnitSphere();      // a direction, uniform

    // A raw 64-bit draw, for code that needs its own mapping.
    static std::uint64_t NextBits();

    // The generator's whole state as text, and putting such a state back:
    // work that must not shift a seeded run's draws (a picture made on the
    // side) saves it first and restores it after.
    static std::string GetState();
    static void SetState(const std::string& state);
};

}  // namespace Engine
