/*
 * Supplies the functions behind the callback slots of the team, match, pawn, action and launcher
 * classes, so that those reach brains and agents through the slots. InstallMatchSeams assigns
 * them, and from then on control enters through the slots. SetUpPlayer gives a pawn its player and
 * brains, the pawn's initialisation then subscribes action selection to the brains' decisions, and
 * its release removes that subscription. Rewards travel the same way, from an enum value to one
 * call on the player. Lookups from a pawn start at form.Player, and a pawn without a player is
 * passed over silently.
 */
#include "match/brains/BrainSeams.h"

#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/ml/agents/Academy.h"
#include "match/ball/Ball.h"
#include "match/bootstrap/GameServerLauncher.h"
#include "match/brains/QELAgent.h"
#include "match/brains/QELPlayer.h"
#include "match/brains/TARNBrain.h"
#include "match/config/DebugSettings.h"
#include "match/game/GameMode.h"
#include "match/game/TARNGame.h"
#include "match/perception/FormPerception.h"
#include "match/perception/PerceptionSeams.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/selection/SelectionSeams.h"
#include "match/teams/TeamController.h"

namespace TARN::Brains {

using QEL::AI::Brain::QELBrain;
using QEL::AI::Brain::TARNBrain;
using QEL::AI::Game::GameMode;
using QEL::AI::Player::QELAgent;
using QEL::AI::Player::QELPlayer;
using TARN::Player::PlayerForm;

namespace {

QELPlayer* PlayerOf(const PlayerForm& form) {
    return form.Player.Get();
}

// Null when the pawn has no player or the slot is empty, so callers must check the result.
QELBrain* Brain1Of(const PlayerForm& form) {
    QELPlayer* player = PlayerOf(form);
    return player ? player->Brain1.Get() : nullptr;
}

// Both brains of the pawn's player, those that exist.
std::vector<QELBrain*> BrainsOf(const PlayerForm& form) {
    // Brain1 comes before Brain2, and an empty slot leaves no gap: the list holds zero, one or two
    // brains, none of them null.
    std::vector<QELBrain*> brains;
    if (QELPlayer* player = PlayerOf(form))
        for (const auto& slot : {player->Brain1, player->Brain2})
            if (QELBrain* brain = slot.Get()) brains.push_back(brain);
    return brains;
}

// Prepares a spawned pawn's player in a fixed order: the brains are ensured before the agents are
// initialised on them. Only the first brain can be set to learn; the second runs in Play mode, or
// is disabled when the setup has none.
void SetUpPlayer(Engine::GameObject& object, PlayerForm& form, const TARN::Teams::PlayerBrainSetup& setup) {
    QELPlayer* player = object.GetComponent<QELPlayer>();
    // A player component already on the object is reused, so setting up the same object again does
    // not add a second one.
    if (!player) player = object.AddComponent<QELPlayer>();
    player->EnsureBrains();
    player->Initialize(setup.vidAdurId, setup.side);
    form.Init(player);
    const GameMode mode = QEL::AI::Game::CurrentGameMode();
    player->InitAgent1(setup.brain1,
                       setup.brain1Learns ? QELBrain::BrainMode::Learn : QELBrain::BrainMode::Play, mode);
    if (setup.brain2)
        player->InitAgent2(*setup.brain2, QELBrain::BrainMode::Play, mode);
    else
        player->DisableBrain2();
}

// A pawnSubscription of 0 means not subscribed. Resetting it makes a repeated call harmless and
// keeps a stale handle from being removed later.
void Unsubscribe(TARNBrain& brain) {
    if (brain.pawnSubscription) brain.onActionRequested.Remove(brain.pawnSubscription);
    brain.pawnSubscription = 0;
}

// The pawn's brains see its perception and run its selection after each
// of their decisions.
void BindBrains(PlayerForm& form) {
    // May be null when the pawn has no FormPerception; the brains are then handed null and are
    // still subscribed.
    auto* perception = form.GetGameObject()->GetComponent<TARN::Player::FormPerception>();
    for (QELBrain* brain : BrainsOf(form)) {
        // Only a TARNBrain has the perception and subscription used here, so other kinds of brain
        // are skipped.
        auto* tarnBrain = dynamic_cast<TARNBrain*>(brain);
        if (!tarnBrain) continue;
        tarnBrain->SetFormPerception(perception);
        // Any earlier subscription goes first. Without this, binding a pawn twice would run its
        // selection twice after each decision.
        Unsubscribe(*tarnBrain);
        tarnBrain->pawnSubscription =
            tarnBrain->onActionRequested.Add([pawn = Engine::Ref<PlayerForm>(&form)](QELBrain*) {
                // The handler holds a Ref and not the form's address, so a decision that arrives
                // after the pawn is gone finds null and does nothing.
                PlayerForm* p = pawn.Get();
                auto* controller = p ? TARN::Player::Actions::FormActionsController::Of(*p) : nullptr;
                if (controller) controller->SelectAndRunAction();
            });
    }
}

void ReleaseBrains(PlayerForm& form) {
    for (QELBrain* brain : BrainsOf(form))
        if (auto* tarnBrain = dynamic_cast<TARNBrain*>(brain)) Unsubscribe(*tarnBrain);
}

// Rewards the pawn's player for a ball event. The switch has no default, so a new BallIncentive
// value gives no reward until a case is added here; the team and pawn versions below work alike.
void GiveBallReward(PlayerForm& form, TARN::BallLogic::BallIncentive incentive) {
    QELPlayer* player = PlayerOf(form);
    if (!player) return;
    switch (incentive) {
        case TARN::BallLogic::BallIncentive::AgentPossession5:
            player->ApplyIncentive_AgentPossession5();
            break;
        case TARN::BallLogic::BallIncentive::OppTeamShotBlocked:
            player->ApplyIncentive_BlockOpponentShoot();
            break;
        case TARN::BallLogic::BallIncentive::SelfTeamShotBlocked:
            player->ApplyIncentive_BlockTeammateShoot();
            break;
    }
}

// Pays a team event to a single pawn's player; rewarding a whole team takes one call for each
// pawn.
void GiveTeamReward(PlayerForm& form, TARN::Teams::TeamIncentive incentive) {
    QELPlayer* player = PlayerOf(form);
    if (!player) return;
    using TARN::Teams::TeamIncentive;
    switch (incentive) {
        case TeamIncentive::TeamLostPossession:
            player->ApplyIncentive_TeamLostPossession();
            break;
        case TeamIncentive::TeamPossession5:
            player->ApplyIncentive_TeamPossession5();
            break;
        case TeamIncentive::TeamPossession10:
            player->ApplyIncentive_TeamPossession10();
            break;
        case TeamIncentive::BallInTeamSide10:
            player->ApplyIncentive_BallInTeamSide10();
            break;
        case TeamIncentive::BallInOppSide10:
            player->ApplyIncentive_BallInOppSide10();
            break;
    }
}

// Maps the pawn's own events, from possession and goals to position and spread, to the player's
// matching reward methods.
void GivePawnReward(PlayerForm& form, TARN::Player::PawnIncentive incentive) {
    QELPlayer* player = PlayerOf(form);
    if (!player) return;
    using TARN::Player::PawnIncentive;
    switch (incentive) {
        case PawnIncentive::BallPossessed:
            player->ApplyIncentive_BallPossession();
            break;
        case PawnIncentive::BallPossessedWithinTimer:
            player->ApplyIncentive_BallPossessionBeforeZoneTimer();
            break;
        case PawnIncentive::TeamGoal:
            player->ApplyIncentive_TeamGoal();
            break;
        case PawnIncentive::OpponentGoal:
            player->ApplyIncentive_OpponentGoal();
            break;
        case PawnIncentive::PositionOffensive:
            player->ApplyIncentive_PositionOffensive();
            break;
        case PawnIncentive::PositionDefensive:
            player->ApplyIncentive_PositionDefensive();
            break;
        case PawnIncentive::PositionCentral:
            player->ApplyIncentive_PositionCentral();
            break;
        case PawnIncentive::LowSpread:
            player->ApplyIncentive_OnLowSpread();
            break;
        case PawnIncentive::HighSpread:
            player->ApplyIncentive_OnHighSpread();
            break;
    }
}

}  // namespace

void InstallMatchSeams() {
    TARN::Teams::TeamController::seams.initializePlayer = SetUpPlayer;
    TARN::Teams::TeamController::seams.onPlayerIncentive = GiveTeamReward;

    TARN::Game::TARNGame::seams.collectAgents = [](PlayerForm& form, bool bothBrains,
                                                   std::vector<TARN::Game::IScheduledAgent*>& out) {
        // Agents are appended to the caller's list, which is not cleared here, with the first
        // brain's agent ahead of the second's. A brain without an agent adds nothing.
        QELPlayer* player = PlayerOf(form);
        if (!player) return;
        if (QELBrain* brain = player->Brain1.Get())
            if (QELAgent* agent = brain->Agent()) out.push_back(agent);
        if (!bothBrains) return;
        if (QELBrain* brain = player->Brain2.Get())
            if (QELAgent* agent = brain->Agent()) out.push_back(agent);
    };

    // The perception first: the brains are handed it when they bind.
    TARN::Player::InstallPerceptionSeams();
    TARN::CommonAI::InstallSelectionSeams();

    TARN::Player::PlayerFormSeams& pawn = PlayerForm::seams;
    // The initialiser already in the slot is copied into the new one, because the assignment below
    // replaces it. It must be read after the perception and selection installs, so that whatever
    // they put there is kept.
    auto previousInitialize = pawn.initializeParts;
    pawn.initializeParts = [previousInitialize](PlayerForm& form, TARN::Game::TARNGame* game) {
        // Runs ahead of BindBrains, which looks for FormPerception on the pawn and must find any
        // part this call adds.
        if (previousInitialize) previousInitialize(form, game);
        BindBrains(form);
        // The ball's rewards go to the holder's player; one slot per ball.
        if (TARN::BallLogic::Ball* ball = game ? game->ball() : nullptr)
            if (!ball->reports.onPlayerIncentive) ball->reports.onPlayerIncentive = GiveBallReward;
    };
    auto previousRelease = pawn.releaseParts;
    pawn.releaseParts = [previousRelease](PlayerForm& form) {
        // Release goes in the reverse order of initialisation: the brains are unsubscribed first,
        // so no decision can start a selection while the other parts are being released.
        ReleaseBrains(form);
        if (previousRelease) previousRelease(form);
    };
    pawn.setBrainsPlaying = [](PlayerForm& form, bool play) {
        for (QELBrain* brain : BrainsOf(form))
            brain->Mode = play ? QELBrain::BrainMode::Play : QELBrain::BrainMode::Pause;
    };
    pawn.pauseObservations = [](PlayerForm& form, bool paused) {
        for (QELBrain* brain : BrainsOf(form))
            if (QELAgent* agent = brain->Agent()) agent->pauseObservations = paused;
    };
    pawn.endTrainingEpisode = [](PlayerForm& form) {
        // Only the first brain's episode is ended, in keeping with SetUpPlayer, where it is the
        // only one that can learn.
        if (QELBrain* brain = Brain1Of(form)) brain->EndTrainingEpisode();
    };
    pawn.reward = GivePawnReward;

    auto& actions = TARN::Player::Actions::FormAction::seams;
    actions.markAgentsToDecide = [](PlayerForm& form) {
        QELPlayer* player = PlayerOf(form);
        if (!player) return;
        // This only raises a flag on the agent; no decision is made inside this call. The first
        // brain is marked in every game mode, the second only in Gameplay.
        if (QELBrain* brain = player->Brain1.Get())
            if (QELAgent* agent = brain->Agent()) agent->markedToForceDecision = true;
        if (QEL::AI::Game::CurrentGameMode() != GameMode::Gameplay) return;
        if (QELBrain* brain = player->Brain2.Get())
            if (QELAgent* agent = brain->Agent()) agent->markedToForceDecision = true;
    };
    actions.applyIncentive = [](PlayerForm& form, TARN::Player::Actions::ActionIncentiveKind kind,
                                const std::string& incentiveName, bool success) {
        // Action rewards go to the first brain alone. The success value matters only for the
        // Evaluation kind and is ignored for the other two.
        QELBrain* brain = Brain1Of(form);
        if (!brain) return;
        using TARN::Player::Actions::ActionIncentiveKind;
        switch (kind) {
            case ActionIncentiveKind::Trigger:
                brain->ApplyActionTriggerIncentive(incentiveName);
                break;
            case ActionIncentiveKind::Discarded:
                brain->ApplyActionDiscardedIncentive(incentiveName);
                break;
            case ActionIncentiveKind::Evaluation:
                brain->ApplyActionEvaluationIncentive(incentiveName, success);
                break;
        }
    };

    actions.superPowersEnabled = [](const PlayerForm& form, bool& superShot, bool& superColossus,
                                    bool& superTeleport) {
        const QELBrain* brain = Brain1Of(form);
        // The three outputs are left untouched here, so the caller's starting values stand when
        // there is no first brain.
        if (!brain) return;
        superShot = brain->agentConfig.superShotEnabled;
        superColossus = brain->agentConfig.superColossusEnabled;
        superTeleport = brain->agentConfig.superTeleportEnabled;
    };

    // The launcher's matches schedule their agents themselves.
    TARN::Boostrap::GameServerLauncher::setAgentAutomaticStepping = [](bool enabled) {
        // The launcher calls this with false before it makes the match, and skips an empty slot,
        // so the seams have to be installed before its settings finish loading.
        Engine::ML::Academy::Instance().SetAutomaticSteppingEnabled(enabled);
    };

    TARN::Config::DebugSettings::SetBrainGizmoSwitch([](bool show) {
        // The brains are searched for at each switch, so those spawned since the last one are
        // reached too.
        for (QELBrain* brain : Engine::FindObjectsOfType<QELBrain>(true)) brain->SetDrawAimGizmos(show);
    });
}

}  // namespace TARN::Brains
