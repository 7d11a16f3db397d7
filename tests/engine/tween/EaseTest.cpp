// Every ease starts at 0 and ends at 1; its midpoint is the textbook value;
// the plain eases never run backwards, the back eases overshoot on their
// side, the bounces stay inside 0..1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;

// Selects which checks the sampled curve must pass in the switch below.
enum class Shape { Monotonic, OvershootsBelow, OvershootsAbove, Bounces };

struct EaseCase {
    Ease ease;
    float atHalf;
    Shape shape;
};

// The midpoints come from the usual formulas: OutCubic is 1 - 0.5³ = 0.875, OutExpo is 1 - 2⁻⁵ =
// 0.96875, and OutCirc is the root of 0.75. OutBack mirrors InBack, so their two values add up to
// 1.
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f, Shape::Monotonic},
    {Ease::InQuad, 0.25f, Shape::Monotonic},
    {Ease::OutQuad, 0.75f, Shape::Monotonic},
    {Ease::OutCubic, 0.875f, Shape::Monotonic},
    {Ease::OutExpo, 0.96875f, Shape::Monotonic},
    {Ease::OutCirc, 0.8660254f, Shape::Monotonic},
    {Ease::InOutSine, 0.5f, Shape::Monotonic},
    {Ease::InBack, -0.0876975f, Shape::OvershootsBelow},
    {Ease::OutBack, 1.0876975f, Shape::OvershootsAbove},
    {Ease::OutBounce, 0.765625f, Shape::Bounces},
    {Ease::InOutBounce, 0.5f, Shape::Bounces},
};

TEST(EaseTest, EachEaseHasItsEndsMidpointAndShape) {
    for (const EaseCase& c : kEases) {
        // The label is looked up by the enum's numeric value, so the name table must keep the
        // order of the enumerators.
        SCOPED_TRACE(std::string(Engine::EnumNames<Ease>::Get()[static_cast<int>(c.ease)].second));
        EXPECT_FLOAT_EQ(Engine::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Engine::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        // Progress outside 0..1 is clamped, never extrapolated.
        EXPECT_FLOAT_EQ(Engine::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Engine::Evaluate(c.ease, 2.0f), 1.0f);

        // The bounds start at the end values already checked above, so only a sample outside 0..1
        // can move them.
        float lowest = 0.0f, highest = 1.0f, previous = 0.0f;
        bool monotonic = true;
        for (int i = 1; i <= 200; ++i) {
            const float v = Engine::Evaluate(c.ease, i / 200.0f);
            // Once false it stays false. The slack keeps float rounding on flat stretches from
            // counting as a step backwards.
            monotonic = monotonic && v >= previous - 1e-6f;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            previous = v;
        }
        switch (c.shape) {
            case Shape::Monotonic:
                EXPECT_TRUE(monotonic);
                EXPECT_GE(lowest, 0.0f);
                EXPECT_LE(highest, 1.0f);
                break;
            case Shape::OvershootsBelow:
                // Asks for a real overshoot and not rounding noise; InBack is already at about
                // -0.088 halfway.
                EXPECT_LT(lowest, -0.05f);
                EXPECT_LE(highest, 1.0f);
                break;
            case Shape::OvershootsAbove:
                EXPECT_GT(highest, 1.05f);
                EXPECT_GE(lowest, 0.0f);
                break;
            case Shape::Bounces:
                // A bounce has to turn back at least once, or it would pass as a plain ease.
                EXPECT_FALSE(monotonic);
                EXPECT_GE(lowest, 0.0f);
                EXPECT_LE(highest, 1.0f + 1e-6f);
                break;
        }
    }
}

TEST(EaseTest, DesignerDataNamesAnEaseInAnyLetterCase) {
    // Starts as a different ease, so the check below can only pass if the read stored a value.
    Ease ease = Ease::Linear;
    Engine::ReadContext ctx;
    Engine::FieldCodec<Ease>::Read(Engine::Json("outCirc"), ease, ctx);
    EXPECT_EQ(ease, Ease::OutCirc);
    // An unknown name is reported as an error and not replaced by a default ease.
    EXPECT_THROW(Engine::FieldCodec<Ease>::Read(Engine::Json("OutWobble"), ease, ctx), Engine::FieldError);
}

}  // namespace
