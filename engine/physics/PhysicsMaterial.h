#pragma once
// Surface response of a collider. When two colliders touch, each value is
// combined from both materials; of the two combine modes the higher one in
// the order Average < Minimum < Multiply < Maximum is used.
#include <algorithm>

namespace Engine::Physics {

enum class MaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicsMaterial {
    float friction = 0.6f;    // Coulomb coefficient, 0 = ice
    float bounciness = 0.0f;  // restitution, 0 = no bounce, 1 = no energy lost
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;

    static float Combine(float a, MaterialCombine modeA, float b, MaterialCombine modeB) {
        switch (std::max(modeA, modeB)) {
            case MaterialCombine::Minimum: return std::min(a, b);
            case MaterialCombine::Multiply: return a * b;
            case MaterialCombine::Maximum: return std::max(a, b);
            case MaterialCombine::Average: break;
        }
        return 0.5f * (a + b);
    }
};

}  // namespace Engine::Physics
