#pragma once
// An RGBA colour with float channels from 0 to 1. In JSON it is an object with
// members "r", "g", "b", "a"; a missing "a" reads as 1.
namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace Engine
