#pragma once
// The record of the last pass or shot, kept by the ball until the kick is
// decided: closed when a pawn takes the ball (a received pass, a missed
// shot) or when a goal falls.
#include <string>

#include "engine/base/Object.h"

namespace TARN::Player {
class PlayerForm;
}

namespace TARN::BallLogic {

class BallActionInfo {
public:
    Engine::Ref<TARN::Player::PlayerForm> form;  // the kicker
    float timeOf = 0.0f;       // scaled time since the application started, at the kick
    std::string actionType;    // type name of the kicker's running form action; "" when none
    float angleOfError = 0.0f;  // degrees, the error actually applied to the kick

    float TimeDiff(float elapsedTime) const { return elapsedTime - timeOf; }
};

}  // namespace TARN::BallLogic
