#pragma once
// The score of a match. The match template carries one with both scores 0;
// the match controller adds the goals.
#include <cstdint>

#include "engine/base/Object.h"
#include "match/game/BaseGameState.h"

namespace QEL::AI::Player {
class QELPlayer;
}

namespace TARN::State {

class TARNGameState : public QEL::AI::State::BaseGameState {
public:
    std::int32_t scoreTeamA = 0;
    std::int32_t scoreTeamB = 0;
    // Room for the ball holder; the match keeps it in the ball instead and
    // leaves this empty.
    Engine::Ref<QEL::AI::Player::QELPlayer> playerWithBall;

    static void DescribeFields(auto& t) {
        QEL::AI::State::BaseGameState::DescribeFields(t);
        t.Field("scoreTeamA", &TARNGameState::scoreTeamA).Field("scoreTeamB", &TARNGameState::scoreTeamB);
    }
};

}  // namespace TARN::State
