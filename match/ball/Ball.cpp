/*
 * Turns kicks, pickups, collisions and match events into changes of one possession state, and
 * settles what each change is worth in rewards and records. A kick passes through BeginKick, which
 * frees the ball at the feet, then Launch, which sets it flying; Pass, OverheadPass and Shoot also
 * leave a pending record. That record stays open until AttachToPlayer gives the ball to a pawn or,
 * for a shot, until a goal event arrives. AttachToPlayer is the one place that changes the holder,
 * so body mode, trigger flag and timers follow from it. The physics step then places the ball,
 * watches the bounds and advances the reward clocks.
 */
#include "match/ball/Ball.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/sound/SoundManager.h"
#include "core/config/Configs.h"
#include "core/debug/DebugDrawer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/Collision.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/arena/Arena.h"
#include "match/config/GameplaySettings.h"
#include "match/events/GameEvents.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"

namespace TARN::BallLogic {

namespace {

using TARN::Config::GameplaySettings;
using VidAttr = TARN::VidAdurAttributeType;

// Vectors no longer than this count as having no direction, so NormalizedOrZero returns zero
// instead of dividing by almost nothing.
constexpr float kMinDirectionLength = 0.00001f;
// Serves both as the reserve in Initialize and as the cap in OnFixedUpdate, so the path can be
// appended to without reallocating.
constexpr std::size_t kDebugPathCapacity = 100;
constexpr const char* kNoAction = "NULL";
constexpr const char* kMoveWithBallAction = "FormAction_MoveWithBall";

// A zero result passes on through the kick maths as a zero velocity, so a target at the same spot
// as the start gives a ball at rest rather than NaN in the rigid body.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > kMinDirectionLength ? v / length : glm::vec3(0.0f);
}

TeamID SideOf(const PlayerForm& form) {
    return form.Side();
}

QEL::AI::Player::QELPlayer* PlayerOf(PlayerForm& form) {
    return form.Player.Get();
}

void PlayPassKickSound() {
    if (auto* sound = TARN::Audio::SoundManager::Instance()) sound->PlayPassKickSFX();
}

}  // namespace

void Ball::Initialize(TARN::Game::TARNGame& game) {
    // Has to run before _parentGame is replaced below, because it unsubscribes from the game
    // stored there. That way a second Initialize does not leave the ball subscribed twice.
    RemoveListeners();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _collider = GetComponent<Engine::Collider>();
    // Calling Initialize again takes wherever the ball stands at that moment as the new centre
    // spot.
    _initialPosition = GetTransform()->GetPosition();
    if (reports.onTrail) {
        reports.onTrail(BallTrail::Shot, false);
        reports.onTrail(BallTrail::SuperShot, false);
    }

    _gameplaySettings = QEL::AI::Training::Config::Configs::Get<GameplaySettings>();
    GetTransform()->SetLocalScale(glm::vec3(_gameplaySettings->ballScale));
    // The same ballMass divides the power in KickVelocity and SuperShoot, so the body and the kick
    // maths agree on the mass.
    if (_rigidbody) _rigidbody->SetMass(_gameplaySettings->ballMass);

    _parentGame = &game;
    _arena = game.arena();
    StopSuperBall();

    if (TARN::Game::GameEvents* events = game.events()) {
        _goalListener = events->onGoalScored.AddListener(this, [this](TeamID scoringSide) {
            // The slowdown comes first, but it does not release the ball, so LogGoal can still
            // find a carrier in possessingPlayer.
            OnGameSuspend();
            LogGoal(scoringSide);
        });
        _halfTimeListener = events->onHalfTime.AddListener(this, [this] { OnGameSuspend(); });
    }

    possessingPlayer = nullptr;
    lastPossessingPlayer = nullptr;
    _possessingTeam = TeamID::TeamNone;
    _currentTeamTime = 0.0f;
    _currentFreeTime = 0.0f;
    TimePossessionTeamA = 0.0f;
    TimePossessionTeamB = 0.0f;
    InGoal = false;
    debugPositions.reserve(kDebugPathCapacity);
    _initialized = true;
}

float Ball::PossessionPercentage(TeamID side) const {
    // Nobody held the ball: no share for either side rather than 0/0.
    const float total = TotalTimeBallPossessed();
    if (total <= 0.0f) return 0.0f;
    // With 30 s for team A and 10 s for team B the total is 40 s, giving 75 for A and 25 for B.
    // TeamNone gives 0.
    const float own = side == TeamID::TeamA ? TimePossessionTeamA
                      : side == TeamID::TeamB ? TimePossessionTeamB
                                              : 0.0f;
    return own * 100.0f / total;
}

