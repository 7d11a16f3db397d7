#include "characters/state/CharacterState.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "characters/base/InputState.h"

namespace Corvane::Character::State {

namespace {
constexpr float kStillSquared = 1e-10f;
}

void CharacterState::Reset() {
    Fatigue = 0.0f;
    FatigueSpeedModifier = 1.0f;
}

const KeyframeCurve& CharacterState::RequireCurve() const {
    if (!_fatigueImpact) throw std::runtime_error("Fatigue Impact Curve is null");
    return *_fatigueImpact;
}

void CharacterState::UpdateFatigue(const InputState& inputState, float stamina) {
    if (!FatigueEnabled) {
        Reset();
        return;
    }
    const KeyframeCurve& curve = RequireCurve();
    const bool resting =
        inputState.lateralMovement == 0.0f && glm::dot(inputState.move, inputState.move) < kStillSquared;
    if (resting) {
        Fatigue -= fatigueFactor / 10.0f * std::max(stamina, 0.0f);
    } else {
        const float rate = inputState.isRunning ? fatigueFactor : fatigueFactor * 0.25f;
        // No stamina at all exhausts at once; dividing by it would give an
        // infinity, or NaN for a zero rate, that then sticks in the fatigue.
        if (stamina > 0.0f)
            Fatigue += rate / stamina;
        else if (rate > 0.0f)
            Fatigue = 1.0f;
    }
    Fatigue = std::clamp(Fatigue, 0.0f, 1.0f);
    FatigueSpeedModifier = curve.Evaluate(Fatigue);
}

void CharacterState::DoUpdate() {
    if (FatigueEnabled) FatigueSpeedModifier = RequireCurve().Evaluate(Fatigue);
}

}  // namespace Corvane::Character::State
