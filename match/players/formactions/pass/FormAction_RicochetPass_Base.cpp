/*
 * Runs the banked pass shared by the ricochet kinds: the pawn stops, ChooseTarget supplies a
 * receiver and a direction, the pawn turns, and one fixed step later the ball is kicked. Listeners
 * are notified after the kick, and the pawn is released once the recovery wait is over.
 */
#include "match/players/formactions/pass/FormAction_RicochetPass_Base.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/kernel/Transform.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/ricochet/RicochetHelper.h"
#include "match/teams/FormActionHelper.h"

namespace TARN::Player::Actions {

glm::vec3 FormAction_RicochetPass_Base::BankDirection(const PlayerForm& form, const PlayerForm& receiver) {
    return RicochetHelper::CalculateRicochetDirection(form.GetTransform()->GetPosition(),
                                                      receiver.GetTransform()->GetPosition());
}

PlayerForm* FormAction_RicochetPass_Base::FirstOpenOrRandom(PlayerForm& form,
                                                            const std::vector<PlayerForm*>& candidates,
                                                            const char* fallbackLine,
                                                            glm::vec3& bankDirection) {
    for (PlayerForm* mate : candidates) {
        const glm::vec3 direction = BankDirection(form, *mate);
        if (RicochetHelper::IsRicochetOpen(*form.GetTransform(), direction, form.Side())) {
            bankDirection = direction;
            return mate;
        }
    }
    Engine::Log::Info(fallbackLine);
    PlayerForm* mate = TARN::Teams::FormActionHelper::GetRandomTeammate(form);
    // Without any teammate the result is null and bankDirection keeps the caller's value.
    if (mate) bankDirection = BankDirection(form, *mate);
    return mate;
}

void FormAction_RicochetPass_Base::Begin() {
    StopPawn();
}

Engine::Routine FormAction_RicochetPass_Base::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    if (!form) co_return;

    co_await Engine::WaitForFixedUpdate{};

    PlayerForm* receiver = nullptr;
    glm::vec3 bank(0.0f);
    // A throw from ChooseTarget is logged and becomes a null receiver, so it ends the pass instead
    // of escaping the coroutine.
    try {
        receiver = ChooseTarget(*form, bank);
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        receiver = nullptr;
    }
    if (!receiver) co_return;
    // Held through a Ref because the receiver is looked up again after the wait; if he is gone by
    // then, he is not marked but the kick still happens.
    Engine::Ref<PlayerForm> target = receiver;
    FaceDirection(bank);

    co_await Engine::WaitForFixedUpdate{};

    if (PlayerForm* still = target.Get()) MarkReceiver(*still);
    // The call carries no direction; the aim was given to the pawn by FaceDirection before the
    // wait.
    if (TARN::BallLogic::Ball* matchBall = ball())
        matchBall->Pass(*form, gameplaySettings()->playerRicochetPassPower);
    Notify();

    co_await Engine::WaitForSeconds{_recoveryTime};
    ReleasePawn();
}

void FormAction_RicochetPass_Base::OnTerminated() {
    ReleasePawn();
}

}  // namespace TARN::Player::Actions