void Ball::OnGameSuspend() {
    // A carried ball is kinematic and follows its holder, so only a free ball is slowed: 12 m/s
    // becomes 6 m/s.
    if (_rigidbody && !_rigidbody->IsKinematic()) _rigidbody->SetVelocity(_rigidbody->GetVelocity() * 0.5f);
    StopSuperBall();
}

void Ball::StopSuperBall() {
    // The early return means the trail callback fires only when a super shot really ends, so
    // callers may call this freely.
    if (!isSuperShot) return;
    isSuperShot = false;
    if (reports.onTrail) reports.onTrail(BallTrail::SuperShot, false);
}

// Rotates the horizontal part of the flight by a quarter turn. A ball flying along (1, 0, 0) gives
// (0, 0, 1) for a draw of 50 and (0, 0, -1) for a draw of 51. The vertical part is dropped without
// normalizing again, so a steep flight gives a vector shorter than 1, and a ball at rest gives
// zero.
glm::vec3 Ball::StrandingDirection(const glm::vec3& ballVelocity, int draw) {
    const glm::vec3 d = NormalizedOrZero(ballVelocity);
    return draw < 51 ? glm::vec3(-d.z, 0.0f, d.x) : glm::vec3(d.z, 0.0f, -d.x);
}

// Handles pickup, direct takeover from another pawn and release. The order matters: the block
// check and the pending records need the old state and the old last holder, so both are
// overwritten only after they have been read.
bool Ball::AttachToPlayer(PlayerForm* form) {
    PlayerForm* previous = possessingPlayer.Get();
    // Also covers freeing a ball that is already free: nothing below runs, so neither the state
    // nor the timers change.
    if (form == previous) return false;

    ChangeTeamPossessionReward(form);

    // A pawn without a blackboard counts as not super-sized. This branch leaves before
    // StopSuperBall, so the super shot stays active and the ball gets no holder.
    if (form && isSuperShot && !(form->blackboard && form->blackboard->isInSuperSize)) {
        const int draw = Engine::Random::Range(0, 100);
        form->KnockDown(StrandingDirection(velocity, draw), TARN::Config::KnockDownStrength::Medium);
        state = BallState::Stranding;
        return false;
    }

    StopSuperBall();
    if (previous) previous->OnBallLost();
    possessingPlayer = form;
    if (_rigidbody) {
        // A held ball is kinematic and without gravity, so physics does not pull it off the feet;
        // a release turns both back.
        _rigidbody->SetKinematic(form != nullptr);
        _rigidbody->SetUseGravity(form == nullptr);
    }

    if (form) {
        // Must come before lastPossessingPlayer and state change, since it compares the new holder
        // with the shooter and needs state to be still FromShoot.
        CheckBlockIncentive(*form);
        lastPossessingPlayer = form;
        // A shot still pending when a pawn takes the ball did not score, whichever side that pawn
        // is on. A goal clears the record first, so a scored shot does not reach this line.
        if (_shootInfo) LogGoalFailed();
        if (_passInfo) LogPass(*form);
    }

    state = BallState::Possessed;
    // Only the placement part of the step: the timers already ran for this
    // physics step, and running them again would count it twice.
    StepPhysics();
    return true;
}

void Ball::ResetForKickOff() {
    // Releasing a held ball makes the body dynamic with gravity, so the body must be made
    // kinematic after this call, or the parked ball would be left to physics.
    AttachToPlayer(nullptr);
    if (_rigidbody) {
        _rigidbody->SetKinematic(true);
        _rigidbody->SetVelocity(glm::vec3(0.0f));
        _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
        _rigidbody->SetPosition(_initialPosition);
    } else {
        GetTransform()->SetPosition(_initialPosition);
    }
    velocity = glm::vec3(0.0f);
    isSuperShot = false;
    _timeOnThisSide = 0.0f;
    InGoal = false;
    // Needed for a ball that was already free, where AttachToPlayer returned before clearing the
    // reward timers.
    ChangeTeamPossessionReward(nullptr);
    StopSuperBall();
    // Set after AttachToPlayer, which leaves Possessed behind when it releases a holder.
    state = BallState::KickOff;
    groundProjectedPosition = {_initialPosition.x, 0.0f, _initialPosition.z};
}

