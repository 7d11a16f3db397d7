/*
 * Runs one pawn through a match: set-up, play control, possession, knock-downs and the physics
 * step that moves and turns it. Actions write the wanted move and look directions to the
 * blackboard, and the next physics step turns them into motion. Brains, actions, perception, clips
 * and rewards are reached through the static seams, each tested before its call, so a pawn without
 * them still moves and keeps its timers. Initialize must come first, since the physics step does
 * nothing until it has finished. Who holds the ball is asked of the ball itself and not stored
 * here.
 */
#include "match/players/PlayerForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/base/CharacterControllerBase.h"
#include "characters/base/InputState.h"
#include "core/config/Configs.h"
#include "core/debug/DebugDrawer.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/ball/Ball.h"
#include "match/config/ConfigTraining.h"
#include "match/config/DebugSettings.h"
#include "match/config/GameplaySettings.h"
#include "match/events/GameEvents.h"
#include "match/game/GameMode.h"
#include "match/game/TARNGame.h"
#include "match/game/TARNGameState.h"
#include "match/players/PlayerBlackboard.h"
#include "match/teams/TeamController.h"

TARN_REGISTER_TYPE(TARN::Player::PlayerForm, "PlayerForm")

namespace TARN::Player {

using QEL::AI::Game::GameMode;
using QEL::AI::Training::Config::Configs;
using QEL::AI::Training::Config::ConfigTraining;
using TARN::Config::GameplaySettings;
using TARN::Game::TARNGame;

namespace {

constexpr float POSITION_INCENTIVE_BAND = 4.0f;  // m either side of the halfway line counts as central
constexpr float GIZMO_LENGTH = 5.0f;             // m, the drawn move direction

bool IsNearZero(const glm::vec3& v) { return glm::dot(v, v) < PlayerForm::MIN_SQR_MOVE; }

// A vector too short to give a direction becomes zero instead of being divided by nearly nothing.
// MoveTo relies on this: a target at the pawn's own position yields zero, which means stand.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > PlayerForm::MIN_DIRECTION_LENGTH ? v / length : glm::vec3(0.0f);
}

bool HasGroundPart(glm::vec3 direction) {
    direction.y = 0.0f;
    return !(glm::dot(direction, direction) < PlayerForm::MIN_SQR_MOVE);
}

// The rotation about the vertical that looks along the ground direction (x, z).
glm::quat GroundYaw(const glm::vec2& xz) {
    // The arguments are x then z because the angle is measured from +z, the forward axis: (0, 1)
    // gives 0 degrees and (1, 0) gives 90, which turns +z onto +x.
    return glm::angleAxis(std::atan2(xz.x, xz.y), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The rotation about the vertical that looks along `direction` on the
// ground; the current one when the direction has no ground part.
glm::quat YawLookRotation(const glm::vec3& direction, const glm::quat& fallback) {
    return HasGroundPart(direction) ? GroundYaw({direction.x, direction.z}) : fallback;
}

// Drops tilt and roll and keeps the heading. A forward that points straight up or down has no
// heading, so the result is then the identity. That constant fallback makes the result depend on
// the argument alone, as LastResult demands.
glm::quat YawOnly(const glm::quat& q) {
    const glm::vec3 forward = q * glm::vec3(0.0f, 0.0f, 1.0f);
    return YawLookRotation(forward, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// One decimal, halves to even, as the event log records positions.
float RoundForLog(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10.0) / 10.0); }

}  // namespace

// --- set-up ---

void PlayerForm::InitializeDependencies() { QELPhysicsForm::InitializeDependencies(); }

void PlayerForm::Initialize(std::shared_ptr<TARN::CharacterData> config, TeamController* teamController) {
    vidAdurConfig = std::move(config);
    _gameplaySettings = Configs::Get<GameplaySettings>();
    // The tuning values load with the match; a pawn made without them plays
    // on the defaults rather than failing on every step.
    if (!_gameplaySettings) _gameplaySettings = std::make_shared<GameplaySettings>();
    blackboard = GetGameObject()->GetComponent<PlayerBlackboard>();
    if (!blackboard) blackboard = GetGameObject()->AddComponent<PlayerBlackboard>();
    // Training values are loaded in each mode but Gameplay, so _trainingConfig is null in a
    // player's match and its users test for that. A player's match also switches off debug shapes
    // that the template may have turned on.
    if (QEL::AI::Game::CurrentGameMode() != GameMode::Gameplay)
        _trainingConfig = Configs::Get<ConfigTraining>();
    else
        blackboard->showDebug = false;

    if (Engine::CapsuleCollider* capsule = collider()) capsule->SetRadius(PAWN_RADIUS);
    _parentGame = TARNGame::Instance();
    team = teamController;
    blackboard->Initialize();
    actionsBlackboard = PlayerActionsBlackboard(seams.controlledActions ? seams.controlledActions()
                                                                        : std::vector<std::string>{});

    // The parts are handed this pawn, so its config, blackboard, team, game and action bookkeeping
    // are set before this call.
    if (seams.initializeParts) seams.initializeParts(*this, _parentGame.Get());

    const std::string id = vidAdurConfig ? vidAdurConfig->id : std::string();
    GetGameObject()->SetName((Side() == TeamID::TeamA ? "Pawn_TeamA_" : "Pawn_TeamB_") + id);

    Engine::Transform* transform = GetTransform();
    if (TARNGame* game = _parentGame.Get()) {
        _opponentTeam = game->GetOpponentByType(Side());
        // The map holds a plain pointer to this pawn under its collider, so OnDestroyed has to
        // take the entry out again.
        if (Engine::CapsuleCollider* capsule = collider()) game->cacheColliderToForm[capsule] = this;
    }
    // Taken before the pawn is turned to the ball below, so a reset restores the spawn's own
    // rotation. This also overwrites a pose given earlier through SetSpawn.
    startingPosition = transform->GetPosition();
    startingRotation = transform->GetRotation();

    if (Engine::Rigidbody* body = RigidBody())
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    transform->SetLocalScale(glm::vec3(_gameplaySettings->formsScale));
    blackboard->expectedLookDirection = transform->Forward();
    // Face the ball at once, and keep looking that way until an action
    // says otherwise (else the first step would turn back to the spawn's
    // forward).
    if (TARNGame* game = _parentGame.Get(); game && game->ball()) {
        const glm::vec3 toBall = game->ball()->GetTransform()->GetPosition() - transform->GetPosition();
        // Only the heading toward the ball is used. With the ball straight above or below, the
        // pawn keeps its present heading without any tilt.
        const glm::quat facing = YawLookRotation(toBall, YawOnly(transform->GetRotation()));
        transform->SetRotation(facing);
        blackboard->expectedLookDirection = facing * glm::vec3(0.0f, 0.0f, 1.0f);
    }
    lastPosition = transform->GetPosition();
    lastRotation = transform->GetRotation();
    // The pose set here is pushed into the physics scene now: otherwise the
    // next step would take it as a teleport and drop that step's move.
    Engine::Physics::SyncTransforms();

    // OnFixedUpdate returns at once until this is set, so no step runs on a half-built pawn.
    _initialized = true;
    // The avatar's controller is optional. Without it the pawn turns at the default speed and
    // writes no input state.
    VidAdurController = GetGameObject()->GetComponentInChildren<Corvane::Character::CharacterControllerBase>();
    if (VidAdurController) VidAdurController->movementType = Corvane::Settings::MovementType::MoveRotate;
}

void PlayerForm::PrepareToPlay() {
    if (seams.setBrainsPlaying) seams.setBrainsPlaying(*this, false);
    if (seams.pauseObservations) seams.pauseObservations(*this, true);
    AddStatus("StopPlaying");
    SetRunning(false);
    UpdateInputState();
}

// --- play control ---

void PlayerForm::StartPlaying() {
    if (seams.setBrainsPlaying) seams.setBrainsPlaying(*this, true);
    if (seams.pauseObservations) seams.pauseObservations(*this, false);
    AddStatus("StartPlaying");
    // Ends the freeze that OnGoalScored put on UpdateInputState.
    _goalScored = false;
}

void PlayerForm::StopPlaying() {
    if (seams.setBrainsPlaying) seams.setBrainsPlaying(*this, false);
    if (seams.pauseObservations) seams.pauseObservations(*this, true);
    AddStatus("StopPlaying");
    SetRunning(false);
    UpdateInputState();
    PlayClip(PawnClip::Idle);
}

// The plain stop comes first and plays the idle clip, so the winner's or loser's clip has to
// follow it. A draw arrives as TeamNone and is tested before the side comparison, which keeps the
// pawn idle.
void PlayerForm::StopPlaying(TeamID winner) {
    StopPlaying();
    if (winner == TeamID::TeamNone)
        PlayClip(PawnClip::Idle);
    else
        PlayClip(winner == Side() ? PawnClip::Celebration : PawnClip::Tantrum);
}

void PlayerForm::ResetGameplay() {
    // Ended before the pose is restored, so anything the ending action does to the pose or
    // velocity is overwritten below.
    if (seams.endCurrentAction) seams.endCurrentAction(*this);
    Engine::Transform* transform = GetTransform();
    transform->SetPositionAndRotation(startingPosition, startingRotation);
    // Transform and body are both given the start pose, so neither keeps the old place and pulls
    // the pawn back to it.
    if (Engine::Rigidbody* body = RigidBody()) {
        body->SetPosition(startingPosition);
        body->SetRotation(startingRotation);
        // A knock-back still under way would carry the pawn off its spot.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetUseGravity(false);
    }
    // SolveMovement adds the way from lastPosition to DistanceTraveled. Without this line a reset
    // from 20 m away would count as 20 m run.
    lastPosition = startingPosition;
    // Undoes the scale of a super still active at the reset. The flag cleared below belongs with
    // it, because CanRun refuses while it is set.
    transform->SetLocalScale(glm::vec3(_gameplaySettings ? _gameplaySettings->formsScale : 1.0f));
    Engine::Physics::SyncTransforms();  // as in Initialize: the first move after a reset must count
    if (blackboard) blackboard->isInSuperSize = false;
}

// Only stores the pose; the pawn goes there at the next ResetGameplay. Call it after Initialize,
// which replaces the stored pose with the current one.
void PlayerForm::SetSpawn(const Engine::Transform& spawnPoint) {
    startingPosition = spawnPoint.GetPosition();
    startingRotation = spawnPoint.GetRotation();
}

void PlayerForm::SetForKickOff() {
    if (seams.changeToAction) seams.changeToAction(*this, ForcedFormAction::KickOff);
}

void PlayerForm::SetForKickOffSinglePlayer() {
    if (seams.changeToAction) seams.changeToAction(*this, ForcedFormAction::KickOff);
}

void PlayerForm::OnGoalScored(TeamID scoringTeam) {
    // From here UpdateInputState leaves the avatar's input alone until StartPlaying, so the
    // movement value stays as it was at the goal.
    _goalScored = true;
    SetRunning(false);
    const bool scored = scoringTeam == Side();
    if (scored) {
        PlayClip(PawnClip::Celebration);
    } else {
        PlayClip(PawnClip::Tantrum);
        if (blackboard && _gameplaySettings)
            blackboard->temperamentalMood += _gameplaySettings->temperamentalOpponentGoalAddition;
    }
    // Rewarded before the training episode is ended on the next line, so the goal counts toward
    // the episode it closes. The brains are stopped only after that.
    if (IsTraining()) Reward(scored ? PawnIncentive::TeamGoal : PawnIncentive::OpponentGoal);
    if (seams.endTrainingEpisode) seams.endTrainingEpisode(*this);
    if (seams.setBrainsPlaying) seams.setBrainsPlaying(*this, false);
    AddStatus("GoalReset");
}

// One pawn's super holds back its whole side. A pawn without a team can only hold back itself.
void PlayerForm::OnSuperStarted() {
    TeamController* side = team.Get();
    if (!side) {
        if (blackboard)
            blackboard->cooldownSuper = std::max(blackboard->cooldownSuper, SUPER_COOLDOWN_AFTER_TEAMMATE);
        return;
    }
    for (PlayerForm* mate : side->activeDudAzezi) {
        if (!mate || !mate->blackboard) continue;
        float& cooldown = mate->blackboard->cooldownSuper;
        // The larger value wins, so this never shortens a longer wait. A cool-down that has run
        // below 0 is raised to the full waiting time, not added to it.
        cooldown = std::max(cooldown, SUPER_COOLDOWN_AFTER_TEAMMATE);
    }
}

// Reading the entry also empties the pawn's log, so call it once per clock record: a second call
// would report no ball time, actions or status changes. Without a blackboard only position, ids
// and a ball time of "0" are filled in.
ClockAgentEvent PlayerForm::GetClockAgentEvent() {
    ClockAgentEvent entry;
    const glm::vec3 p = GetTransform()->GetPosition();
    entry.position = {RoundForLog(p.x), RoundForLog(p.y), RoundForLog(p.z)};
    entry.agentID = vidAdurConfig ? vidAdurConfig->id : std::string();
    entry.teamID = Side() == TeamID::TeamA ? "A" : "B";
    if (!blackboard) {
        entry.numberOfSecondsWithBall = "0";
        return entry;
    }
    ClockLogBlackboard& log = blackboard->clockClockLogData;
    if (log.secondsWithBallSinceLastClock > 0.0f) {
        char text[32];
        // Written with one decimal: 12.34 s becomes "12.3". A pawn that did not hold the ball
        // since the last record gets a plain "0" instead.
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(log.secondsWithBallSinceLastClock));
        entry.numberOfSecondsWithBall = text;
    } else {
        entry.numberOfSecondsWithBall = "0";
    }
    entry.brainDecisions = log.actionsInvokedSinceLastClock;
    entry.statusChanges = log.statusChanges;
    // Must follow the two copies above, which would otherwise be empty.
    log.Clear();
    return entry;
}

// --- moving and looking ---

void PlayerForm::MoveTo(const glm::vec3& target) {
    // The direction is worked out once, from where the pawn stands now, and nothing here checks
    // for arrival. The pawn keeps going that way until another call changes the direction, so
    // callers repeat the call to follow a target or to stop.
    SetMoveIntentPosition(target);
    if (blackboard) blackboard->expectedMoveDirection = NormalizedOrZero(target - GetTransform()->GetPosition());
}

// The direction need not have length 1, because SolveMovement normalises it. Its length matters
// only when it is close enough to zero to mean stand.
void PlayerForm::MoveInDirection(const glm::vec3& direction) {
    if (blackboard) blackboard->expectedMoveDirection = direction;
}

void PlayerForm::SetMoveIntentPosition(const glm::vec3& position) {
    if (seams.moveIntentInfluence) seams.moveIntentInfluence(*this, position);
}

void PlayerForm::LookAt(const glm::vec3& target) {
    LookAtForwardDirection(NormalizedOrZero(target - GetTransform()->GetPosition()), false);
}

void PlayerForm::LookAtForwardDirection(const glm::vec3& direction, bool forceInstant) {
    if (!blackboard) return;
    // SolveRotation uses only x and z, so the height stored here has no effect on the turn.
    blackboard->expectedLookDirection = {direction.x, GetTransform()->GetPosition().y, direction.z};
    // Combined with the old value so that a pending instant turn survives later calls.
    // SolveMovement calls this with false for a ball carrier just before SolveRotation runs, and
    // plain assignment would cancel the request there.
    blackboard->noLerpRotationFrame = blackboard->noLerpRotationFrame || forceInstant;
}

// Besides the toggle itself this decides the movement value: GetMovement returns 0 while running
// is off, even if the pawn is still being moved.
void PlayerForm::SetRunning(bool isRunning) {
    if (VidAdurController && VidAdurController->inputState) VidAdurController->inputState->runToggled = isRunning;
}

void PlayerForm::SetActionMotion(int id, int mode) {
    if (seams.actionMotion) seams.actionMotion(*this, id, mode);
    if (VidAdurController && VidAdurController->inputState) VidAdurController->inputState->actionIndex = id;
}

// Sets only the avatar's action index; the overload with a mode also passes both values to the
// actionMotion seam.
void PlayerForm::SetActionMotion(int id) {
    if (VidAdurController && VidAdurController->inputState) VidAdurController->inputState->actionIndex = id;
}

// --- the ball ---

bool PlayerForm::HasTheBall() const {
    const TARNGame* game = _parentGame.Get();
    const TARN::BallLogic::Ball* ball = game ? game->ball() : nullptr;
    return ball && ball->possessingPlayer.Get() == this;
}

bool PlayerForm::TryPossessBall() {
    TARNGame* game = _parentGame.Get();
    TARN::BallLogic::Ball* ball = game ? game->ball() : nullptr;
    // The tests change nothing, so a refusal at any of them leaves ball and pawn as they were.
    // Attaching comes last and can itself refuse; only after it succeeds is the possession
    // announced and logged.
    if (!ball || !blackboard || !_gameplaySettings) return false;
    if (seams.canCatchTheBall && !seams.canCatchTheBall(*this)) return false;
    if (ball->possessingPlayer) return false;
    // timeSinceLostBall stays 0 while the pawn holds the ball and counts up afterwards, so a pawn
    // that just lost it cannot take it straight back. It also starts at 0, so the same wait
    // applies before a first catch.
    if (blackboard->timeSinceLostBall < _gameplaySettings->catchTheBallCooldown) return false;
    if (!ball->AttachToPlayer(this)) return false;
    OnBallPossessed();
    return true;
}

void PlayerForm::OnBallPossessed() {
    if (TARNGame* game = _parentGame.Get(); game && game->events())
        game->events()->onPlayerPossession.Invoke(Player.Get());
    AddStatus("Ball Possessed");
    if (!IsTraining()) return;
    Reward(PawnIncentive::BallPossessed);
    const float inArea = seams.ballDistanceCatchIncentiveTimer ? seams.ballDistanceCatchIncentiveTimer(*this) : 0.0f;
    // A second reward on top of the plain one, for a pawn that had spent at least the configured
    // time near the free ball before catching it.
    if (_trainingConfig && inArea >= _trainingConfig->ballInAreaIncentiveTime)
        Reward(PawnIncentive::BallPossessedWithinTimer);
}

void PlayerForm::OnBallLost() { AddStatus("Ball Lost"); }

// --- knock-downs and tackles ---

void PlayerForm::KnockDown(const glm::vec3& direction, KnockDownStrength strength) {
    if (!blackboard) return;
    // A refusal comes before any write, so strength and direction of a knock-down already under
    // way are kept.
    if (seams.canBeKnockedDown && !seams.canBeKnockedDown(*this)) return;
    blackboard->expectedKnockdownStrength = strength;
    blackboard->knockdownDirection = direction;
    // Strength and direction are on the blackboard before the action is forced, so it can read
    // them as soon as it starts.
    if (seams.changeToAction) seams.changeToAction(*this, ForcedFormAction::KnockedDown);
}

void PlayerForm::GetTackled(PlayerForm* /*tackler*/, const glm::vec3& direction) {
    KnockDown(direction, KnockDownStrength::Weak);
    // Being tackled upsets the pawn even when it stayed on its feet.
    if (blackboard && _gameplaySettings)
        blackboard->temperamentalMood += _gameplaySettings->temperamentalLostBallTackleAddition;
}

std::string PlayerForm::CurrentActionTypeName() const {
    return seams.currentActionTypeName ? seams.currentActionTypeName(*this) : std::string();
}

void PlayerForm::ToggleMLComponents(bool on) {
    if (seams.setBrainsPlaying) seams.setBrainsPlaying(*this, on);
}

// --- derived ---

bool PlayerForm::CanRun() const {
    // Knocked down, in super size, barred from moving or outside a running match: any one of these
    // is enough to refuse.
    return blackboard && !blackboard->isKnockedDown && !blackboard->isInSuperSize && blackboard->canMove &&
           IsMatchRunning();
}

glm::vec3 PlayerForm::CurrentVelocity() const {
    const Engine::Rigidbody* body = RigidBody();
    return body ? body->GetVelocity() : glm::vec3(0.0f);
}

float PlayerForm::radius() const {
    const Engine::CapsuleCollider* capsule = collider();
    return capsule ? capsule->GetRadius() : PAWN_RADIUS;
}

glm::vec3 PlayerForm::possessionBallPosition() const {
    if (const Engine::Transform* anchor = _ballPossessionT.Get()) return anchor->GetPosition();
    const Engine::Transform* transform = GetTransform();
    // Without a designer-placed anchor the ball sits on the ground one pawn radius ahead of the
    // pawn's centre.
    glm::vec3 feet = transform->GetPosition() + transform->Forward() * radius();
    feet.y = 0.0f;
    return feet;
}

const TARN::GenomeAttributes* PlayerForm::attributes() const {
    return vidAdurConfig ? vidAdurConfig->genome.get() : nullptr;
}

PlayerForm::TeamID PlayerForm::Side() const {
    const TeamController* side = team.Get();
    return side ? side->Side() : TeamID::TeamNone;
}

bool PlayerForm::LeftSide() const {
    const bool standard = TARNGame::Orientation() == TARN::Game::MatchOrientation::Standard;
    const TeamID side = Side();
    // TeamA is on the left in the standard orientation and TeamB in the other one. A pawn without
    // a team gets false in both.
    return (side == TeamID::TeamA && standard) || (side == TeamID::TeamB && !standard);
}

bool PlayerForm::ShowsDebug() const { return blackboard && blackboard->showDebug; }

bool PlayerForm::IsMatchRunning() const {
    const TARNGame* game = _parentGame.Get();
    return game && game->isMatchRunning();
}

bool PlayerForm::IsTraining() const { return QEL::AI::Game::CurrentGameMode() == GameMode::Training; }

// --- per frame and per physics step ---

void PlayerForm::OnUpdate() {
    if (!team) return;
    // In a player's match the label marks only the TeamA pawn with the ball; in other modes it is
    // shown on each pawn that has a team.
    _idLabelShown = QEL::AI::Game::CurrentGameMode() != GameMode::Gameplay ||
                    (Side() == TeamID::TeamA && HasTheBall());
}

void PlayerForm::OnFixedUpdate() {
    if (!_initialized || !blackboard) return;
    TARNGame* game = _parentGame.Get();
    // Done before the running check, so the match state learns the holder even while play is
    // stopped.
    if (HasTheBall() && game) {
        if (auto state = game->State()) state->playerWithBall = Player;
    }
    if (!IsMatchRunning()) return;

    const float dt = static_cast<float>(Engine::Time::fixedDeltaTime());
    if (_isInTeamZone) TimeElapsedInTeamZone += dt;

    // The order below matters. Movement and turning use the directions the actions left in the
    // previous step. Perception then senses the pawn, and the timers are advanced, before the
    // actions run, so they decide on this step's values.
    SolveMovement(dt);
    SolveRotation();
    if (seams.avatarLookAt && game && game->ball())
        seams.avatarLookAt(*this, game->ball()->GetTransform()->GetPosition());
    UpdateInputState();
    if (seams.perceptionTick) seams.perceptionTick(*this);
    UpdateTimers(dt);
    UpdateStatsAndValues(dt);
    if (seams.actionsTick) seams.actionsTick(*this);

    // Stored again after the actions, and also when UpdateInputState returned early after a goal,
    // so the next step measures travel from the position at the end of this one.
    lastPosition = GetTransform()->GetPosition();
}

// Run speed from the Speed attribute, scaled by a Skill-based factor while carrying the ball, then
// lowered by fatigue. Gameplay blends in the character's own progress, while other modes use
// first-level values. Without a config or settings the speed is 0 and the pawn stays where it is.
float PlayerForm::MoveSpeed() const {
    if (!vidAdurConfig || !_gameplaySettings) return 0.0f;
    using TARN::VidAdurAttributeType;
    const TARN::CharacterData& character = *vidAdurConfig;
    const GameplaySettings& settings = *_gameplaySettings;
    const bool holding = HasTheBall();
    float speed = 0.0f;
    float penalty = 0.0f;
    if (QEL::AI::Game::CurrentGameMode() == GameMode::Gameplay) {
        speed = settings.runSpeedMinMax.GetGenomeBlendedLerp(character, VidAdurAttributeType::Speed);
        if (holding) speed *= settings.carryBallSpeedMinMax.GetGenomeBlendedLerp(character, VidAdurAttributeType::Skill);
        if (character.skills) penalty = settings.fatigueSpeedPenalty.GetSkillBlendedValue(*character.skills);
    } else {
        speed = settings.runSpeedMinMax.GetFirstLevelGenome(character, VidAdurAttributeType::Speed);
        if (holding) speed *= settings.carryBallSpeedMinMax.GetFirstLevelGenome(character, VidAdurAttributeType::Skill);
        if (character.skills && character.skills->skill1)
            penalty = settings.fatigueSpeedPenalty.GetValue(character.skills->skill1->level);
    }
    const float fatigue = blackboard ? blackboard->fatigue : 0.0f;
    // The penalty is the share of speed lost at full fatigue: speed 5, fatigue 0.5 and penalty 0.4
    // give 5 * (1 - 0.2) = 4. Characters without skills have penalty 0 and do not slow down.
    return speed * (1.0f - fatigue * penalty);
}

void PlayerForm::SolveMovement(float dt) {
    PlayerBlackboard& board = *blackboard;
    // A standing or barred pawn leaves here, so it neither moves nor adds to DistanceTraveled in
    // this step.
    if (IsNearZero(board.expectedMoveDirection) || !board.canMove) return;

    const glm::vec3 direction = NormalizedOrZero(board.expectedMoveDirection);
    const glm::vec3 before = GetTransform()->GetPosition();
    glm::vec3 target = before + direction * MoveSpeed() * (MOVE_STEP_SHARE * dt);
    target.y = 0.0f;  // pawns stay on the ground
    if (Engine::Rigidbody* body = RigidBody())
        body->MovePosition(target);
    else
        GetTransform()->SetPosition(target);

    // Measures the way covered since the last step stored lastPosition, not the move just
    // requested. Steps below the threshold are left out, so tiny jitter does not add up to
    // distance.
    const glm::vec3 travelled = before - lastPosition;
    const float sqr = glm::dot(travelled, travelled);
    if (sqr >= MIN_SQR_MOVE) DistanceTraveled += std::sqrt(sqr);

    // A carrier faces the way it moves, whatever look direction an action had asked for.
    if (HasTheBall()) LookAtForwardDirection(board.expectedMoveDirection, false);

    const TARN::Config::DebugSettings* debug = TARN::Config::DebugSettings::Instance();
    if (debug && debug->showMovementGizmos()) {
        const Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
        const glm::vec3 end = before + direction * GIZMO_LENGTH;
        DebugDrawer::DrawCylinder(before, end, 0.2f, green, 0.0f);
        DebugDrawer::DrawCylinder(end, end + glm::vec3(0.0f, 1.0f, 0.0f), 0.4f, green, 0.0f);
    }
}

// Turns by at most maxDegrees and does not overshoot. For a 90 degree turn with a limit of 25 the
// blend is 25 / 90, about 0.28; with 10 degrees left it is capped at 1 and the target is reached.
glm::quat PlayerForm::TurnToward(const glm::quat& current, const glm::quat& target, float maxDegrees) {
    const float dot = glm::dot(current, target);
    // The dot product is the cosine of half the angle, hence the factor 2: 0.707 gives 90 degrees.
    // Its absolute value is taken because q and -q are the same rotation, and the cap at 1 keeps
    // rounding from making acos undefined.
    const float angle = dot > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(std::min(std::fabs(dot), 1.0f)));
    // Also guards the division below. Turns under about 0.16 degrees count as 0 and snap to the
    // target.
    if (angle <= 0.0f) return target;
    return glm::slerp(current, target, std::min(1.0f, maxDegrees / angle));
}

