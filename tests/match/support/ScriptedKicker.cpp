#include "tests/match/support/ScriptedKicker.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/config/Configs.h"
#include "engine/kernel/Transform.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"

namespace TARN::Testing {

using TARN::Game::TARNGame;
using TARN::Player::PlayerForm;

namespace {

constexpr float CLEARANCE = 1.2f;  // m a shot passes other pawns by: their radius and the ball's

float DistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    p.y = a.y = b.y = 0.0f;
    const glm::vec3 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

// The aim point across the attacked goal's mouth, on the side `sign`.
glm::vec3 AimPoint(const TARNGame& game, const PlayerForm& shooter, float sign) {
    glm::vec3 goal = game.arena()->GetOppositeGoalPosition(shooter);
    goal.z += sign * ScriptedKicker::AIM_OFFSET;
    return goal;
}

// A shot from `shooter` at `aim` that passes every other pawn.
bool IsClear(const TARNGame& game, const PlayerForm& shooter, const glm::vec3& aim) {
    const glm::vec3 from = shooter.possessionBallPosition();
    for (const PlayerForm* other : game.activeForms)
        if (other != &shooter &&
            DistanceToSegment(other->GetTransform()->GetPosition(), from, aim) < CLEARANCE)
            return false;
    return true;
}

// The clear side of the goal for `shooter`, if it has one.
std::optional<glm::vec3> ClearAim(const TARNGame& game, const PlayerForm& shooter) {
    for (float sign : {1.0f, -1.0f})
        if (const glm::vec3 aim = AimPoint(game, shooter, sign); IsClear(game, shooter, aim)) return aim;
    return std::nullopt;
}

void ShootAt(TARN::BallLogic::Ball& ball, PlayerForm& shooter, const glm::vec3& aim) {
    glm::vec3 direction = aim - shooter.GetTransform()->GetPosition();
    direction.y = 0.0f;
    if (glm::dot(direction, direction) < 1e-6f) return;
    const auto settings = QEL::AI::Training::Config::Configs::Get<TARN::Config::GameplaySettings>();
    ball.Shoot(shooter, glm::normalize(direction), settings->playerShootPower);
}

// The pawn nearest to `point` with a clear shot, else the nearest.
PlayerForm* ShooterFor(const TARNGame& game, const glm::vec3& point) {
    std::vector<PlayerForm*> byDistance(game.activeForms.begin(), game.activeForms.end());
    auto distance = [&](const PlayerForm* form) {
        glm::vec3 d = form->GetTransform()->GetPosition() - point;
        d.y = 0.0f;
        return glm::dot(d, d);
    };
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [&](const PlayerForm* a, const PlayerForm* b) { return distance(a) < distance(b); });
    for (PlayerForm* form : byDistance)
        if (ClearAim(game, *form)) return form;
    return byDistance.empty() ? nullptr : byDistance.front();
}

}  // namespace

void ScriptedKicker::Start() {
    StartCoroutine(Drive());
}

Engine::Routine ScriptedKicker::Drive() {
    // After each physics step, where the form actions kick too: a pawn's
    // ball timers then see the kick on its next step.
    while (true) {
        co_await Engine::WaitForFixedUpdate{};
        Step();
    }
}

void ScriptedKicker::Step() {
    TARNGame* game = TARNGame::Instance();
    if (!game || !TARNGame::initialized() || game->isMatchFinished) return;
    TARN::BallLogic::Ball* ball = game->ball();
    if (!ball) return;
    if (_steps++ % TRACE_PERIOD == 0) ballTrace.push_back(ball->GetTransform()->GetPosition());

    if (game->isPlayingAPoint() && !game->isMatchRunning()) {
        TARN::Teams::TeamController* side = game->kickOffTeam();
        PlayerForm* kicker = side ? side->kickerForm() : nullptr;
        if (!kicker) return;
        ball->AttachToPlayer(kicker);
        ShootAt(*ball, *kicker, ClearAim(*game, *kicker).value_or(AimPoint(*game, *kicker, 1.0f)));
        ++kickOffs;
        _stillSteps = 0;
        game->OnKickOffShot();
        return;
    }
    if (!game->isMatchRunning()) return;

    PlayerForm* holder = ball->possessingPlayer.Get();
    if (holder && holder != _lastHolder.Get()) {
        // A pawn that has just caught the ball shoots on its next step, as a
        // shot action would: its ball timers first see it holding the ball.
        _lastHolder = holder;
        return;
    }
    if (!holder) {
        _lastHolder = nullptr;
        _stillSteps = glm::length(ball->velocity) < STILL_SPEED ? _stillSteps + 1 : 0;
        if (_stillSteps < STILL_STEPS) return;
        holder = ShooterFor(*game, ball->GetTransform()->GetPosition());
        if (!holder) return;
        ball->AttachToPlayer(holder);
        _lastHolder = holder;
        _stillSteps = 0;
        return;
    }
    _stillSteps = 0;
    // Carry the ball toward the attacked goal until it is within reach.
    const glm::vec3 aim =
        ClearAim(*game, *holder).value_or(AimPoint(*game, *holder, shots % 2 ? 1.0f : -1.0f));
    glm::vec3 toGoal = aim - holder->GetTransform()->GetPosition();
    toGoal.y = 0.0f;
    if (glm::length(toGoal) > SHOOT_RANGE && holder->blackboard) {
        holder->blackboard->expectedMoveDirection = glm::normalize(toGoal);
        return;
    }
    if (holder->blackboard) holder->blackboard->expectedMoveDirection = glm::vec3(0.0f);
    _lastHolder = nullptr;
    ShootAt(*ball, *holder,
            ClearAim(*game, *holder).value_or(AimPoint(*game, *holder, shots % 2 ? 1.0f : -1.0f)));
    ++shots;
}

}  // namespace TARN::Testing
