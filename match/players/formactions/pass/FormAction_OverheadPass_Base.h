#pragma once
// Base of the two lobbed passes: stop, face the receiver, kick upward at an
// angle that falls from 90 degrees next to the passer to 45 at 30 m, and
// recover. The kinds differ in the receiver they pick.
#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

class FormAction_OverheadPass_Base : public FormAction_InputControlled {
public:
    static constexpr float ANGLE_REFERENCE_DISTANCE = 30.0f;  // m at which the lob leaves at 45 degrees
    static constexpr float DEBUG_DURATION = 2.0f;             // s the in-game debug shapes are shown
    static constexpr float DEBUG_LINE_LENGTH = 10.0f;         // m

    float anglePow = 1.8f;       // exponent of the lob angle's fall with distance
    float _recoveryTime = 0.5f;  // s, the wait after the kick

    // Degrees above the direction to a receiver `distance` away:
    // 45 + 45 * (1 - (distance / 30) ^ anglePow), never below 0 so that a
    // far receiver gets a flat kick rather than one into the ground.
    static float LobAngle(float distance, float anglePow);
    // `toReceiver` (unit, horizontal) pitched upward by `degrees`: turned
    // about the negated right axis of a pawn facing it.
    static glm::vec3 PitchUp(const glm::vec3& toReceiver, float degrees);

    static void DescribeFields(auto& t) {
        FormAction_InputControlled::DescribeFields(t);
        t.Field("anglePow", &FormAction_OverheadPass_Base::anglePow)
            .Field("_recoveryTime", &FormAction_OverheadPass_Base::_recoveryTime);
    }

protected:
    void Begin() override;
    Engine::Routine CustomExecutionRoutine() override;
    // Released also when replaced before the routine's end.
    void OnTerminated() override;
    // The kind's receiver; null (or a throw) when the passer has none, and
    // the pass then ends without a kick.
    virtual PlayerForm* FindReceiver(PlayerForm& form) = 0;
};

}  // namespace TARN::Player::Actions