void Ball::MoveToPossessingPlayersFeet() {
    PlayerForm* holder = possessingPlayer.Get();
    if (!holder) return;
    const glm::vec3 feet = holder->possessionBallPosition();
    if (_rigidbody)
        _rigidbody->SetPosition(feet);
    else
        GetTransform()->SetPosition(feet);
}

// The direction is not normalized here, so its length scales the speed as well. Example: direction
// (1, 0, 0), power 10, mass 0.5 and multiplier 1.2 give 24 m/s; an error angle of 10 degrees with
// accuracy 0.8 turns that by 10 x 0.2 = 2 degrees. Accuracy 1 removes the error, and the turn
// about the vertical leaves speed and height unchanged. The mass must not be zero.
std::pair<glm::vec3, float> Ball::KickVelocity(const glm::vec3& direction, float basePower, float ballMass,
                                               float powerMult, float accuracyMult, float errorAngle) {
    const float angle = errorAngle * (1.0f - accuracyMult);
    const glm::vec3 straight = direction * basePower / ballMass * powerMult;
    const glm::quat turn = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f));
    return {turn * straight, angle};
}

// Snaps the ball to the feet while the holder is still known, because MoveToPossessingPlayersFeet
// does nothing once the ball is free. On success the state is Possessed, so each kick sets its own
// state afterwards.
bool Ball::BeginKick(PlayerForm& requester) {
    if (!_initialized || possessingPlayer.Get() != &requester) return false;
    MoveToPossessingPlayersFeet();
    AttachToPlayer(nullptr);
    return true;
}

void Ball::Launch(const glm::vec3& kickVelocity) {
    if (_rigidbody) {
        _rigidbody->SetKinematic(false);
        _rigidbody->SetUseGravity(true);
        _rigidbody->SetVelocity(kickVelocity);
    }
    // Mirrored at once so that readers see the kick's velocity before the next physics step copies
    // it from the body.
    velocity = kickVelocity;
}

// Captures the action name and time at the kick, because the kicker may be in another action by
// the time the outcome is known. LogPass uses the time to judge a pass that returns to its passer.
BallActionInfo Ball::MakeRecord(PlayerForm& kicker, float angle) const {
    BallActionInfo info;
    info.form = &kicker;
    info.timeOf = static_cast<float>(Engine::Time::time());
    info.actionType = kicker.CurrentActionTypeName();
    info.angleOfError = angle;
    return info;
}

// The requester needs both its vidAdurConfig and its blackboard, which are read without a check.
// The Power attribute scales the speed and Accuracy shrinks the random error angle.
void Ball::Pass(PlayerForm& requester, float passPower) {
    if (!BeginKick(requester)) return;
    const GameplaySettings& s = *_gameplaySettings;
    const CharacterData& character = *requester.vidAdurConfig;
    const float powerMult = s.passPowerMult.GetLerpForCharacter(character, VidAttr::Power);
    const float accuracyMult = s.passAccMult.GetLerpForCharacter(character, VidAttr::Accuracy);
    const auto [kick, angle] = KickVelocity(requester.blackboard->passDirection, passPower, s.ballMass, powerMult,
                                            accuracyMult, s.passErrorAngle.GetRandomInRange());
    Launch(kick);
    PlayPassKickSound();
    _passInfo = MakeRecord(requester, angle);
    if (auto* events = _parentGame ? _parentGame->events() : nullptr) events->onPlayerPass.Invoke(PlayerOf(requester));
    // Overwrites the Possessed left by BeginKick, and comes after the onPlayerPass event, so
    // listeners of that event still see Possessed.
    state = BallState::FromPass;
    if (debugShowBallPath) {
        debugPositions.clear();
        isDebuggingPosition = true;
    }
}

