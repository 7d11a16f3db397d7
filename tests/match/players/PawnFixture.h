#pragma once
// A small match scene for the pawn on the real physics engine: a floor, the
// arena's bounds and goals (far from the pawns), both team controllers, the match controller (not initialised, its clock not
// used) and the ball parked far from the pawns. Pawns are made from the
// packaged pawn template. The match is set running so the pawns' physics
// steps do their work; each test steers a pawn through its blackboard, as
// the form actions will.
//
// The run and carry speeds are pinned (min = max) so that distances are exact.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/MatchStartup.h"
#include "core/config/Configs.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/ball/BallSensor.h"
#include "match/config/GameplaySettings.h"
#include "match/game/GameMode.h"
#include "match/game/TARNGame.h"
#include "match/players/ClockLogBlackboard.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"
#include "tests/match/game/MatchSceneFixture.h"

namespace PawnTests {

using Engine::Json;
using QEL::AI::Teams::TeamID;
using TARN::Player::PlayerBlackboard;
using TARN::Player::PlayerForm;

constexpr int kBallLayer = 4, kBoundsLayer = 6;
constexpr float kStep = 0.02f;     // s, the engine's default physics step
constexpr float kRunSpeed = 5.0f;  // m/s, pinned
constexpr float kCarryFactor = 0.5f;

inline Json Vec(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

// The eight corners and twelve triangles of an axis-aligned box.
inline Json BoxMesh(glm::vec3 lo, glm::vec3 hi) {
    Json vertices = Json::array();
    for (int i = 0; i < 8; ++i)
        vertices.push_back({{"x", i & 1 ? hi.x : lo.x}, {"y", i & 2 ? hi.y : lo.y}, {"z", i & 4 ? hi.z : lo.z}});
    const Json indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                          2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return {{"vertices", vertices}, {"indices", indices}};
}

inline Json GoalObject(const std::string& id, const char* side, float x) {
    return {{"name", id},
            {"transform", {{"position", Vec(x, 1, 0)}}},
            {"components",
             {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", Vec(1, 2, 4)}}}},
              {{"type", "GoalTrigger"}, {"id", id}, {"fields", {{"teamSide", side}}}}}}};
}

inline Json MatchTemplate() {
    Json bounds = BoxMesh({-38, -1, -28}, {38, 10, 28});
    bounds["isTrigger"] = true;
    return {{"name", "Match"},
            {"components",
             {{{"type", "TARNGame"},
               {"fields",
                {{"_gameState", {{"$type", "TARNGameState"}, {"scoreTeamA", 0}, {"scoreTeamB", 0}}},
                 {"_arena", "#arena"},
                 {"_ball", "#ball"},
                 {"_teamA", "#teamA"},
                 {"_teamB", "#teamB"}}}}}},
            {"children",
             {{{"name", "Floor"},
               {"transform", {{"position", Vec(0, -0.5f, 0)}}},
               {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", Vec(80, 1, 60)}}}}}}},
              {{"name", "Arena"},
               {"components",
                {{{"type", "Arena"},
                  {"id", "arena"},
                  {"fields",
                   {{"_colliderBounds", "#bounds"}, {"_goalTriggerA", "#goalA"}, {"_goalTriggerB", "#goalB"}}}}}},
               {"children",
                {{{"name", "Bounds"},
                  {"layer", kBoundsLayer},
                  {"components", {{{"type", "MeshCollider"}, {"id", "bounds"}, {"fields", bounds}}}}},
                 GoalObject("goalA", "TeamA", -36),
                 GoalObject("goalB", "TeamB", 36)}}},
              {{"name", "TeamA"},
               {"components", {{{"type", "TeamController"}, {"id", "teamA"}, {"fields", {{"_side", "TeamA"}}}}}}},
              {{"name", "TeamB"},
               {"components", {{{"type", "TeamController"}, {"id", "teamB"}, {"fields", {{"_side", "TeamB"}}}}}}},
              {{"name", "Ball"},
               {"layer", kBallLayer},
               {"transform", {{"position", Vec(0, 0.25f, 25)}}},
               {"components",
                {{{"type", "Rigidbody"}, {"fields", {{"mass", 1.0}, {"isKinematic", true}}}},
                 {{"type", "SphereCollider"}, {"fields", {{"radius", 0.25}}}},
                 {{"type", "Ball"}, {"id", "ball"}}}}}}}};
}

class PawnFixture : public MatchSceneFixture {
protected:
    void SetUp() override {
        _savedSeams = PlayerForm::seams;  // tests fill slots of their own
        Engine::Physics::Configure({TARN::Game::MatchLayerNames(), {{"BallSensor", "PlayerPawn"}}, glm::vec3(0.0f, -9.81f, 0.0f)});
        MatchSceneFixture::SetUp();
        physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        using QEL::AI::Training::Config::Configs;
        Configs::LoadFromFile<TARN::Config::GameplaySettings>("GameplaySettings.json");
        settings = Configs::Get<TARN::Config::GameplaySettings>();
        using TARN::Runtime::Misc::LevelledMinMaxFloat;
        settings->runSpeedMinMax = LevelledMinMaxFloat::Repeated(4, {kRunSpeed, kRunSpeed});
        settings->carryBallSpeedMinMax = LevelledMinMaxFloat::Repeated(4, {kCarryFactor, kCarryFactor});
        settings->formsScale = 1.0f;

        SetResource("Test/PawnMatch", MatchTemplate());
        Engine::GameObject* match = Engine::Instantiate(Engine::Resources::LoadTemplate("Test/PawnMatch"));
        ASSERT_NE(match, nullptr);
        game = match->GetComponent<TARN::Game::TARNGame>();
        ASSERT_NE(game, nullptr);
        Frames(1);  // wakes and starts everything
        game->ball()->Initialize(*game);
        game->SetMatchRunning(true);
    }

    void TearDown() override {
        PlayerForm::seams = _savedSeams;
        TARN::Player::ClockLogBlackboard::recording = false;
        QEL::AI::Game::SetCurrentGameMode(QEL::AI::Game::GameMode::Gameplay);
        physics.reset();
        MatchSceneFixture::TearDown();
        Engine::Physics::Configure({{"Default"}, {}, glm::vec3(0.0f, -9.81f, 0.0f)});
    }

    // A pawn of `side` at `position` facing +z, its ball sensor off unless
    // asked for.
    PlayerForm* MakePawn(TeamID side, glm::vec3 position, bool withSensor = false) {
        Engine::GameObject* pawn = Engine::Instantiate(Engine::Resources::LoadTemplate("Match/Pawn"));
        EXPECT_NE(pawn, nullptr) << "the packaged pawn template does not load";
        if (!pawn) return nullptr;
        if (!withSensor) pawn->GetComponentInChildren<TARN::BallLogic::BallSensor>()->SetEnabled(false);
        pawn->GetTransform()->SetPosition(position);
        auto* form = pawn->GetComponent<PlayerForm>();
        auto record = TARN::CharacterData::CreateDefault("pawn" + std::to_string(++_pawns));
        record->skills->skill1->level = 1;
        record->skills->skill2->level = 1;
        record->skills->blend = 1.0f;
        TARN::Teams::TeamController* team = game->GetTeamByType(side);
        Frames(1);  // the pawn wakes (its body and collider resolve)
        form->Initialize(record, team);
        team->activeDudAzezi.push_back(form);
        return form;
    }

    static float Yaw(const PlayerForm& form) {
        const glm::vec3 f = form.GetTransform()->Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }

    std::unique_ptr<Engine::PhysicsSystem> physics;
    std::shared_ptr<TARN::Config::GameplaySettings> settings;
    TARN::Game::TARNGame* game = nullptr;

private:
    int _pawns = 0;
    TARN::Player::PlayerFormSeams _savedSeams;
};

}  // namespace PawnTests
