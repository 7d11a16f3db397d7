/*
 * Describes a match as JSON and builds a new one from it for each test. Components with an "id"
 * are the targets of the "#id" strings in the fields of the arena and the match controller, so
 * both ends have to change together. SetUp clears the seams of TeamController and PlayerForm
 * before the scene is made and TearDown clears them again, so a test sets its own in between.
 * MakeTeam then takes a team from the scene and gives it one spawn point and one line-up record
 * per place.
 */
#pragma once
// A small match scene for the teams: the match controller (not
// initialised), the ball, both team controllers making pawns from the
// packaged pawn template, and an arena with goals at x = -10 (team A's) and
// x = +10 (team B's). Spawn points are made per test.
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/config/ConfigTraining.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"
#include "tests/match/arena/ArenaFixture.h"

namespace TeamsTests {

using ArenaTests::Vec;
using Engine::Json;
using QEL::AI::Teams::TeamID;
using TARN::Player::PlayerForm;
using TARN::Teams::TeamController;

// The id is both the object's name and the id of the GoalTrigger, which ArenaObject refers to as
// "#goalA" or "#goalB". The box is 1 thick along x, so the goal at x = 10 reaches from 9.5 to
// 10.5.
inline Json Goal(const std::string& id, const char* side, float x) {
    return {{"name", id},
            {"transform", {{"position", Vec(x, 0, 0)}}},
            {"components",
             {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", Vec(1, 2, 4)}}}},
              {{"type", "GoalTrigger"}, {"id", id}, {"fields", {{"teamSide", side}}}}}}};
}

inline Json Team(const std::string& id) {
    return {{"name", id},
            {"components",
             {{{"type", "TeamController"},
               {"id", id},
               {"fields", {{"playerTemplate", {{"resource", "Match/Pawn"}}}}}}}}};
}

inline Json ArenaObject() {
    // A single triangle is the whole bounds mesh. It spans x from -9 to 9, so both goal boxes,
    // which begin 9.5 from the centre, lie outside it.
    const Json bounds = {{"name", "Bounds"},
                         {"layer", ArenaTests::kBoundsLayer},
                         {"components",
                          {{{"type", "MeshCollider"},
                            {"id", "bounds"},
                            {"fields",
                             {{"isTrigger", true},
                              {"vertices", {Vec(-9, -1, -8), Vec(9, -1, -8), Vec(0, 8, 8)}},
                              {"indices", {0, 1, 2}}}}}}}};
    const Json arena = {{"type", "Arena"},
                        {"id", "arena"},
                        {"fields",
                         {{"arenaData", {{"resource", "Match/ArenaData"}}},
                          {"_goalTriggerA", "#goalA"},
                          {"_goalTriggerB", "#goalB"},
                          {"_colliderBounds", "#bounds"}}}};
    return {
        {"name", "Arena"},
        {"components", Json::array({arena})},
        {"children", Json::array({Goal("goalA", "TeamA", -10.0f), Goal("goalB", "TeamB", 10.0f), bounds})}};
}

inline Json MatchTemplate() {
    // The state is written in place through "$type", while the other four fields refer to
    // components elsewhere in the template.
    const Json game = {{"type", "TARNGame"},
                       {"fields",
                        {{"_gameState", {{"$type", "TARNGameState"}}},
                         {"_ball", "#ball"},
                         {"_arena", "#arena"},
                         {"_teamA", "#teamA"},
                         {"_teamB", "#teamB"}}}};
    // Centred at -0.5 and 1 high, the floor has its top at y = 0. The ball's centre height of 0.25
    // equals its radius, so it just touches the floor.
    const Json floor = {{"name", "Floor"},
                        {"transform", {{"position", Vec(0, -0.5f, 0)}}},
                        {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", Vec(60, 1, 60)}}}}}}};
    const Json ball = {{"name", "Ball"},
                       {"layer", ArenaTests::kBallLayer},
                       {"transform", {{"position", Vec(0, 0.25f, 0)}}},
                       {"components",
                        {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                         {{"type", "SphereCollider"}, {"fields", {{"radius", 0.25}}}},
                         {{"type", "Ball"}, {"id", "ball"}}}}};
    return {{"name", "Match"},
            {"components", Json::array({game, {{"type", "GameEvents"}}})},
            {"children", Json::array({floor, Team("teamA"), Team("teamB"), ball, ArenaObject()})}};
}

class TeamsFixture : public ArenaTests::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        TeamController::seams = {};
        PlayerForm::seams = {};
        SetResource("Test/TeamsMatch", MatchTemplate());
        Engine::GameObject* match = Make("Test/TeamsMatch");
        // A failed ASSERT leaves this SetUp and gtest skips the test body, but a derived SetUp
        // that called it carries on and TearDown still runs, so neither may count on game being
        // set.
        ASSERT_NE(match, nullptr);
        game = match->GetComponent<TARN::Game::TARNGame>();
        ASSERT_NE(game, nullptr);
        Frames(1);  // wakes and starts everything
        game->arena()->Initialize();
    }

    void TearDown() override {
        TeamController::seams = {};
        PlayerForm::seams = {};
        ArenaFixture::TearDown();
    }

    // Spawn points of a side at the given places, facing along +x.
    TeamController::SpawnerList MakeSpawners(const std::vector<glm::vec3>& places) {
        TeamController::SpawnerList spawners;
        for (const glm::vec3& place : places) {
            Engine::GameObject* point = Engine::GameObject::Create("Spawn");
            point->GetTransform()->SetPosition(place);
            spawners.emplace_back(point->AddComponent<QEL::AI::Player::QELPlayerSpawner>());
        }
        return spawners;
    }

    // Line-up records with ids prefix0, prefix1, ... and two equipped skills each.
    static TeamController::LineUp LineUp(const std::string& prefix, int count) {
        // LineUp("a", 2) gives a0 with a-skill1-0 and a-skill2-0, then a1 with a-skill1-1 and
        // a-skill2-1. The first skill is set to level 2, the second keeps the level of the default
        // record. A count of zero gives an empty line-up.
        TeamController::LineUp records;
        for (int i = 0; i < count; ++i) {
            auto record = TARN::CharacterData::CreateDefault(prefix + std::to_string(i));
            record->skills->skill1->id = prefix + "-skill1-" + std::to_string(i);
            record->skills->skill2->id = prefix + "-skill2-" + std::to_string(i);
            record->skills->skill1->level = 2;
            records.push_back(record);
        }
        return records;
    }

    // A team of pawns standing at `places` (one spawn point each).
    TeamController* MakeTeam(TeamID side, const std::vector<glm::vec3>& places) {
        // Needs a completed SetUp, as game is used without a check. Three places for TeamB give
        // three spawn points and the records b0, b1 and b2.
        TeamController* team = game->GetTeamByType(side);
        team->Initialize(side, MakeSpawners(places),
                         LineUp(side == TeamID::TeamA ? "a" : "b", static_cast<int>(places.size())));
        return team;
    }

    TARN::Game::TARNGame* game = nullptr;
};

}  // namespace TeamsTests