// Same course as Pass, but the power comes from the settings with a fixed multiplier of 1, so the
// Power attribute has no effect here; Accuracy still does.
void Ball::OverheadPass(PlayerForm& requester) {
    if (!BeginKick(requester)) return;
    const GameplaySettings& s = *_gameplaySettings;
    const float accuracyMult = s.passAccMult.GetLerpForCharacter(*requester.vidAdurConfig, VidAttr::Accuracy);
    const auto [kick, angle] = KickVelocity(requester.blackboard->passDirection, s.playerOverheadPassPower,
                                            s.ballMass, 1.0f, accuracyMult, s.passErrorAngle.GetRandomInRange());
    Launch(kick);
    PlayPassKickSound();
    _passInfo = MakeRecord(requester, angle);
    if (auto* events = _parentGame ? _parentGame->events() : nullptr) events->onPlayerPass.Invoke(PlayerOf(requester));
    state = BallState::FromPass;
    if (debugShowBallPath) {
        debugPositions.clear();
        isDebuggingPosition = true;
    }
}

// Checks the holder itself because it needs the arena before the other overload runs its own
// check. The aim is taken from the pawn's position, not the ball's.
void Ball::Shoot(PlayerForm& requester) {
    if (!_initialized || possessingPlayer.Get() != &requester || !_arena) return;
    const glm::vec3 goal = _arena->GetOppositeGoalPosition(requester);
    const glm::vec3 direction = NormalizedOrZero(goal - requester.GetTransform()->GetPosition());
    Shoot(requester, direction, _gameplaySettings->playerShootPower);
}

// The pending record made here is settled in one of two ways: LogGoal when a goal is scored, or
// LogGoalFailed when a pawn takes the ball first.
void Ball::Shoot(PlayerForm& requester, const glm::vec3& direction, float shotPower) {
    if (!BeginKick(requester)) return;
    const GameplaySettings& s = *_gameplaySettings;
    const CharacterData& character = *requester.vidAdurConfig;
    const float powerMult = s.shootPowerMult.GetLerpForCharacter(character, VidAttr::Power);
    const float accuracyMult = s.shootAccMult.GetLerpForCharacter(character, VidAttr::Accuracy);
    const auto [kick, angle] = KickVelocity(direction, shotPower, s.ballMass, powerMult, accuracyMult,
                                            s.shootErrorAngle.GetRandomInRange());
    Launch(kick);
    if (reports.onTrail) reports.onTrail(BallTrail::Shot, true);
    PlayPassKickSound();
    _shootInfo = MakeRecord(requester, angle);
    if (auto* events = _parentGame ? _parentGame->events() : nullptr)
        events->onPlayerShoot.Invoke(PlayerOf(requester), false);
    state = BallState::FromShoot;
}

// Uses no accuracy and no error angle; the only scatter is the sideways draw. No _shootInfo is
// made, so later goals or pickups have no shot record to settle for this kick.
void Ball::SuperShoot(PlayerForm& requester) {
    if (!_initialized || possessingPlayer.Get() != &requester || !_arena) return;
    const glm::vec3 goal = _arena->GetOppositeGoalPosition(requester);
    if (!BeginKick(requester)) return;
    const GameplaySettings& s = *_gameplaySettings;
    const float powerMult = s.shootPowerMult.GetLerpForCharacter(*requester.vidAdurConfig, VidAttr::Power);
    const float sideways = Engine::Random::Range(-SUPER_SHOT_SIDE_SPREAD, SUPER_SHOT_SIDE_SPREAD);
    // Aims 1 unit above the goal position and up to 2 units to either side along z.
    const glm::vec3 target = goal + glm::vec3(0.0f, 1.0f, sideways);
    const glm::vec3 direction = NormalizedOrZero(target - GetTransform()->GetPosition());
    Launch(s.playerSuperShootPower / s.ballMass * powerMult * direction);
    isSuperShot = true;
    if (reports.onTrail) reports.onTrail(BallTrail::SuperShot, true);
    if (auto* sound = TARN::Audio::SoundManager::Instance()) sound->PlayOnce(superShotClip, 1.0f);
    if (auto* events = _parentGame ? _parentGame->events() : nullptr)
        events->onPlayerShoot.Invoke(PlayerOf(requester), true);
    state = BallState::FromShoot;
}

// Mirrors the part of the velocity along the normal and keeps the rest. With v = (3, -4, 0), n =
// (0, 1, 0) and multiplier 0.8, the dot product is -4, the mirrored velocity (3, 4, 0) and the
// result (2.4, 3.2, 0). The normal must have unit length; without contacts or a body nothing
// happens.
void Ball::Rebound(const Engine::Collision& collision, float multiplier) {
    if (collision.contacts.empty() || !_rigidbody) return;
    const glm::vec3 n = collision.contacts.front().normal;
    const glm::vec3 v = _rigidbody->GetVelocity();
    const glm::vec3 reflected = (v - 2.0f * glm::dot(v, n) * n) * multiplier;
    _rigidbody->SetKinematic(false);
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetVelocity(reflected);
    velocity = reflected;
}