void PlayerForm::SolveRotation() {
    PlayerBlackboard& board = *blackboard;
    // An instant turn requested while the pawn is down stays pending, since its flag is only
    // cleared further below.
    if (board.isKnockedDown) return;
    // While a move is wanted its direction replaces the look direction, so LookAt shows only on a
    // standing pawn. The replaced value remains after the move ends, and the pawn keeps its last
    // heading.
    if (!IsNearZero(board.expectedMoveDirection)) board.expectedLookDirection = board.expectedMoveDirection;

    // A pawn holding its heading asks the same two yaw conversions (an arc
    // tangent and a sine and cosine each) step after step: the last results stand.
    const glm::vec3& look = board.expectedLookDirection;
    const glm::quat current = GetTransform()->GetRotation();
    // The ground test stays outside the kept result because its fallback is the current rotation,
    // which changes without the look direction changing.
    const glm::quat target = HasGroundPart(look) ? _lookYaw.Of({look.x, look.z}, GroundYaw) : current;
    glm::quat next;
    if (board.noLerpRotationFrame) {
        next = target;
        board.noLerpRotationFrame = false;
    } else {
        float rotationSpeed = DEFAULT_ROTATION_SPEED;
        if (VidAdurController && VidAdurController->Settings) rotationSpeed = VidAdurController->Settings->RotationSpeed;
        // The limit is in degrees per physics step: a rotation speed of 10 allows 25.
        next = TurnToward(current, target, rotationSpeed / 10.0f * 25.0f);
    }
    // Blending from a tilted rotation would leave some tilt in the result; this keeps the pawn
    // upright.
    next = _yawOnly.Of(next, YawOnly);
    if (Engine::Rigidbody* body = RigidBody())
        body->MoveRotation(next);
    else
        GetTransform()->SetRotation(next);
}

