#pragma once
// A tuning range: two ends that a value is interpolated between, clamped to
// or drawn from. In settings files: {"min": 0.6, "max": 1.1}.
namespace TARN::Runtime::Misc {

struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    // (1 - t) x min + t x max. t is not clamped, so t outside [0, 1]
    // extrapolates along the range.
    float GetLerped(float t) const;
    // min below the range, max above it, else the value itself.
    float ClampValueForRange(float value) const;
    // A uniform draw in [min, max] from the platform's general random source.
    float GetRandomInRange() const;

    static void DescribeFields(auto& t) { t.Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max); }
};

}  // namespace TARN::Runtime::Misc
