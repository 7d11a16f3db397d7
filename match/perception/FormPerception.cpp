/*
 * Works out what a pawn perceives in a physics step: its distances to the goals, the ball and the
 * other pawns, who stands in its lane to the opposite goal, and whether it should look at the
 * ball. Initialize comes first and starts a routine that fills the opponent and teammate lists
 * once the match has active pawns. Tick then refreshes the values in a set order, later steps
 * reading what earlier ones wrote. GetObservations turns the latest results into one flat list of
 * numbers, mirrored for right-side pawns.
 */
#include "match/perception/FormPerception.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "core/config/Configs.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/LookupCache.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/Physics.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/ball/BallSensor.h"
#include "match/config/ConfigTraining.h"
#include "match/config/GameplaySettings.h"
#include "match/game/GameMode.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"

TARN_REGISTER_TYPE(TARN::Player::FormPerception, "FormPerception")

namespace TARN::Player {

using QEL::AI::Teams::TeamID;

namespace {

constexpr const char* PAWN_LAYER = "PlayerPawn";

float Flag(bool condition) {
    return condition ? 1.0f : -1.0f;
}

// Null when Configs::Get throws out_of_range, so that a missing config does not stop the pawn's
// set-up; the caller decides what to use instead.
template <typename T>
std::shared_ptr<T> LoadedConfig() {
    try {
        return QEL::AI::Training::Config::Configs::Get<T>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

const FormPerception* PerceptionOf(const PlayerForm* form) {
    static Engine::LookupCache<FormPerception> cache;
    const Engine::GameObject* pawn = form ? form->GetGameObject() : nullptr;
    return pawn ? cache.Get(*pawn, [pawn] { return pawn->GetComponent<FormPerception>(); }) : nullptr;
}

// The pawn a goal-lane hit belongs to, for every hit of every pawn's cast.
const PlayerForm* PawnOf(const Engine::GameObject& hit) {
    // The hit object may be a child of the pawn, so the pawn is searched for upward from it; the
    // cache saves repeating that walk.
    static Engine::LookupCache<PlayerForm> cache;
    return cache.Get(hit, [&hit] { return hit.GetComponentInParent<PlayerForm>(true); });
}

}  // namespace

void FormPerception::Initialize(PlayerForm& form, TARN::Game::TARNGame* game) {
    _form = &form;
    _game = game;
    _blackboard = form.blackboard.Get();
    // A mask that is already set is kept; only an empty one is looked up by layer name.
    if (_layerPawn == Engine::Physics::LayerMask::None()) {
        try {
            _layerPawn = Engine::Physics::LayerMask::GetMask(PAWN_LAYER);
        } catch (const std::invalid_argument&) {
            // A scene without the match's layer table: the cast sees nothing.
        }
    }
    if (!_ballSensor)
        _ballSensor = form.GetGameObject()->GetComponentInChildren<TARN::BallLogic::BallSensor>(true);
    // Never null after this, which UpdateComfortZone and CheckForceLookAtBall rely on: they read
    // it unchecked.
    _gameplaySettings = LoadedConfig<TARN::Config::GameplaySettings>();
    if (!_gameplaySettings) _gameplaySettings = std::make_shared<TARN::Config::GameplaySettings>();
    // Outside training mode this sets no training config; CheckForCatchIncentive tests for null
    // before using it.
    if (QEL::AI::Game::CurrentGameMode() == QEL::AI::Game::GameMode::Training)
        _trainingConfig = LoadedConfig<QEL::AI::Training::Config::ConfigTraining>();
    InitializeProximityForms();
}

void FormPerception::InitializeProximityForms() {
    PlayerForm* form = _form.Get();
    if (!form) return;
    // A fill still waiting from an earlier call is stopped, so at most one runs for this
    // perception.
    _fillRoutine.Stop();
    _fillRoutine = form->StartCoroutine(FillProximityForms(this));
}

// Takes a Ref and resolves it again after every wait, because the perception may be destroyed
// while the routine is suspended.
Engine::Routine FormPerception::FillProximityForms(Engine::Ref<FormPerception> self) {
    for (;;) {
        FormPerception* perception = self.Get();
        if (!perception) co_return;
        TARN::Game::TARNGame* game = perception->_game.Get();
        if (game && !game->activeForms.empty()) break;
        co_await Engine::WaitForNextFrame{};
    }
    // Nothing is awaited between the check in the loop and this point, so the reference is still
    // good.
    FormPerception& p = *self.Get();
    PlayerForm* me = p._form.Get();
    p.opponentsByProximity.clear();
    p.opponentsDistances.clear();
    p.teammatesByProximity.clear();
    p.teammatesDistances.clear();
    // The lists are a snapshot: a pawn that joins activeForms later appears in them only after
    // InitializeProximityForms runs again.
    for (PlayerForm* other : p._game->activeForms) {
        if (!other || other == me) continue;
        if (other->Side() != me->Side()) {
            p.opponentsByProximity.push_back(other);
            // A placeholder that keeps both lists the same length; OrderFormsByDistance writes the
            // real distance in the next Tick.
            p.opponentsDistances.push_back(0.0f);
        } else {
            p.teammatesByProximity.push_back(other);
            p.teammatesDistances.push_back(0.0f);
        }
    }
}

// --- one physics step ---

void FormPerception::Tick() {
    PlayerForm* form = _form.Get();
    TARN::Game::TARNGame* game = _game.Get();
    if (!form || !game) return;
    const float dt = static_cast<float>(Engine::Time::fixedDeltaTime());
    // Comes first because the lane cast and the distances both use the goal positions. Without an
    // arena they keep their last values.
    if (const TARN::Arenas::Arena* arena = game->arena()) {
        _ownGoalPos = arena->GetOwnGoalPosition(*form);
        _oppGoalPos = arena->GetOppositeGoalPosition(*form);
    }
    // Nothing in the two moves the pawn: one read of its position serves both.
    const glm::vec3 position = form->GetTransform()->GetPosition();
    CheckGoalVisibility(position);
    UpdateDistances(position);
    // The two orderings also refresh the distances that UpdateSpread and UpdateComfortZone read,
    // so they must run before them.
    OrderFormsByDistance(opponentsByProximity, opponentsDistances);
    OrderFormsByDistance(teammatesByProximity, teammatesDistances);
    UpdateSpread();
    UpdateComfortZone(dt);
    CheckForceLookAtBall(dt);
    if (QEL::AI::Game::CurrentGameMode() == QEL::AI::Game::GameMode::Training) CheckForCatchIncentive(dt);
}

void FormPerception::CheckGoalVisibility(const glm::vec3& position) {
    teammatesBlockingGoal = 0;
    opponentsBlockingGoal = 0;
    PlayerForm* form = _form.Get();
    const glm::vec3 toGoal = _oppGoalPos - position;
    const float length = glm::length(toGoal);
    // A pawn practically on the goal point gets a zero direction instead of a division by a length
    // near 0.
    const glm::vec3 direction = length <= MIN_DIRECTION_LENGTH ? glm::vec3(0.0f) : toGoal / length;
    const TARN::BallLogic::BallSensor* sensor = _ballSensor.Get();
    // The cast starts at the ball sensor, if there is one, but its direction was taken from the
    // pawn's position, so the lane runs parallel to the line from pawn to goal.
    const glm::vec3 origin =
        (sensor ? sensor->GetTransform()->GetPosition() : position) + glm::vec3(0.0f, GOAL_LANE_RAISE, 0.0f);
    // The lane is GOAL_LANE_LENGTH long however near the goal is, and only the first `count`
    // entries of the reused buffer belong to this cast.
    const int count = Engine::Physics::SphereCastNonAlloc(origin, GOAL_LANE_RADIUS, direction,
                                                          visibilityHitResults, GOAL_LANE_LENGTH, _layerPawn);
    const Engine::GameObject* own = form->GetGameObject();
    const auto side = form->Side();
    for (int i = 0; i < count; ++i) {
        const Engine::Collider* collider = visibilityHitResults[static_cast<std::size_t>(i)].collider;
        if (!collider || !collider->GetGameObject()) continue;
        // The cast starts inside the pawn's own body: that hit needs no lookup.
        if (collider->GetGameObject() == own) continue;
        const PlayerForm* hit = PawnOf(*collider->GetGameObject());
        if (!hit || hit == form) continue;
        if (hit->Side() == side)
            ++teammatesBlockingGoal;
        else
            ++opponentsBlockingGoal;
    }
}

void FormPerception::UpdateDistances(const glm::vec3& position) {
    distanceToOppositeGoal = glm::distance(position, _oppGoalPos);
    distanceToOwnGoal = glm::distance(position, _ownGoalPos);
    distanceToOppositeGoalHorizontal = std::abs(position.x - _oppGoalPos.x);
    // Without a ball distanceToBall keeps its last value.
    if (const TARN::BallLogic::Ball* ball = _game->ball()) {
        const glm::vec3 b = ball->GetTransform()->GetPosition();
        // The ball's height is ignored, so a high ball counts by the spot below it: from a pawn at
        // the origin, a ball at (3, 5, 4) is 5 m away, not about 7.07.
        distanceToBall = glm::distance(position, glm::vec3(b.x, 0.0f, b.z));
    }
    CheckTeamArea(distanceToOwnGoal < distanceToOppositeGoal);
}

void FormPerception::OrderFormsByDistance(std::vector<PlayerForm*>& forms,
                                          std::vector<float>& distances) const {
    // Measures between the pawns' lastPosition values, not their transforms. A null entry gets the
    // largest float and so sinks to the end.
    const glm::vec3 from = _form->lastPosition;
    const std::size_t n = forms.size();
    distances.resize(n);
    PlayerForm** f = forms.data();
    float* d = distances.data();
    for (std::size_t k = 0; k < n; ++k)
        d[k] = f[k] ? glm::distance(from, f[k]->lastPosition) : std::numeric_limits<float>::max();
    // A bubble sort, as few as four entries: equal distances keep their order.
    // Last step's order mostly still holds, so a pass without a swap ends it.
    for (std::size_t end = n; end > 1; --end) {
        bool swapped = false;
        for (std::size_t k = 0; k + 1 < end; ++k) {
            // Pawns and distances are swapped together, so index k means the same pawn in both.
            // Distances 5, 3, 4 become 3, 4, 5 in the first pass; the second finds nothing to swap
            // and ends the sort.
            if (d[k] > d[k + 1]) {
                std::swap(d[k], d[k + 1]);
                std::swap(f[k], f[k + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void FormPerception::UpdateSpread() {
    float sum = 0.0f;
    for (float d : teammatesDistances) sum += d;
    // The mean teammate distance over the normaliser: teammates at 10 and 20 m with goals 40 m
    // apart give 15 / 50 = 0.3. With no teammates this is 0 / 0, a NaN that GetObservations sends
    // as 0.
    spread = (sum / static_cast<float>(teammatesDistances.size())) / Normaliser();
}

// An opponent exactly at comfortZoneDistance counts as inside. The first step with nobody inside
// puts the time back to 0.
void FormPerception::UpdateComfortZone(float dt) {
    PlayerBlackboard* blackboard = _blackboard.Get();
    if (!blackboard) return;
    bool anyInside = false;
    for (float d : opponentsDistances) {
        if (d <= _gameplaySettings->comfortZoneDistance) {
            blackboard->timeSinceOpponentEnteredComfortZone += dt;
            anyInside = true;
        }
    }
    if (!anyInside) blackboard->timeSinceOpponentEnteredComfortZone = 0.0f;
}

void FormPerception::CheckForceLookAtBall(float dt) {
    shouldLookAtBall = false;
    const TARN::BallLogic::Ball* ball = _game->ball();
    // While somebody holds the ball the pawn is not made to look at it, and both countdowns and
    // the proximity state stand still.
    if (ball && ball->possessingPlayer) return;
    if (_isTargetOfAPass) {
        // Tested before it is reduced: with 0.05 s left and steps of 0.02 s the pawn looks for
        // three steps, and the fourth clears the mark.
        if (_passTargetETA > 0.0f) {
            shouldLookAtBall = true;
            _passTargetETA -= dt;
        } else {
            _isTargetOfAPass = false;
        }
    }
    const bool wasInProximity = _isBallInProximity;
    _isBallInProximity = distanceToBall <= _gameplaySettings->senseBallProximityDistance;
    if (_isBallInProximity) {
        // The countdown is loaded only on entering the zone, so the ball must stay near for the
        // whole duration before the pawn looks; leaving and coming back starts it again.
        if (!wasInProximity) _ballProximityETA = _gameplaySettings->senseBallProximityDuration;
        if (_ballProximityETA <= 0.0f) shouldLookAtBall = true;
        _ballProximityETA -= dt;
    }
}

void FormPerception::CheckForCatchIncentive(float dt) {
    const TARN::BallLogic::Ball* ball = _game->ball();
    if (ball && ball->possessingPlayer) {
        ballDistanceCatchIncentiveTimer = 0.0f;
        return;
    }
    // A ball outside the area only pauses the timer; possession by any pawn is what resets it.
    if (_trainingConfig && distanceToBall <= _trainingConfig->ballInAreaIncentiveDistance)
        ballDistanceCatchIncentiveTimer += dt;
}

// --- events from the pawn and the actions ---

void FormPerception::SetAsPassTarget() {
    // Before Initialize there are no settings yet, so the limit comes from a default-constructed
    // GameplaySettings.
    SetAsPassTarget(_gameplaySettings ? _gameplaySettings->receivePassLookDirectionTimeLimit
                                      : TARN::Config::GameplaySettings().receivePassLookDirectionTimeLimit);
}

// A new call replaces whatever time was left from an earlier pass.
void FormPerception::SetAsPassTarget(float seconds) {
    _isTargetOfAPass = true;
    _passTargetETA = seconds;
}

void FormPerception::CheckTeamArea(bool isCurrentlyInTeamArea) {
    // Raised only on a change, and before the field is written, so during the event _isInTeamArea
    // still holds the old value.
    if (isCurrentlyInTeamArea != _isInTeamArea) onTeamAreaUpdate.Raise(isCurrentlyInTeamArea);
    _isInTeamArea = isCurrentlyInTeamArea;
}

// --- the observation vector ---

float FormPerception::GoalDistance() const {
    const TARN::Game::TARNGame* game = _game.Get();
    const TARN::Arenas::Arena* arena = game ? game->arena() : nullptr;
    return arena ? arena->distanceBetweenGoals : 0.0f;
}

// At least 30, even when GoalDistance is 0 for want of an arena, so dividing by it is always
// defined.
float FormPerception::Normaliser() const {
    const float d = GoalDistance();
    return std::sqrt(d * d + 900.0f);
}

// Compares two pawns' ball distances on a scale from -1 to 1, negative when this pawn is the
// nearer: 4 m against the other's 8 m gives -(8 - 4) / 8 = -0.5, and the reverse gives 0.5. A
// missing perception counts as an equal distance, hence 0. Both at 0 m would be 0 / 0, which the
// last line turns into 0.
float FormPerception::RelativeBallDistance(const PlayerForm* nearest) const {
    const FormPerception* other = PerceptionOf(nearest);
    const float m = distanceToBall;
    const float o = other ? other->distanceToBall : m;
    const bool hiIsOther = o >= m;
    const float hi = hiIsOther ? o : m;
    const float lo = hiIsOther ? m : o;
    float value = (hi - lo) / hi;
    if (hiIsOther) value = -value;
    return std::isnan(value) ? 0.0f : value;
}

// Entries are told apart by position alone, so adding, removing or moving one shifts the meaning
// of those after it. There are 27 fixed entries plus one for each listed opponent and teammate:
// three opponents and two teammates make 32. Without a pawn or match the list is empty.
std::vector<float> FormPerception::GetObservations() const {
    const PlayerForm* form = _form.Get();
    const TARN::Game::TARNGame* game = _game.Get();
    if (!form || !game) return {};
    const TARN::BallLogic::Ball* ball = game->ball();
    const float D = GoalDistance();
    const float N = Normaliser();
    // Turns the pitch half round for right-side pawns, so both sides see themselves attacking the
    // same way: x 10, z -3 becomes x -10, z 3.
    const float s = form->LeftSide() ? 1.0f : -1.0f;
    const glm::vec3 pawn = form->GetTransform()->GetPosition();
    const glm::vec3 ballPosition = ball ? ball->GetTransform()->GetPosition() : glm::vec3(0.0f);

    // Copies, because they are scaled below while the members must stay in metres.
    std::vector<float> opponents(opponentsDistances);
    std::vector<float> teammates(teammatesDistances);
    std::sort(opponents.begin(), opponents.end());
    std::sort(teammates.begin(), teammates.end());
    for (float& d : opponents) d /= N;
    for (float& d : teammates) d /= N;

    std::vector<float> out;
    out.reserve(27 + opponents.size() + teammates.size());
    out.push_back(distanceToOwnGoal / N);
    out.push_back(distanceToOppositeGoal / N);
    out.push_back(distanceToOppositeGoalHorizontal / D);
    out.insert(out.end(), opponents.begin(), opponents.end());
    out.insert(out.end(), teammates.begin(), teammates.end());
    const float ballDistance = distanceToBall / N;
    out.push_back(ballDistance);
    out.push_back(std::abs(ballPosition.x - pawn.x) / D);
    out.push_back(std::abs(ballPosition.z - pawn.z) / WIDTH_NORMALISER);
    // With no teammate the nearest is infinitely far, so the ball counts as closer and the flag is
    // 1; likewise for opponents.
    const float nearestTeammate =
        teammates.empty() ? std::numeric_limits<float>::infinity() : teammates.front();
    const float nearestOpponent =
        opponents.empty() ? std::numeric_limits<float>::infinity() : opponents.front();
    out.push_back(Flag(ballDistance < nearestTeammate));
    out.push_back(Flag(ballDistance < nearestOpponent));
    out.push_back(static_cast<float>(teammatesBlockingGoal / 3));
    out.push_back(static_cast<float>(opponentsBlockingGoal / 4));
    out.push_back(static_cast<float>((opponentsBlockingGoal + teammatesBlockingGoal) / 7));
    out.push_back(Flag(_isBallInProximity));
    // A constant entry that still takes up a position in the list.
    out.push_back(0.0f);
    out.push_back(Flag(_isTargetOfAPass));
    out.push_back(s * pawn.x / D);
    out.push_back(s * pawn.z / WIDTH_NORMALISER);

    const TARN::Teams::TeamController* own = form->team.Get();
    const TARN::Teams::TeamController* other = form->opponentTeam();
    // A missing team or an empty list gives null, which RelativeBallDistance turns into 0.
    const auto firstOf = [](const TARN::Teams::TeamController* team) -> const PlayerForm* {
        return team && !team->playersSortedByBallProximity.empty()
                   ? team->playersSortedByBallProximity.front()
                   : nullptr;
    };
    out.push_back(RelativeBallDistance(firstOf(own)));
    out.push_back(RelativeBallDistance(firstOf(other)));

    // Without a ball the possession reads as TeamNone, with no holder.
    const TeamID possessing = ball ? ball->PossessingTeam() : TeamID::TeamNone;
    const PlayerForm* holder = ball ? ball->possessingPlayer.Get() : nullptr;
    out.push_back(Flag(possessing == TeamID::TeamNone));
    out.push_back(Flag(possessing == TeamID::TeamB));
    out.push_back(Flag(possessing == TeamID::TeamA && holder != form));
    out.push_back(Flag(form->HasTheBall()));

    const float cooldown = form->blackboard ? form->blackboard->cooldownSuper : 0.0f;
    // Kept within 0 to 1: a negative cooldown gives 0, and one above MAX_SUPER_COOLDOWN gives 1.
    out.push_back(cooldown < 0.0f ? 0.0f : std::min(cooldown, MAX_SUPER_COOLDOWN) / MAX_SUPER_COOLDOWN);
    out.push_back(std::isnan(spread) ? 0.0f : spread);
    out.push_back(s * ballPosition.x / D);
    out.push_back(ballPosition.y / WIDTH_NORMALISER);
    out.push_back(s * ballPosition.z / WIDTH_NORMALISER);
    return out;
}

}  // namespace TARN::Player