float PlayerForm::GetMovement() const {
    const Corvane::Character::InputState* input =
        VidAdurController && VidAdurController->inputState ? VidAdurController->inputState.get() : nullptr;
    if (!input || !input->runToggled) return 0.0f;
    // The forward share of the last step's travel: 1 running straight ahead,
    // -1 backing away, 0 standing or sidestepping.
    const glm::vec3 travelled = GetTransform()->GetPosition() - lastPosition;
    // Travel too short to have a direction returns here, before it would be normalised.
    if (glm::dot(travelled, travelled) < MIN_SQR_MOVE) return 0.0f;
    // Moving 60 degrees off the facing direction gives 0.5. The clamp removes rounding just beyond
    // 1 or -1.
    return std::clamp(glm::dot(GetTransform()->Forward(), glm::normalize(travelled)), -1.0f, 1.0f);
}

void PlayerForm::UpdateInputState() {
    if (_goalScored) return;
    if (VidAdurController && VidAdurController->inputState) {
        Corvane::Character::InputState& input = *VidAdurController->inputState;
        input.rotation = 0.0f;
        // Has to run before lastPosition is replaced below, because GetMovement measures the
        // travel from it; afterwards the result would be 0.
        input.lateralMovement = GetMovement();
    }
    // Kept as a rotation: its Euler angles (two arc tangents and an arc sine)
    // are worked out only when read.
    const Engine::Transform* transform = GetTransform();
    lastPosition = transform->GetPosition();
    lastRotation = transform->GetRotation();
}

