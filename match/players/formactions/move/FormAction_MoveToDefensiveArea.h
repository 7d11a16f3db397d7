#pragma once
// A policy-chosen action: to a random low-influence cell of the defending grid
// columns.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_MoveToDefensiveArea : public FormAction_Move_Base {
public:
    float threshold = 0.5f;  // influence a cell must stay below; rises while none does

    static void DescribeFields(auto& t) {
        FormAction_Move_Base::DescribeFields(t);
        t.Field("threshold", &FormAction_MoveToDefensiveArea::threshold);
    }

protected:
    Engine::Routine CustomExecutionRoutine() override;
};

}  // namespace TARN::Player::Actions
