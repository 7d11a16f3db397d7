#pragma once
// A colour kept in data records without alpha (r, g, b from 0 to 1).
#include "engine/base/Random.h"
#include "engine/kernel/Color.h"

struct SerializableColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    SerializableColor() = default;
    explicit SerializableColor(const Engine::Color& color) : r(color.r), g(color.g), b(color.b) {}

    Engine::Color ToColor() const { return {r, g, b, 1.0f}; }

    // Each channel uniform in [0, 1] from the engine's general generator
    // (not the shared source of MathUtil).
    static SerializableColor GetRandom() {
        SerializableColor c;
        c.r = Engine::Random::value();
        c.g = Engine::Random::value();
        c.b = Engine::Random::value();
        return c;
    }

    static void DescribeFields(auto& t) {
        t.Field("r", &SerializableColor::r).Field("g", &SerializableColor::g).Field("b", &SerializableColor::b);
    }
};
