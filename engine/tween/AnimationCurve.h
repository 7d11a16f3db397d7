#pragma once
// A designer curve: keyframes with in and out tangents, evaluated with cubic
// Hermite segments between neighbouring keys. Outside its keys the curve
// repeats according to its wrap modes (before the first key and after the
// last one separately). Used as a custom ease (evaluated on 0..1), by UI
// animation clips and by effects that sample a shape over time.
//
// JSON: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...],
//        "preWrapMode": "Clamp", "postWrapMode": "Loop"}. Keys are kept sorted
// by time whatever order they were written in.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope (value per time unit) arriving at the key
    float outTangent = 0.0f;  // slope leaving the key

    static void DescribeFields(auto& t) {
        t.Field("time", &Keyframe::time)
            .Field("value", &Keyframe::value)
            .Field("inTangent", &Keyframe::inTangent)
            .Field("outTangent", &Keyframe::outTangent);
    }
};

enum class CurveWrapMode {
    Clamp = 0,     // hold the end key's value
    Loop = 1,      // repeat the key range
    PingPong = 2,  // repeat it forwards and backwards
};

template <>
struct EnumNames<CurveWrapMode> {
    static const std::vector<std::pair<CurveWrapMode, std::string_view>>& Get();
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 without keys; the one key's value with a single key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    void AddKey(Keyframe key);
    bool Empty() const { return _keys.empty(); }
    // Time of the last key (0 without keys).
    float Length() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    static void DescribeFields(auto& t) {
        t.Custom(
             "keys",
             [](AnimationCurve& c, const Json& j, ReadContext& ctx) {
                 std::vector<Keyframe> keys;
                 FieldCodec<std::vector<Keyframe>>::Read(j, keys, ctx);
                 c.SetKeys(std::move(keys));
             },
             [](const AnimationCurve& c, WriteContext& ctx) {
                 return FieldCodec<std::vector<Keyframe>>::Write(c._keys, ctx);
             })
            .Field("preWrapMode", &AnimationCurve::preWrapMode)
            .Field("postWrapMode", &AnimationCurve::postWrapMode);
    }

private:
    void SetKeys(std::vector<Keyframe> keys);
    std::vector<Keyframe> _keys;  // sorted by time
};

}  // namespace Engine
