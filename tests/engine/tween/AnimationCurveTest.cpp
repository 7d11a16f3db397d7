// Curve evaluation: Hermite segments through the keys, and the wrap modes
// outside them.
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::CurveWrapMode;
using Engine::Keyframe;

// The text wave of the in-match feed: two humps, looped on both sides.
AnimationCurve Wave(CurveWrapMode wrap) {
    // Keys every 0.25 with peaks of 2 at 0.25 and 0.75. The first and last values are equal, so
    // the loop has no jump at its seam.
    AnimationCurve c({{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}});
    c.preWrapMode = c.postWrapMode = wrap;
    return c;
}

// Only the side after the last key is set to ping-pong, so time 1.25 runs back 0.25 from the end
// and gives 0.75.
AnimationCurve PingPong01() {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    c.postWrapMode = CurveWrapMode::PingPong;
    return c;
}

TEST(AnimationCurveTest, EvaluatesSegmentsAndWraps) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The ease-in-out value follows 3t² - 2t³: at 0.1 that is 0.03 - 0.002 = 0.028. Time -0.75
    // appears twice on the same wave: clamped it gives the first key's 0, looped it lands on 0.25
    // and gives the peak of 2.
    const Case cases[] = {
        {"no keys", AnimationCurve(), 3.0f, 0.0f},
        {"one key", AnimationCurve({{1.0f, 4.0f}}), -9.0f, 4.0f},
        {"linear at a quarter", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"ease-in-out midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease-in-out is slow at the start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"a key's own value", Wave(CurveWrapMode::Clamp), 0.25f, 2.0f},
        {"clamped before the first key", Wave(CurveWrapMode::Clamp), -0.75f, 0.0f},
        {"clamped after the last key", AnimationCurve::Linear(0, 0, 1, 3), 5.0f, 3.0f},
        {"looped after the end", Wave(CurveWrapMode::Loop), 1.25f, 2.0f},
        {"looped before the start", Wave(CurveWrapMode::Loop), -0.75f, 2.0f},
        {"ping-pong runs back", PingPong01(), 1.25f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f);
    }
}

TEST(AnimationCurveTest, LoopedWaveRepeatsItsShapeExactly) {
    const AnimationCurve loop = Wave(CurveWrapMode::Loop);
    // An offset of 3 is three whole periods. The tolerance absorbs the rounding of t + 3.
    for (float t = 0.0f; t < 1.0f; t += 0.05f) EXPECT_NEAR(loop.Evaluate(t + 3.0f), loop.Evaluate(t), 1e-4f);
}

TEST(AnimationCurveTest, DesignerJsonIsSortedByTimeAndRoundTrips) {
    AnimationCurve curve;
    Engine::FromJson(Engine::Json::parse(R"({"keys": [{"time": 1, "value": 5}, {"time": 0, "value": 1}],
                                              "postWrapMode": "pingpong"})"),
                     curve);
    ASSERT_EQ(curve.Keys().size(), 2u);
    // The JSON lists time 1 first, so a 0 here shows that reading sorted the keys.
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.postWrapMode, CurveWrapMode::PingPong);
    EXPECT_NEAR(curve.Evaluate(0.0f), 1.0f, 1e-6f);

    AnimationCurve copy;
    Engine::FromJson(Engine::ToJson(curve), copy);
    EXPECT_EQ(copy.Keys().size(), 2u);
    // 0.3 lies between the keys, so this compares the shape of the segment and not just the stored
    // key values.
    EXPECT_FLOAT_EQ(copy.Evaluate(0.3f), curve.Evaluate(0.3f));
    EXPECT_EQ(copy.postWrapMode, CurveWrapMode::PingPong);
}

}  // namespace
