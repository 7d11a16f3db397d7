/*
 * Lunges in a straight line at the ball and tries once to steal it from its holder. Begin puts the
 * pawn on the lunge layer and stops it; the routine winds up, moves the pawn step by step and runs
 * the steal test when the ball comes into range. A won steal hands over the ball, while a lost one
 * stuns the tackler and switches to another action. OnTerminated restores the layer, restarts the
 * tackle timer and writes the record from _wasSuccessful and _target, which the routine has filled
 * in.
 */
#include "match/players/formactions/shot/FormAction_Tackle.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/sound/SoundManager.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/ModelConfig.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/config/SkillLevels.h"
#include "match/events/GameEvents.h"
#include "match/game/GameLayers.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/players/formactions/general/ActionSupport.h"
#include "match/players/formactions/general/FormAction_StandingMiniStun.h"

namespace TARN::Player::Actions {
namespace {

constexpr const char* LUNGE_LAYER = "OnlyAgainstDefault";
constexpr float WIND_UP = 0.15f;  // s between the motion and the lunge

// The blended genome value of `attribute` for the pawn's character (0 without one).
float GenomeValue(const PlayerForm& form, TARN::VidAdurAttributeType attribute) {
    // The table holds the model configs of the character's two skills, keyed by id, for the blend
    // to draw on; if both skills share an id, emplace keeps a single entry.
    if (!form.vidAdurConfig) return 0.0f;
    const TARN::CharacterData& character = *form.vidAdurConfig;
    TARN::ModelConfigTable table;
    for (const std::string& id : {TARN::Runtime::Misc::SkillLevels::Skill1Id(character),
                                  TARN::Runtime::Misc::SkillLevels::Skill2Id(character)})
        table.emplace(id, std::make_shared<TARN::ModelConfig>(TARN::GlobalData::GetModelConfig(id)));
    return TARN::ModelConfig::GetBlendedGenomeValue(attribute, character, false, table);
}

void SetPawnLayer(PlayerForm& form, const char* name) {
    const int layer = Engine::Physics::LayerMask::FindLayer(name);
    // With an unknown name the pawn keeps its present layer, so a negative number never reaches
    // SetLayer.
    if (layer < 0) {
        Engine::Log::Error(std::string("Layer not defined: ") + name);
        return;
    }
    form.GetGameObject()->SetLayer(layer);
}

}  // namespace

bool FormAction_Tackle::CanExecuteCustom(const PlayerForm& form) const {
    // The comparison is strict: with the default cooldown a tackle is still refused at exactly 1
    // s.
    return form.blackboard && form.blackboard->timeSinceLastTackle > _cooldown;
}

bool FormAction_Tackle::TackleSuccessCheck(const PlayerForm& tackler, const PlayerForm& tacklee,
                                           float variation, float weightMod) {
    const float power = GenomeValue(tackler, TARN::VidAdurAttributeType::Power);
    const float skill = GenomeValue(tacklee, TARN::VidAdurAttributeType::Skill);
    const float r1 = Engine::Random::Range(1.0f - variation, 1.0f + variation);
    const float r2 = Engine::Random::Range(1.0f - variation, 1.0f + variation);
    // weightMod counts twice, once against each side, so a value of 5 asks for a lead of more than
    // 10. With 0, Power 60 drawn at 0.8 gives 48 and loses to Skill 50 drawn at 1.0, though 60 is
    // the higher value.
    return power * r1 - weightMod > skill * r2 + weightMod;
}

void FormAction_Tackle::Begin() {
    if (PlayerForm* form = parentForm()) SetPawnLayer(*form, LUNGE_LAYER);
    StopPawn();
}

Engine::Routine FormAction_Tackle::CustomExecutionRoutine() {
    PlayerForm* form = parentForm();
    TARN::BallLogic::Ball* matchBall = ball();
    if (!form || !matchBall) co_return;
    PlayerForm* holder = matchBall->possessingPlayer.Get();
    if (!holder) co_return;
    // Kept as a reference and resolved again after each wait, because the holder may leave the
    // match while the lunge is running.
    _target = holder;
    TARN::Game::TARNGame* match = game();
    if (match && match->events()) match->events()->onPlayerTackle.Invoke(holder->Player.Get());

    // Aimed once, before the wind-up. The lunge does not follow the ball afterwards, so a holder
    // who moves off the line can escape it.
    glm::vec3 direction =
        SafeNormalize(matchBall->groundProjectedPosition - form->GetTransform()->GetPosition());
    direction.y = 0.0f;
    const auto& settings = *gameplaySettings();
    float duration = settings.tackleDuration;
    const float stealRange = settings.tackleCollisionRange;
    const float speed = settings.tackleSpeed;
    bool attempted = false;

    form->SetActionMotion(ActionSupport::MOTION_TACKLE, ActionSupport::PLAY_ADDITIVE);
    form->LookAtForwardDirection(direction, false);
    co_await Engine::WaitForSeconds{WIND_UP};
    if (auto* sound = TARN::Audio::SoundManager::Instance()) sound->PlayOnce(sound->tackleClip, 1.0f);

    // Time is taken off before the move and the test allows zero, so the last step may overrun:
    // 0.05 s with steps of 0.02 s gives three moves, 0.06 s in all.
    while (duration >= 0.0f) {
        holder = _target.Get();
        if (!holder) break;  // the holder left the match
        const float step = ActionSupport::StepLength();
        duration -= step;
        const glm::vec3 next = form->GetTransform()->GetPosition() + direction * speed * step;
        if (Engine::Rigidbody* body = rigidbody())
            body->MovePosition(next);
        else
            form->GetTransform()->SetPosition(next);

        // Range is measured to the ball's ground projection, not to the holder. The flag allows
        // one attempt per lunge, otherwise the draw would be repeated on each step in range.
        if (!attempted && glm::distance(form->GetTransform()->GetPosition(),
                                        matchBall->groundProjectedPosition) <= stealRange) {
            attempted = true;
            // A holder that cannot lose the ball spends the attempt.
            if (holder->blackboard && holder->blackboard->canBallBeStolen) {
                _wasSuccessful = TackleSuccessCheck(*form, *holder, _failTreshhold, 0.0f);
                if (_wasSuccessful) {
                    // The push direction runs from the tackler to the holder and is taken from
                    // their positions at the moment of the steal.
                    holder->GetTackled(form, SafeNormalize(holder->GetTransform()->GetPosition() -
                                                           form->GetTransform()->GetPosition()));
                    matchBall->AttachToPlayer(form);
                } else {
                    // The stun ends this tackle before its end: a lost steal
                    // never reaches the tackle count (its record is still
                    // written when the action ends).
                    _counted = true;
                    // The stun time is written before the switch of action, so it is already in
                    // place when the mini stun starts.
                    if (form->blackboard) {
                        form->blackboard->standingStillStunTime = settings.standingStealLostStunTime;
                        form->blackboard->lastTimeStandingStealAttempt = ActionSupport::Now();
                    }
                    if (auto* controller = form->GetGameObject()->GetComponent<FormActionsController>())
                        controller->ChangeToAction<FormAction_StandingMiniStun>(true);
                }
                // Reached after a won and a lost draw alike, but not when the holder could not
                // lose the ball, as no draw took place.
                ApplySuccessIncentive(*form, _wasSuccessful);
            }
        }
        co_await Engine::WaitForFixedUpdate{};
    }

    // A lunge that ran its time without a draw is registered here as unsuccessful. Nothing is
    // registered when the holder has gone or _counted is already set.
    if (holder = _target.Get(); holder && !_counted && seams.registerTackle)
        seams.registerTackle(*form, *holder, _wasSuccessful);
    _counted = true;
    if (seams.resetMockSkinRotation) seams.resetMockSkinRotation(*form);
    // The recovery is part of the action: the pawn is released only in OnTerminated, so it stays
    // stopped for this time too.
    co_await Engine::WaitForSeconds{settings.tackleRecoveryTime};
}

void FormAction_Tackle::OnTerminated() {
    PlayerForm* form = parentForm();
    if (!form) return;
    // Restarted at the end of the action, so the cooldown does not include the lunge or its
    // recovery.
    if (form->blackboard) form->blackboard->timeSinceLastTackle = 0.0f;
    SetPawnLayer(*form, TARN::Game::GameLayers::PLAYER_PAWN);
    ReleasePawn();
    // The tackled player is listed only if he is still there and has a character config; otherwise
    // the record is written with an empty list.
    std::vector<ActionRecordEntity> entities;
    if (PlayerForm* target = _target.Get(); target && target->vidAdurConfig)
        entities.push_back({target->vidAdurConfig->id, target->GetTransform()->GetPosition()});
    LogActionRecord("tackle", _wasSuccessful, std::move(entities));
}

}  // namespace TARN::Player::Actions
