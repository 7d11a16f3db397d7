#pragma once
// A policy-chosen action: dribbles to the free nearby cell nearest the
// attacked goal.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include <array>

#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace Engine {
class Collider;
}

namespace TARN::Player::Actions {

class FormAction_MoveWithBall : public FormAction_Move_Base {
public:
    // Buffer of the cell tests, shared by all copies (each test fills it and
    // is done before the next).
    static inline std::array<Engine::Collider*, 20> s_playerHitResults{};

    static void DescribeFields(auto& t) { FormAction_Move_Base::DescribeFields(t); }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
