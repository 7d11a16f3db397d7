#pragma once
// A policy-chosen action: ground pass to the most advanced teammate with a
// clear lane.
// This build carries its designer fields; Begin and CustomExecutionRoutine
// are where its behaviour goes, and until then it ends at once.
#include <cstdint>

#include "match/players/formactions/pass/FormAction_LowPass_Base.h"

namespace TARN::Player::Actions {

class FormAction_PassToSafest : public FormAction_LowPass_Base {
public:
    float _maxRayDistance = 100.0f;  // m, length of the lane test
    std::int32_t _playersMask = 0;   // physics layer mask of what blocks a lane; 0 blocks nothing

    static void DescribeFields(auto& t) {
        FormAction_LowPass_Base::DescribeFields(t);
        t.Field("_maxRayDistance", &FormAction_PassToSafest::_maxRayDistance)
            .Field("_playersMask", &FormAction_PassToSafest::_playersMask);
    }

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
