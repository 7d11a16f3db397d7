/*
 * Checks the speed GetMovementSpeed returns for a table of genome speeds, run thresholds and
 * fatigue factors, and what the call does to the run toggle. Each row wires a fresh controller by
 * hand, with no scene or frames, so nothing carries over between rows. The last test leaves the
 * settings unset and expects a speed of zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "characters/base/InputState.h"
#include "characters/controllers/VidAdurCharacterController.h"

namespace {

using Corvane::Character::State::KeyframeCurve;
using TARN::DudAzezi::VidAdurCharacterController;

struct SpeedCase {
    const char* name;
    float genomeSpeed;
    float runThreshold;
    bool running;
    std::optional<float> fatigueFactor;  // the curve's constant value; none = fatigue off
    float expected;
    bool stillRunning;
};

// Full speed = genome speed x movementSpeed (2); walking = full x RunThreshold;
// fatigue scales the result, and a runner at or below walking pace stops running.
TEST(MovementSpeedTest, GenomeRunThresholdAndFatigue) {
    const SpeedCase cases[] = {
        {"running", 0.8f, 0.5f, true, std::nullopt, 1.6f, true},
        {"walking", 0.8f, 0.5f, false, std::nullopt, 0.8f, false},
        {"tired runner drops to a walk", 0.8f, 0.5f, true, 0.4f, 0.64f, false},
        {"slightly tired runner keeps running", 0.8f, 0.5f, true, 0.6f, 0.96f, true},
        {"tired walker", 0.8f, 0.5f, false, 0.4f, 0.32f, false},
        {"threshold 1 leaves nothing to run", 1.0f, 1.0f, true, std::nullopt, 2.0f, false},
        {"no genome speed", 0.0f, 0.5f, true, std::nullopt, 0.0f, false},
    };
    for (const SpeedCase& c : cases) {
        Corvane::Settings::CharacterSettings settings;
        settings.RunThreshold = c.runThreshold;
        VidAdurCharacterController controller;
        controller.Settings = &settings;
        controller.Attributes = std::make_shared<TARN::GenomeAttributes>();
        controller.Attributes->speed = c.genomeSpeed;
        controller.inputState = std::make_shared<Corvane::Character::InputState>();
        controller.inputState->runToggled = c.running;
        // A curve with a single key yields the same factor at whatever fatigue. The flag and curve
        // are in place before DoUpdate runs, and DoUpdate before the speed is read.
        if (c.fatigueFactor) {
            controller.State.FatigueEnabled = true;
            controller.State._fatigueImpact = KeyframeCurve({{0.0f, *c.fatigueFactor}});
            controller.State.DoUpdate();
        }
        // The order matters: reading the speed is also what clears the toggle. For the tired
        // runner, 0.8 x 2 x 0.4 = 0.64 is not above the walking pace of 0.8, so running ends.
        EXPECT_NEAR(controller.GetMovementSpeed(), c.expected, 1e-5f) << c.name;
        EXPECT_EQ(controller.inputState->runToggled, c.stillRunning) << c.name;
    }
}

TEST(MovementSpeedTest, NoSettingsMeansNoMovement) {
    VidAdurCharacterController controller;
    controller.Attributes = std::make_shared<TARN::GenomeAttributes>();
    controller.inputState = std::make_shared<Corvane::Character::InputState>();
    controller.inputState->runToggled = true;
    EXPECT_EQ(controller.GetMovementSpeed(), 0.0f);
}

}  // namespace
