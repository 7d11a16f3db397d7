/*
 * Prepares a match whose pawns think for themselves, and undoes every static change afterwards so
 * that one test's wiring does not reach the next. SetUp copies the seams of pawns, actions and
 * teams, replaces the academy, and then installs the match's own hooks; TearDown puts the copies
 * back last. The helpers walk from a pawn to its player, its two brains and its perception. Decide
 * hands a brain ready-made scores, which lets a test drive the selection without running a policy.
 */
#pragma once
// A whole match on the real content (arena, shipped policy models, the
// pawns' action list, physics) with the pawns' AI connected: brains,
// perception, selection and the action controller. The agent framework
// steps only when the match gives an agent its turn, and no trainer is
// looked for unless a test configures one.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/ml/agents/Academy.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/ball/Ball.h"
#include "match/brains/BrainSeams.h"
#include "match/brains/QELAgent.h"
#include "match/brains/QELPlayer.h"
#include "match/brains/TARNBrain.h"
#include "match/game/GameMode.h"
#include "match/perception/FormPerception.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/teams/TeamController.h"
#include "match/training/GameTrainingManager.h"
#include "tests/match/support/MatchFixture.h"

namespace AgentTests {

using QEL::AI::Brain::QELBrain;
using QEL::AI::Brain::TARNBrain;
using QEL::AI::Player::QELAgent;
using QEL::AI::Player::QELPlayer;
using QEL::AI::Teams::TeamID;
using TARN::Player::FormPerception;
using TARN::Player::PlayerForm;
using TARN::Player::Actions::FormAction;
using TARN::Player::Actions::FormActionsController;

class AgentsMatchFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // The copies must be taken before the install calls below overwrite the static seams;
        // otherwise TearDown would restore the match's hooks instead of the earlier ones.
        _pawnSeams = PlayerForm::seams;
        _actionSeams = FormAction::seams;
        _teamSeams = TARN::Teams::TeamController::seams;
        QEL::AI::Training::GameTrainingManager::ResetForTests();
        // Order matters: the former academy goes first, then the settings without a trainer are
        // given, and only then does Instance() get used.
        Engine::ML::Academy::Dispose();
        Engine::ML::AcademySettings academy;
        academy.connectTrainer = false;
        Engine::ML::Academy::Configure(academy);
        Engine::ML::Academy::Instance().SetAutomaticSteppingEnabled(false);
        TARN::Game::RegisterMatchTypes();
        FormActionsController::InstallPawnSeams(PlayerForm::seams);
        TARN::Brains::InstallMatchSeams();
    }

    void TearDown() override {
        // The base fixture tears down while the seams are still installed, so whatever it runs
        // meets the same hooks as the test did.
        MatchFixture::TearDown();
        Engine::ML::Academy::Dispose();
        QEL::AI::Training::GameTrainingManager::ResetForTests();
        // The game mode is global and MakeMatch is called with different modes, so it is set back
        // to Gameplay for the next test.
        QEL::AI::Game::SetCurrentGameMode(GameMode::Gameplay);
        PlayerForm::seams = _pawnSeams;
        FormAction::seams = _actionSeams;
        TARN::Teams::TeamController::seams = _teamSeams;
    }

    // Gives null when the side has no team or the index is past its active pawns, so callers can
    // assert on the result instead of reading out of range.
    PlayerForm* Pawn(TARNGame& game, TeamID side, std::size_t index) const {
        auto* team = game.GetTeamByType(side);
        return team && index < team->activeDudAzezi.size() ? team->activeDudAzezi[index] : nullptr;
    }
    static QELPlayer* PlayerOf(const PlayerForm& form) { return form.Player.Get(); }
    // Brain1 and Brain2 go through the pawn's player without a check, so they may only be used on
    // a pawn that already has one.
    static QELBrain* Brain1(const PlayerForm& form) { return PlayerOf(form)->Brain1.Get(); }
    static QELBrain* Brain2(const PlayerForm& form) { return PlayerOf(form)->Brain2.Get(); }
    static FormPerception* Perception(const PlayerForm& form) {
        return form.GetGameObject()->GetComponent<FormPerception>();
    }
    // Moves a pawn at once. The transform is written even when there is a body, so readers of
    // either see the new place without waiting for a physics step, and lastPosition follows so
    // that the jump does not look like distance covered.
    static void Place(PlayerForm& form, const glm::vec3& at) {
        if (auto* body = form.RigidBody())
            body->SetPosition(at);
        else
            form.GetTransform()->SetPosition(at);
        form.GetTransform()->SetPosition(at);
        form.lastPosition = at;
    }

    // The 28 scores a policy would give, delivered to `brain` as a decision.
    static void Decide(QELBrain& brain, const std::vector<float>& scores) {
        Engine::ML::ActionBuffers actions;
        actions.continuousActions = scores;
        // Enters where an agent's action would arrive, so the brain's own rules, such as ignoring
        // decisions while paused, still apply.
        brain.OnAgentActionReceived(actions);
    }

private:
    TARN::Player::PlayerFormSeams _pawnSeams;
    TARN::Player::Actions::FormActionSeams _actionSeams;
    TARN::Teams::TeamSeams _teamSeams;
};

}  // namespace AgentTests