void Ball::StepPhysics() {
    if (_rigidbody) velocity = _rigidbody->GetVelocity();
    MoveToPossessingPlayersFeet();
    const bool held = possessingPlayer.Get() != nullptr;
    // A held ball is a trigger so that it does not push its carrier; the flag is written only when
    // it changes.
    if (_collider && _collider->IsTrigger() != held) _collider->SetTrigger(held);
    const glm::vec3 position = GetTransform()->GetPosition();
    groundProjectedPosition = {position.x, 0.0f, position.z};
}

void Ball::OnFixedUpdate() {
    if (!_initialized) return;
    // Both references can be empty even after Initialize succeeded, so they are tested in each
    // step. Disabling the ball keeps the error from repeating every step.
    if (!_arena || !_parentGame) {
        Engine::Log::Error(
            "Ball failed to initialize so it will shut down. Maybe TARN Game was not properly initialized?");
        SetEnabled(false);
        return;
    }
    const float dt = static_cast<float>(Engine::Time::fixedDeltaTime());

    if (debugShowBallPath && isDebuggingPosition) {
        if (possessingPlayer) {
            isDebuggingPosition = false;
        } else {
            // Drops the oldest point first, so the drawn line shows the latest 100 positions of
            // the flight.
            if (debugPositions.size() >= kDebugPathCapacity) debugPositions.erase(debugPositions.begin());
            debugPositions.push_back(GetTransform()->GetPosition());
            for (std::size_t i = 1; i < debugPositions.size(); ++i)
                DebugDrawer::DrawLine(debugPositions[i - 1], debugPositions[i], Engine::Color{1.0f, 0.92f, 0.016f, 1.0f}, 0.0f);
        }
    }

    StepPhysics();

    // The side keeps possession for freeBallTimer seconds after a release, so an ordinary pass
    // does not interrupt its possession time. After that the ball belongs to nobody, and the next
    // pickup costs no side a lost possession.
    if (!possessingPlayer && _possessingTeam != TeamID::TeamNone) {
        _currentFreeTime += dt;
        if (_currentFreeTime > _gameplaySettings->freeBallTimer) _possessingTeam = TeamID::TeamNone;
    }

    // The bounds box spans the whole playing volume, floor to dome, so its
    // height is kept in the test: a ball that tunnels under the pitch or
    // escapes over the dome is out of play as surely as one past a wall.
    if (!_arena->IsInsideBoundsHorizontally(GetTransform()->GetPosition())) {
        _timeOutOfBounds += dt;
        const float limit = InGoal ? OUT_OF_BOUNDS_IN_GOAL_RESET_TIME : OUT_OF_BOUNDS_RESET_TIME;
        // The time must be continuous: one step back inside the bounds clears it.
        if (_timeOutOfBounds > limit) {
            ResetForKickOff();
            _timeOutOfBounds = 0.0f;
        }
    } else {
        _timeOutOfBounds = 0.0f;
    }

    // Only the rewards and possession times wait for a running match; placement and the
    // out-of-bounds reset go on regardless.
    if (_parentGame->isMatchRunning()) CheckRewardsUpdate(dt);
}

