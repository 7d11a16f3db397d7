#pragma once
// A small match scene for the ball on the real physics engine: a floor, the
// bounds box (x -20..20, y -1..10, z -12..12), two goal triggers, both team
// controllers, the match controller and the ball on the centre spot. Pawns
// are made on demand, each with a ball sensor under it. The match controller
// is not initialised: the ball is bound to it directly, so these tests see
// the ball alone, without kick-offs or agents.
//
// Gameplay settings come from the packaged file, then the kick values are
// pinned (each levelled range has min = max) so that speeds and angles are
// exact.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/MatchStartup.h"
#include "core/config/Configs.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/ball/BallSensor.h"
#include "match/ball/GoalTrigger.h"
#include "match/config/GameplaySettings.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"
#include "tests/match/game/MatchSceneFixture.h"

namespace BallTests {

using Engine::Json;
using QEL::AI::Teams::TeamID;
using TARN::BallLogic::Ball;
using TARN::Player::PlayerForm;
using BallState = TARN::BallLogic::Ball::BallState;

constexpr int kPawnLayer = 1, kSensorLayer = 3, kBallLayer = 4, kBoundsLayer = 6;
constexpr float kBallRadius = 0.25f;

// The eight corners and twelve triangles of an axis-aligned box.
inline Json BoxMesh(glm::vec3 lo, glm::vec3 hi) {
    Json vertices = Json::array();
    for (int i = 0; i < 8; ++i)
        vertices.push_back({{"x", i & 1 ? hi.x : lo.x}, {"y", i & 2 ? hi.y : lo.y}, {"z", i & 4 ? hi.z : lo.z}});
    const Json indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                          2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return {{"vertices", vertices}, {"indices", indices}};
}

inline Json Vec(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

inline Json GoalObject(const std::string& id, TeamID side, float x) {
    return {{"name", id},
            {"transform", {{"position", Vec(x, 1, 0)}}},
            {"components",
             {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", Vec(1, 2, 4)}}}},
              {{"type", "GoalTrigger"},
               {"id", id},
               {"fields", {{"teamSide", side == TeamID::TeamA ? "TeamA" : "TeamB"}}}}}}};
}

inline Json MatchTemplate() {
    Json bounds = BoxMesh({-20, -1, -12}, {20, 10, 12});
    bounds["isTrigger"] = true;
    return {
        {"name", "Match"},
        {"components",
         {{{"type", "TARNGame"},
           {"id", "game"},
           {"fields",
            {{"_gameState", {{"$type", "TARNGameState"}, {"scoreTeamA", 0}, {"scoreTeamB", 0}}},
             {"_arena", "#arena"},
             {"_ball", "#ball"},
             {"_teamA", "#teamA"},
             {"_teamB", "#teamB"}}}}}},
        {"children",
         {{{"name", "Floor"},
           {"transform", {{"position", Vec(0, -0.5f, 0)}}},
           {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", Vec(60, 1, 40)}}}}}}},
          {{"name", "Arena"},
           {"components",
            {{{"type", "Arena"},
              {"id", "arena"},
              {"fields", {{"_colliderBounds", "#bounds"}, {"_goalTriggerA", "#goalA"}, {"_goalTriggerB", "#goalB"}}}}}},
           {"children",
            {{{"name", "Bounds"},
              {"layer", kBoundsLayer},
              {"components", {{{"type", "MeshCollider"}, {"id", "bounds"}, {"fields", bounds}}}}},
             GoalObject("goalA", TeamID::TeamA, -18),
             GoalObject("goalB", TeamID::TeamB, 18)}}},
          {{"name", "TeamA"},
           {"components", {{{"type", "TeamController"}, {"id", "teamA"}, {"fields", {{"_side", "TeamA"}}}}}}},
          {{"name", "TeamB"},
           {"components", {{{"type", "TeamController"}, {"id", "teamB"}, {"fields", {{"_side", "TeamB"}}}}}}},
          {{"name", "Ball"},
           {"layer", kBallLayer},
           {"transform", {{"position", Vec(0, kBallRadius, 0)}}},
           {"components",
            {{{"type", "Rigidbody"}, {"fields", {{"mass", 1.0}, {"isKinematic", true}}}},
             {{"type", "SphereCollider"}, {"fields", {{"radius", kBallRadius}}}},
             {{"type", "Ball"}, {"id", "ball"}}}}}}}};
}

// A pawn (capsule of radius 0.5, 2 high) with its ball sensor (a capsule of
// radius 0.6, 1 high, at the feet).
inline Json PawnTemplate() {
    return {{"name", "Pawn"},
            {"layer", kPawnLayer},
            {"components",
             {{{"type", "Rigidbody"}},
              {{"type", "CapsuleCollider"}, {"fields", {{"radius", 0.5}, {"height", 2.0}, {"center", Vec(0, 1, 0)}}}},
              {{"type", "PlayerBlackboard"}},
              {{"type", "PlayerForm"}}}},
            {"children",
             {{{"name", "BallSensor"},
               {"layer", kSensorLayer},
               {"components",
                {{{"type", "CapsuleCollider"},
                  {"fields", {{"isTrigger", true}, {"radius", 0.6}, {"height", 1.0}, {"center", Vec(0, 0.5f, 0)}}}},
                 {{"type", "BallSensor"}}}}}}}};
}

class BallFixture : public MatchSceneFixture {
protected:
    void SetUp() override {
        Engine::Physics::Configure({TARN::Game::MatchLayerNames(), {{"BallSensor", "PlayerPawn"}}, glm::vec3(0.0f, -9.81f, 0.0f)});
        MatchSceneFixture::SetUp();
        physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        QEL::AI::Training::Config::Configs::LoadFromFile<TARN::Config::GameplaySettings>("GameplaySettings.json");
        settings = QEL::AI::Training::Config::Configs::Get<TARN::Config::GameplaySettings>();
        PinKickValues(0.5f, 0.5f, 10.0f);

        SetResource("Test/BallMatch", MatchTemplate());
        SetResource("Test/BallPawn", PawnTemplate());
        Engine::GameObject* match = Engine::Instantiate(Engine::Resources::LoadTemplate("Test/BallMatch"));
        ASSERT_NE(match, nullptr);
        game = match->GetComponent<TARN::Game::TARNGame>();
        ASSERT_NE(game, nullptr);
        ball = game->ball();
        ASSERT_NE(ball, nullptr);
        Frames(1);  // wakes and starts everything
        // A long clock, so a running match neither reaches half time nor ends.
        game->totalDuration = game->timeRemaining = 10000.0f;
        ball->Initialize(*game);
        ball->reports.onLogRecord = [this](const TARN::BallLogic::BallLogRecord& r) { records.push_back(r); };
        ball->reports.onPassReceived = [this](PlayerForm&, PlayerForm&) { ++passesReceived; };
        ball->reports.onPlayerIncentive = [this](PlayerForm&, TARN::BallLogic::BallIncentive i) {
            incentives.push_back(i);
        };
    }

    void TearDown() override {
        physics.reset();
        MatchSceneFixture::TearDown();
        Engine::Physics::Configure({{"Default"}, {}, glm::vec3(0.0f, -9.81f, 0.0f)});
    }

    // Power and accuracy multipliers of every kick, and the error range.
    void PinKickValues(float powerMult, float accuracyMult, float errorAngle) {
        using TARN::Runtime::Misc::LevelledMinMaxFloat;
        for (LevelledMinMaxFloat* range :
             {&settings->passPowerMult, &settings->shootPowerMult})
            *range = LevelledMinMaxFloat::Repeated(4, {powerMult, powerMult});
        for (LevelledMinMaxFloat* range : {&settings->passAccMult, &settings->shootAccMult})
            *range = LevelledMinMaxFloat::Repeated(4, {accuracyMult, accuracyMult});
        settings->passErrorAngle = {errorAngle, errorAngle};
        settings->shootErrorAngle = {errorAngle, errorAngle};
        settings->ballMass = 1.0f;
    }

    // A pawn of `side` at `position`; its sensor is off unless asked for, so
    // that a test hands the ball round itself.
    PlayerForm* MakePawn(TeamID side, glm::vec3 position, bool withSensor = false) {
        Engine::GameObject* pawn = Engine::Instantiate(Engine::Resources::LoadTemplate("Test/BallPawn"));
        if (!withSensor) pawn->GetComponentInChildren<TARN::BallLogic::BallSensor>()->SetEnabled(false);
        pawn->GetTransform()->SetPosition(position);
        auto* form = pawn->GetComponent<PlayerForm>();
        auto record = std::make_shared<TARN::CharacterData>();
        record->id = "pawn" + std::to_string(++_pawns);
        record->skills->skill1->level = 1;
        record->skills->skill2->level = 1;
        record->skills->blend = 1.0f;
        TARN::Teams::TeamController* team = game->GetTeamByType(side);
        form->Initialize(record, team);
        team->activeDudAzezi.push_back(form);
        form->blackboard->timeSinceLostBall = 10.0f;  // free to catch at once
        return form;
    }

    void Steps(int count) { Frames(count); }
    static int StepsFor(float seconds) { return static_cast<int>(seconds / 0.02f + 0.5f); }

    Engine::Rigidbody* Body() const { return ball->GetComponent<Engine::Rigidbody>(); }
    glm::vec3 BallPosition() const { return ball->GetTransform()->GetPosition(); }

    std::unique_ptr<Engine::PhysicsSystem> physics;
    std::shared_ptr<TARN::Config::GameplaySettings> settings;
    TARN::Game::TARNGame* game = nullptr;
    Ball* ball = nullptr;
    std::vector<TARN::BallLogic::BallLogRecord> records;
    int passesReceived = 0;
    std::vector<TARN::BallLogic::BallIncentive> incentives;

private:
    int _pawns = 0;
};

}  // namespace BallTests
