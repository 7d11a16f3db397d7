#pragma once
// Easing functions: map the linear progress of a tween (0 at its start, 1 at
// its end) to the progress of its value. Back eases leave 0..1 on the way
// (they overshoot); every ease gives exactly 0 at 0 and 1 at 1.
//
// The set is the one the screens and effects ask for, plus Linear.
// kDefaultEase is what a tween uses unless told otherwise.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Engine {

enum class Ease {
    Linear = 0,
    InQuad,
    OutQuad,
    OutCubic,
    OutExpo,
    OutCirc,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for linear progress t (t is clamped to 0..1).
float Evaluate(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static const std::vector<std::pair<Ease, std::string_view>>& Get();
};

}  // namespace Engine