// Possession time goes to _possessingTeam, not to the holder's side, so a ball in flight still
// counts for the side that kicked it until freeBallTimer runs out.
void Ball::CheckRewardsUpdate(float dt) {
    if (_possessingTeam == TeamID::TeamA) TimePossessionTeamA += dt;
    else if (_possessingTeam == TeamID::TeamB) TimePossessionTeamB += dt;

    _currentTeamTime += dt;
    if (_possessingTeam != TeamID::TeamNone) {
        if (auto* team = _parentGame->GetTeamByType(_possessingTeam)) {
            // Each flag lets its reward be paid once per spell. A release or a change of side
            // starts a new spell, so a team that keeps passing restarts the 2 s and 4 s counts at
            // each kick.
            if (_currentTeamTime >= TEAM_POSSESSION_REWARD_1 && !_possessionRewardTriggered5) {
                _possessionRewardTriggered5 = true;
                team->ApplyIncentive_Possession5();
            }
            if (_currentTeamTime >= TEAM_POSSESSION_REWARD_2 && !_possessionRewardTriggered10) {
                _possessionRewardTriggered10 = true;
                team->ApplyIncentive_Possession10();
            }
        }
    }

    if (PlayerForm* holder = possessingPlayer.Get()) {
        // Tested before dt is added, so the reward falls on the step after the total reaches 2 s.
        // The counter then restarts, and a long hold pays repeatedly.
        if (_agentPossessionTime >= AGENT_POSSESSION_REWARD) {
            if (reports.onPlayerIncentive) reports.onPlayerIncentive(*holder, BallIncentive::AgentPossession5);
            _agentPossessionTime = 0.0f;
        }
        _agentPossessionTime += dt;
    }

    const float toA = glm::distance(groundProjectedPosition, _arena->goalTeamAPosition());
    const float toB = glm::distance(groundProjectedPosition, _arena->goalTeamBPosition());
    // The nearer goal decides the half; at equal distances it is team B's.
    const TeamID half = toA < toB ? TeamID::TeamA : TeamID::TeamB;
    if (half == _ballInFieldSide) {
        _timeOnThisSide += dt;
        if (_timeOnThisSide >= FIELD_SIDE_REWARD) {
            // Restarting the count pays both sides again after each further 10 s in the same half.
            // Crossing into the other half discards the time gathered so far.
            _timeOnThisSide = 0.0f;
            if (auto* own = _parentGame->GetTeamByType(half)) own->ApplyIncentive_BallInTeamSide();
            if (auto* other = _parentGame->GetOpponentByType(half)) other->ApplyIncentive_BallInOppSide();
        }
    } else {
        _ballInFieldSide = half;
        _timeOnThisSide = 0.0f;
    }
}

// A release clears the timers but keeps _possessingTeam, so the next pickup can tell a completed
// pass from an interception. If A passes and A receives, the function returns early; if B
// receives, A's team gets the lost-possession incentive and B becomes the possessing side.
void Ball::ChangeTeamPossessionReward(PlayerForm* form) {
    _agentPossessionTime = 0.0f;
    _agentPossessionTriggered5 = false;
    if (!form) {
        _possessionRewardTriggered5 = false;
        _possessionRewardTriggered10 = false;
        _currentTeamTime = 0.0f;
        _currentFreeTime = 0.0f;
        return;
    }
    const TeamID side = SideOf(*form);
    if (side == _possessingTeam) return;
    _currentTeamTime = 0.0f;
    _possessionRewardTriggered5 = false;
    _possessionRewardTriggered10 = false;
    if (_possessingTeam != TeamID::TeamNone && _parentGame)
        if (auto* team = _parentGame->GetTeamByType(_possessingTeam)) team->ApplyIncentive_TeamLostPossession();
    _possessingTeam = side;
}

// Relies on lastPossessingPlayer still being the shooter, which holds because a release does not
// touch it. The shooter meeting its own shot earns nothing.
void Ball::CheckBlockIncentive(PlayerForm& form) {
    PlayerForm* last = lastPossessingPlayer.Get();
    if (state != BallState::FromShoot || !last || last == &form || !reports.onPlayerIncentive) return;
    reports.onPlayerIncentive(form, SideOf(form) == SideOf(*last) ? BallIncentive::SelfTeamShotBlocked
                                                                  : BallIncentive::OppTeamShotBlocked);
}

// Any contact ends the super shot or the shot trail, but state stays FromShoot, so a pawn hit
// after a bounce off a wall still counts as blocking.
void Ball::OnCollisionEnter(const Engine::Collision& collision) {
    if (isSuperShot)
        StopSuperBall();
    else if (reports.onTrail)
        reports.onTrail(BallTrail::Shot, false);
    if (state != BallState::FromShoot || !collision.collider) return;
    PlayerForm* pawn = nullptr;
    if (_parentGame) {
        const auto found = _parentGame->cacheColliderToForm.find(collision.collider);
        if (found != _parentGame->cacheColliderToForm.end()) pawn = found->second;
    }
    // Colliders absent from the cache are resolved by searching up the object's parents.
    if (!pawn && collision.collider->GetGameObject())
        pawn = collision.collider->GetGameObject()->GetComponentInParent<PlayerForm>();
    if (pawn) CheckBlockIncentive(*pawn);
}

