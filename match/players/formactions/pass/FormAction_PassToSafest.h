#pragma once
// A policy-chosen action: ground pass to the most advanced teammate with a
// clear lane.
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

    // A ray at chest height from the passer toward the teammate, on
    // _playersMask, that hits nothing or the teammate first.
    bool HasClearLane(const PlayerForm& passer, const PlayerForm& mate) const;

protected:
    void Begin() override;
};

}  // namespace TARN::Player::Actions
