#pragma once
// Relays the avatar's clip events to the match: "TACKLE", "TACKLE_FINISHED"
// and "KNOCK_FINISHED" (exact case) raise their lists; other names are
// ignored. It listens to the engine animator on its object or below.
#include <string_view>

#include "engine/kernel/Behaviour.h"
#include "match/events/GameEventList.h"

namespace TARN::Player::Visuals {

class PlayerAnimationEvents final : public Engine::Behaviour {
public:
    TARN::Game::PlainGameEvent onTackle;
    TARN::Game::PlainGameEvent onTackleFinished;
    TARN::Game::PlainGameEvent onKnockFinished;

    void AnimationEvent(std::string_view eventName);

protected:
    void Start() override;
};

}  // namespace TARN::Player::Visuals
