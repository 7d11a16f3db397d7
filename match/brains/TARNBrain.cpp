/*
 * Fills the policy's observation buffer from the pawn's perception, or with -1 while observations
 * are paused or the game is not initialised. Init runs the base binding first, which rejects a
 * null player before the player is used here to find the form.
 */
#include "match/brains/TARNBrain.h"

#include <algorithm>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/brains/QELAgent.h"
#include "match/brains/QELPlayer.h"
#include "match/game/TARNGame.h"
#include "match/perception/FormPerception.h"
#include "match/players/PlayerForm.h"

TARN_REGISTER_TYPE(QEL::AI::Brain::TARNBrain, "TARNBrain")

namespace QEL::AI::Brain {

void TARNBrain::Init(QEL::AI::Player::QELPlayer* player, const QEL::AI::Training::Config::AgentConfig& config,
                     BrainMode mode, std::shared_ptr<QEL::AI::Data::NNModel> model) {
    QELBrain::Init(player, config, mode, std::move(model));
    _floatObservables.assign(static_cast<std::size_t>(GetObservationCount()), 0.0f);
    _form = player->GetGameObject()->GetComponentInChildren<TARN::Player::PlayerForm>(true);
}

void TARNBrain::UpdateObservations() {
    const QEL::AI::Player::QELAgent* agent = Agent();
    if (agent && !agent->pauseObservations && TARN::Game::TARNGame::initialized()) {
        const TARN::Player::FormPerception* perception = _formPerception.Get();
        // Without a perception the buffer keeps its previous values.
        if (!perception) return;
        const std::vector<float> observations = perception->GetObservations();
        // The smaller count keeps the copy inside both vectors. With 34 values and 62 slots, slots
        // 34 to 61 keep what they held: 0 after Init, -1 once the fill below has run.
        const std::size_t count = std::min(observations.size(), _floatObservables.size());
        std::copy_n(observations.begin(), count, _floatObservables.begin());
        return;
    }
    std::fill(_floatObservables.begin(), _floatObservables.end(), -1.0f);
}

}  // namespace QEL::AI::Brain