glm::vec3 PlayerForm::LastEulerAngles() const { return glm::degrees(glm::eulerAngles(lastRotation)); }

void PlayerForm::UpdateTimers(float dt) {
    PlayerBlackboard& board = *blackboard;
    board.timeSinceLastTackle += dt;
    // One of the two timers is held at 0 while the other counts, so each gives the length of the
    // current spell with or without the ball.
    if (HasTheBall()) {
        board.timeCarryingTheBall += dt;
        board.timeSinceLostBall = 0.0f;
    } else {
        board.timeCarryingTheBall = 0.0f;
        board.timeSinceLostBall += dt;
    }
    if (!IsTraining() || !_trainingConfig) return;
    board.timeSincePositionIncentive += dt;
    board.timeSinceSpreadIncentive += dt;
    // Paid on the step that passes the interval. The timer restarts from 0, so the small overshoot
    // is not carried over.
    if (board.timeSincePositionIncentive > _trainingConfig->positionIncentiveFrequency) {
        board.timeSincePositionIncentive = 0.0f;
        GivePositionIncentive();
    }
    if (board.timeSinceSpreadIncentive > _trainingConfig->spreadIncentiveFrequency) {
        board.timeSinceSpreadIncentive = 0.0f;
        GiveSpreadIncentive();
    }
}

