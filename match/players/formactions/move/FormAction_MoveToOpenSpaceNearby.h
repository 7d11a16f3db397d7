#pragma once
// A policy-chosen action: to the emptiest influence cell within range.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include "match/players/formactions/move/FormAction_Move_Base.h"

namespace TARN::Player::Actions {

class FormAction_MoveToOpenSpaceNearby : public FormAction_Move_Base {
public:
    float range = 5.0f;  // m around the pawn searched for a cell

    static void DescribeFields(auto& t) {
        FormAction_Move_Base::DescribeFields(t);
        t.Field("range", &FormAction_MoveToOpenSpaceNearby::range);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
