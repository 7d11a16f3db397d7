#pragma once
// A whole match from the packaged templates (arena, bounds, goals, ball, the
// influence map, both teams of four pawns with their action controllers and
// the packaged move archetypes), set running without a kick-off so that only
// the actions a test starts steer pawns. Pawns are placed by the test; the
// rest stand still where they are put.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/MatchStartup.h"
#include "match/ball/Ball.h"
#include "match/game/GameMode.h"
#include "match/influence/InfluenceMap.h"
#include "match/influence/InfluenceMapSeams.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/teams/TeamController.h"
#include "tests/match/support/MatchFixture.h"

namespace MoveTests {

using QEL::AI::Teams::TeamID;
using TARN::Player::PlayerForm;
using TARN::Player::Actions::FormAction;
using TARN::Player::Actions::FormActionsController;

class MoveFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        _savedPawnSeams = PlayerForm::seams;
        TARN::Game::RegisterMatchTypes();
        // What start-up connects for the pawns' actions and the map.
        FormActionsController::InstallPawnSeams(PlayerForm::seams);
        TARN::CommonAI::InstallInfluenceMapSeams(TARNGame::seams, PlayerForm::seams);
        game = MakeMatch(GameMode::Evaluation, 600);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(TARNGame::initialized());
        map = TARN::CommonAI::InfluenceMap::Of(game);
        ASSERT_NE(map, nullptr);
        // Everyone out of the way: team A along the south wall, team B along
        // the north wall, far from the middle.
        for (int i = 0; i < 4; ++i) {
            Place(Pawn(TeamID::TeamA, i), {8.0f + 3.0f * static_cast<float>(i), 0.0f, -12.0f});
            Place(Pawn(TeamID::TeamB, i), {8.0f + 3.0f * static_cast<float>(i), 0.0f, 12.0f});
        }
        PlaceBall({-8.0f, 0.0f, 10.0f});
        game->SetMatchRunning(true);
        Settle();
    }

    void TearDown() override {
        QEL::AI::Game::SetCurrentGameMode(QEL::AI::Game::GameMode::Gameplay);
        FormAction::seams = {};
        PlayerForm::seams = _savedPawnSeams;
        MatchFixture::TearDown();
    }

    PlayerForm* Pawn(TeamID side, int index) const {
        return game->GetTeamByType(side)->activeDudAzezi.at(static_cast<std::size_t>(index));
    }

    static void Place(PlayerForm* form, glm::vec3 position) {
        form->GetTransform()->SetPosition(position);
        form->lastPosition = position;
        if (form->blackboard) form->blackboard->expectedMoveDirection = glm::vec3(0.0f);
    }

    // The ball at rest (or rolling with `velocity`) on the pitch at `ground`.
    void PlaceBall(glm::vec3 ground, glm::vec3 velocity = glm::vec3(0.0f)) {
        TARN::BallLogic::Ball* ball = game->ball();
        ball->GetTransform()->SetPosition(ground + glm::vec3(0.0f, 0.25f, 0.0f));
        if (auto* body = ball->GetGameObject()->GetComponent<Engine::Rigidbody>()) {
            body->SetVelocity(velocity);
            body->SetAngularVelocity(glm::vec3(0.0f));
        }
    }

    // The pawn holds the ball (or, with null, nobody does).
    void GiveBall(PlayerForm* form) { game->ball()->AttachToPlayer(form); }

    // The physics scene catches up with placed objects; the map repaints.
    void Settle() {
        Engine::Physics::SyncTransforms();
        Frames(2);
    }

    // Starts a fresh copy of the pawn's packaged archetype of T (forced;
    // the running one ends first, so a copy of the same kind starts anew).
    template <typename T>
    T* Run(PlayerForm* form) {
        auto* controller = form->GetGameObject()->GetComponent<FormActionsController>();
        EXPECT_NE(controller, nullptr);
        controller->Terminate();
        controller->ChangeToAction<T>(true);
        auto* copy = dynamic_cast<T*>(controller->currentAction());
        EXPECT_NE(copy, nullptr) << "no packaged archetype of the kind";
        return copy;
    }

    static FormActionsController* ControllerOf(PlayerForm* form) {
        return form->GetGameObject()->GetComponent<FormActionsController>();
    }

    static glm::vec3 PositionOf(const PlayerForm* form) { return form->GetTransform()->GetPosition(); }

    static float GroundDistance(glm::vec3 a, glm::vec3 b) {
        a.y = b.y = 0.0f;
        return glm::distance(a, b);
    }

    TARNGame* game = nullptr;
    TARN::CommonAI::InfluenceMap* map = nullptr;

private:
    TARN::Player::PlayerFormSeams _savedPawnSeams;
};

}  // namespace MoveTests