void PlayerForm::GivePositionIncentive() {
    // A band around the halfway line counts as central; beyond it a pawn is
    // offensive in the half it attacks and defensive in its own.
    const float x = GetTransform()->GetPosition().x;
    // A pawn on the left side attacks toward +x. At x = 6 it is offensive and an opponent there
    // defensive; at x = -6 the two swap. At x = 3, or exactly 4, both are central.
    const bool left = LeftSide();
    if (x > POSITION_INCENTIVE_BAND)
        Reward(left ? PawnIncentive::PositionOffensive : PawnIncentive::PositionDefensive);
    else if (x < -POSITION_INCENTIVE_BAND)
        Reward(left ? PawnIncentive::PositionDefensive : PawnIncentive::PositionOffensive);
    else
        Reward(PawnIncentive::PositionCentral);
}

void PlayerForm::GiveSpreadIncentive() {
    // Perception has already ticked in this step, so the value is current. For a pawn without
    // teammates it is not a number, both comparisons fail and no reward is given; the same holds
    // between the two thresholds.
    const float spread = seams.spread ? seams.spread(*this) : 0.0f;
    if (spread < _trainingConfig->lowSpreadIncentiveThreshold) Reward(PawnIncentive::LowSpread);
    if (spread > _trainingConfig->highSpreadIncentiveThreshold) Reward(PawnIncentive::HighSpread);
}

