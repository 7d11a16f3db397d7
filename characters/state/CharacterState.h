#pragma once
// An VurAvur's fatigue: it builds up while the character moves (faster when
// running, slower with more stamina), recovers while it rests, and slows it
// down through a designer curve from fatigue to a speed factor. Disabled by
// default; the switch, the rate and the curve are designer data.
//
// The amounts are per update (per frame), not per second, as the tuning
// values were set that way.
#include <optional>

#include "characters/state/KeyframeCurve.h"

namespace Corvane::Character {
class InputState;
}

namespace Corvane::Character::State {

class CharacterState {
public:
    bool FatigueEnabled = false;
    float Fatigue = 0.0f;         // 0 = rested to 1 = exhausted
    float fatigueFactor = 0.01f;  // fatigue gained per update when running at stamina 1
    // Fatigue to speed factor. Made empty (a factor of 0); none is an error
    // once fatigue is enabled.
    std::optional<KeyframeCurve> _fatigueImpact = KeyframeCurve();
    float FatigueSpeedModifier = 1.0f;  // the curve's value at the current fatigue

    // Rested: fatigue 0, full speed.
    void Reset();
    // One update's change of fatigue for the given request and stamina.
    // Throws std::runtime_error "Fatigue Impact Curve is null" when enabled
    // without a curve.
    void UpdateFatigue(const InputState& inputState, float stamina);
    // Designer button: re-reads the curve at the current fatigue.
    void DoUpdate();

    static void DescribeFields(auto& t) {
        t.Field("FatigueEnabled", &CharacterState::FatigueEnabled)
            .Field("fatigueFactor", &CharacterState::fatigueFactor)
            .Field("_fatigueImpact", &CharacterState::_fatigueImpact);
    }

private:
    const KeyframeCurve& RequireCurve() const;
};

}  // namespace Corvane::Character::State