// Call only with a pending pass. The record is copied and cleared before the callbacks run, so
// they see no pending pass.
void Ball::LogPass(PlayerForm& receiver) {
    const BallActionInfo info = *_passInfo;
    _passInfo.reset();
    PlayerForm* passer = info.form.Get();
    if (!passer) return;
    // A passer touching the ball again after 0.05 s still logs a success, while after 0.5 s the
    // pass counts as failed. onPassReceived fires in both cases, since it depends only on the
    // side.
    const bool gotItBack =
        &receiver == passer && info.TimeDiff(static_cast<float>(Engine::Time::time())) > GOT_IT_BACK_TIME;
    const bool sameSide = SideOf(receiver) == SideOf(*passer);
    const bool success = sameSide && !gotItBack;
    if (sameSide && reports.onPassReceived) reports.onPassReceived(*passer, receiver);
    if (reports.onLogRecord)
        reports.onLogRecord({"pass", passer, info.actionType, SideOf(*passer), success, info.angleOfError});
    if (reports.onActionOutcome) reports.onActionOutcome(*passer, info.actionType, success);
}

// Needs a pending shot. Besides logging the failure it raises or lowers the shooter's mood by the
// configured amount, and a shooter that no longer exists is skipped.
void Ball::LogGoalFailed() {
    const BallActionInfo info = *_shootInfo;
    _shootInfo.reset();
    PlayerForm* shooter = info.form.Get();
    if (!shooter) return;
    if (reports.onLogRecord)
        reports.onLogRecord({"shoot", shooter, info.actionType, SideOf(*shooter), false, info.angleOfError});
    if (reports.onActionOutcome) reports.onActionOutcome(*shooter, info.actionType, false);
    if (shooter->blackboard) shooter->blackboard->temperamentalMood += _gameplaySettings->temperamentalShootErrorAddition;
}

// Credits the pending shot first and falls back to the pawn carrying the ball. Success means the
// goal went to that pawn's own side, so an own goal is logged as a failure. With neither a shot
// nor a carrier nothing is logged.
void Ball::LogGoal(TeamID scoringSide) {
    const GameplaySettings& s = *_gameplaySettings;
    auto moodAfter = [&](PlayerForm& form, bool success) {
        if (form.blackboard)
            form.blackboard->temperamentalMood +=
                success ? s.temperamentalSelfGoalAddition : s.temperamentalShootErrorAddition;
    };
    if (_shootInfo) {
        const BallActionInfo info = *_shootInfo;
        if (PlayerForm* shooter = info.form.Get()) {
            const bool success = SideOf(*shooter) == scoringSide;
            if (reports.onLogRecord)
                reports.onLogRecord({"shoot", shooter, info.actionType, SideOf(*shooter), success, info.angleOfError});
            if (reports.onActionOutcome) reports.onActionOutcome(*shooter, info.actionType, success);
            moodAfter(*shooter, success);
        }
    } else if (PlayerForm* carrier = possessingPlayer.Get()) {
        std::string action = carrier->CurrentActionTypeName();
        if (action.empty()) action = kNoAction;
        const bool success = SideOf(*carrier) == scoringSide;
        if (reports.onLogRecord) reports.onLogRecord({"shoot", carrier, action, SideOf(*carrier), success, 0.0f});
        // The log gets the pawn's current action name, but the training outcome goes to the
        // move-with-ball action whatever the pawn was doing.
        if (reports.onActionOutcome) reports.onActionOutcome(*carrier, kMoveWithBallAction, success);
        moodAfter(*carrier, success);
    }
    // Cleared even when the shooter is gone; otherwise the next pickup would report the scored
    // shot as a miss.
    _shootInfo.reset();
}

// Safe to call with no game or no subscriptions; the handles go back to 0 either way.
void Ball::RemoveListeners() {
    TARN::Game::TARNGame* game = _parentGame.Get();
    TARN::Game::GameEvents* events = game ? game->events() : nullptr;
    if (events) {
        events->onGoalScored.RemoveListener(_goalListener);
        events->onHalfTime.RemoveListener(_halfTimeListener);
    }
    _goalListener = 0;
    _halfTimeListener = 0;
}

// The listeners capture this ball, so they must be gone before it is, or a later goal event would
// call into a destroyed object.
void Ball::OnDestroyed() {
    RemoveListeners();
}

}  // namespace TARN::BallLogic

TARN_REGISTER_TYPE(TARN::BallLogic::Ball, "Ball")
