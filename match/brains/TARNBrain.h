#pragma once
// The brain of a match pawn: its observation vector is the pawn's
// perception. While the agent's observations run (not paused) and the match
// has finished initialising, the perception's values are copied into the
// first slots and the rest of the buffer keeps what it held; otherwise the
// whole buffer is set to -1. So slots 34..61 read 0 until the first pause
// and -1 from then on, which is what the shipped policies were trained on.
#include "engine/base/Object.h"
#include "match/brains/QELBrain.h"
#include "match/perception/FormPerception.h"

namespace TARN::Player {
class PlayerForm;
}

namespace QEL::AI::Brain {

class TARNBrain : public QELBrain {
public:
    // The pawn hands over its perception when it initialises.
    void SetFormPerception(TARN::Player::FormPerception* perception) { _formPerception = perception; }
    TARN::Player::FormPerception* formPerception() const { return _formPerception.Get(); }
    TARN::Player::PlayerForm* form() const { return _form.Get(); }

    void Init(QEL::AI::Player::QELPlayer* player, const QEL::AI::Training::Config::AgentConfig& config,
              BrainMode mode, std::shared_ptr<QEL::AI::Data::NNModel> model) override;
    void UpdateObservations() override;

    // The pawn's listener on onActionRequested; 0 while none.
    Engine::ML::Signal<QELBrain*>::Id pawnSubscription = 0;

private:
    Engine::Ref<TARN::Player::FormPerception> _formPerception;
    Engine::Ref<TARN::Player::PlayerForm> _form;
};

}  // namespace QEL::AI::Brain
