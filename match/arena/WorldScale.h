#pragma once
// The scale of the arena's world, which the visual effects apply to their
// sizes and positions. 1 unless an arena is built at another scale.
namespace TARN::Arenas {

class WorldScale {
public:
    static inline float scale = 1.0f;
};

}  // namespace TARN::Arenas