void PlayerForm::UpdateStatsAndValues(float dt) {
    // Counts on below 0 once the super is ready; OnSuperStarted lifts it again.
    blackboard->cooldownSuper -= dt;
    // Adds up over separate spells with the ball until GetClockAgentEvent clears it, whether or
    // not the event log is recording.
    if (HasTheBall()) blackboard->clockClockLogData.secondsWithBallSinceLastClock += dt;
}

// --- helpers ---

void PlayerForm::Reward(PawnIncentive incentive) {
    if (seams.reward) seams.reward(*this, incentive);
}

void PlayerForm::PlayClip(PawnClip clip) {
    if (seams.playClip) seams.playClip(*this, clip);
}

void PlayerForm::AddStatus(const std::string& text) {
    // A status raised before Initialize has found the blackboard is dropped.
    if (blackboard) blackboard->clockClockLogData.TryAddStatusChange(text);
}

void PlayerForm::OnDestroyed() {
    // The parts are released while the pawn is still listed in the game's collider map; the entry
    // goes afterwards, so no later lookup by this collider can reach the destroyed pawn.
    if (seams.releaseParts) seams.releaseParts(*this);
    if (TARNGame* game = _parentGame.Get()) {
        if (Engine::CapsuleCollider* capsule = collider()) game->cacheColliderToForm.erase(capsule);
    }
}

}  // namespace TARN::Player
