/*
 * Drives the fatigue calculation directly, without a scene: a record of requests and a stamina
 * value go in, and an updated fatigue and speed factor come out. Fatigue stays between 0 and 1,
 * and a keyframe curve turns it into the speed factor. The curve's interpolation and its reading
 * from JSON are tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "characters/base/InputState.h"
#include "characters/state/CharacterState.h"

namespace {

using Corvane::Character::InputState;
using Corvane::Character::State::CharacterState;
using Corvane::Character::State::KeyframeCurve;

// Speed factor 1 when rested down to 0.2 when exhausted.
KeyframeCurve TiringCurve() {
    // The keys are given in descending time on purpose; the curve has to order them itself.
    // Halfway, at fatigue 0.5, it gives 0.6.
    return KeyframeCurve({{1.0f, 0.2f}, {0.0f, 1.0f}});
}

struct FatigueCase {
    const char* name;
    std::function<void(InputState&)> request;
    float stamina;
    float before;
    float after;
};

// Movement adds fatigue divided by stamina: running the full 0.01, walking a quarter of it. Rest
// removes a tenth of the rate times stamina, here 0.001 x 10 = 0.01. Results are clamped, so 1 +
// 0.01 / 0.001 stays 1, and walking with zero stamina goes straight to 1.
TEST(FatigueTest, BuildsWhileMovingAndRecoversAtRest) {
    auto running = [](InputState& s) { s.lateralMovement = 1, s.isRunning = true; };
    auto walking = [](InputState& s) { s.move = {0, 0, 1}; };
    auto resting = [](InputState&) {};
    // fatigueFactor 0.01, per update.
    const FatigueCase cases[] = {
        {"running", running, 10.0f, 0.5f, 0.5f + 0.01f / 10.0f},
        {"walking", walking, 10.0f, 0.5f, 0.5f + 0.0025f / 10.0f},
        {"resting", resting, 10.0f, 0.5f, 0.5f - 0.001f * 10.0f},
        {"rested stays at 0", resting, 10.0f, 0.0f, 0.0f},
        {"exhausted stays at 1", running, 0.001f, 1.0f, 1.0f},
        {"no stamina: any movement exhausts", walking, 0.0f, 0.0f, 1.0f},
        {"no stamina at rest", resting, 0.0f, 0.3f, 0.3f},
    };
    for (const FatigueCase& c : cases) {
        CharacterState state;
        state.FatigueEnabled = true;
        state._fatigueImpact = TiringCurve();
        state.Fatigue = c.before;
        InputState input;
        c.request(input);
        state.UpdateFatigue(input, c.stamina);
        EXPECT_NEAR(state.Fatigue, c.after, 1e-6f) << c.name;
        // The straight line of the tiring curve written out: fatigue 0.5 gives 1 - 0.4 = 0.6.
        EXPECT_NEAR(state.FatigueSpeedModifier, 1.0f - 0.8f * c.after, 1e-5f) << c.name;
    }
}

TEST(FatigueTest, ZeroRateAndZeroStaminaLeaveFatigueAlone) {
    CharacterState state;
    state.FatigueEnabled = true;
    state.fatigueFactor = 0.0f;
    state._fatigueImpact = TiringCurve();
    state.Fatigue = 0.25f;
    InputState input;
    input.lateralMovement = 1;
    // Moving at rate 0 with stamina 0 would divide 0 by 0. The result must not become NaN, which
    // would stick in every later update.
    state.UpdateFatigue(input, 0.0f);
    EXPECT_FALSE(std::isnan(state.Fatigue));
    EXPECT_FLOAT_EQ(state.Fatigue, 0.25f);
}

TEST(FatigueTest, DisabledOrMissingCurve) {
    CharacterState state;
    state.Fatigue = 0.7f;
    state.FatigueSpeedModifier = 0.3f;
    InputState input;
    state.UpdateFatigue(input, 1.0f);  // disabled: rested at once
    EXPECT_EQ(state.Fatigue, 0.0f);
    EXPECT_EQ(state.FatigueSpeedModifier, 1.0f);

    state.FatigueEnabled = true;
    state.UpdateFatigue(input, 1.0f);  // the new curve has no keys: no speed at all
    EXPECT_EQ(state.FatigueSpeedModifier, 0.0f);

    // Having no curve is an error, unlike the curve without keys above, which evaluates to 0.
    state._fatigueImpact.reset();
    try {
        state.UpdateFatigue(input, 1.0f);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fatigue Impact Curve is null");
    }
}

TEST(FatigueTest, CurveIsLinearBetweenKeysAndFlatOutside) {
    // Again unsorted: the curve rises from 0 to 1 at time 0.5 and falls back to 0 at time 1. At
    // 0.9 that leaves (1 - 0.9) / 0.5 = 0.2.
    const KeyframeCurve curve({{0.5f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.9f), 0.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.0f);
    // NaN compares false with every key time, so it needs a defined result of its own.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 0.0f);

    KeyframeCurve read;
    Engine::FromJson(Engine::Json{{"keys", {{{"time", 1}, {"value", 3}}, {{"time", 0}, {"value", 1}}}}},
                     read);
    // Halfway between value 1 at time 0 and value 3 at time 1, although the JSON lists the later
    // key first.
    EXPECT_FLOAT_EQ(read.Evaluate(0.5f), 2.0f);
}

}  // namespace
