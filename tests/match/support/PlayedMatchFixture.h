#pragma once
// A whole match played by the match's own AI, as the program wires it: the
// pawns' form-action controllers, brains on the shipped policies, perception,
// selection and the influence map, with the trainer link off. The pawn, action
// and team hooks are restored afterwards, so later tests start clean.
#include "engine/ml/agents/Academy.h"
#include "match/MatchStartup.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/teams/TeamController.h"
#include "tests/match/support/MatchFixture.h"

class PlayedMatchFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        _pawnSeams = TARN::Player::PlayerForm::seams;
        _actionSeams = TARN::Player::Actions::FormAction::seams;
        _teamSeams = TARN::Teams::TeamController::seams;
        Engine::ML::Academy::Dispose();
        Engine::ML::AcademySettings academy;
        academy.connectTrainer = false;
        Engine::ML::Academy::Configure(academy);
        TARN::Game::RegisterMatchTypes();
        TARN::Game::InstallMatchSeams();
    }

    void TearDown() override {
        MatchFixture::TearDown();
        Engine::ML::Academy::Dispose();
        RemoveMatchAI();
    }

    // Back to bare pawns (a test whose line-ups carry no skills).
    void RemoveMatchAI() {
        TARN::Player::PlayerForm::seams = _pawnSeams;
        TARN::Player::Actions::FormAction::seams = _actionSeams;
        TARN::Teams::TeamController::seams = _teamSeams;
    }

private:
    TARN::Player::PlayerFormSeams _pawnSeams;
    TARN::Player::Actions::FormActionSeams _actionSeams;
    TARN::Teams::TeamSeams _teamSeams;
};
