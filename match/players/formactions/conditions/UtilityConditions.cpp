/*
 * Answers, from the current match state, whether an action's listed conditions hold for a pawn.
 * The possession tests start from Holder(), and those that care about sides add SameTeam(). The
 * distance and area tests compare positions and fail without a ball or arena, while the time test
 * reads the pawn's blackboard alone. Evaluation changes nothing, and registration has to come
 * before designer data naming these kinds is loaded.
 */
#include "match/players/formactions/conditions/UtilityConditions.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"

namespace TARN::CommonAI::Conditions {
namespace {

// The ball's holder; null while the ball is free or there is no match.
const PlayerForm* Holder(const TARNGame* game) {
    const auto* ball = game ? game->ball() : nullptr;
    return ball ? ball->possessingPlayer.Get() : nullptr;
}

bool SameTeam(const PlayerForm& a, const PlayerForm& b) {
    // Two pawns without a team are not teammates: null never matches null.
    return a.team.Get() != nullptr && a.team.Get() == b.team.Get();
}

}  // namespace

bool IfBallNotInMyTeam::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    const PlayerForm* holder = Holder(game);
    // A free ball passes, unlike in IfOpponentHasTheBall; so does having no match, as Holder() is
    // then null.
    return holder == nullptr || !SameTeam(*holder, form);
}

bool IfDistanceToBall::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    const auto* ball = game ? game->ball() : nullptr;
    if (!ball) return false;
    const float d = glm::distance(form.GetTransform()->GetPosition(), ball->groundProjectedPosition);
    // Both comparisons are strict: with _distance 5, a pawn exactly 5 away fails either way.
    return _comparisonMethod == EComparison::LessThan ? d < _distance : d > _distance;
}

bool IfInDefensiveArea::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    const auto* arena = game ? game->arena() : nullptr;
    if (!arena) return false;
    const float x = form.GetTransform()->GetPosition().x;
    // Depth along x alone decides; the pawn's sideways position plays no part.
    return std::abs(x - arena->GetOwnGoalPosition(form).x) < MIN_DISTANCE_X_TO_GOAL;
}

bool IfOpponentHasTheBall::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    const PlayerForm* holder = Holder(game);
    return holder != nullptr && !SameTeam(*holder, form);
}

bool IfTeammateHasTheBall::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    const PlayerForm* holder = Holder(game);
    // The holder itself is excluded, so a pawn carrying the ball does not count as its own
    // teammate.
    return holder != nullptr && holder != &form && SameTeam(*holder, form);
}

bool OnlyIfNoOneHasTheBall::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    return Holder(game) == nullptr;
}

bool OnlyWithBall::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    // Compares identity, and a null holder never equals a pawn's address, so a free ball fails.
    return Holder(game) == &form;
}

bool OnlyWithoutTheBall::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    // Exact opposite of OnlyWithBall, hence true for a free ball or no match.
    return Holder(game) != &form;
}

bool TimeSinceLostTheBall::Evaluate(const PlayerForm& form, const TARNGame* game) const {
    // The limit is inclusive: with timePassedRequired 2, a time of exactly 2 passes. A pawn
    // without a blackboard fails.
    return form.blackboard && form.blackboard->timeSinceLostBall >= timePassedRequired;
}

void RegisterUtilityConditionTypes() {
    // The static's initialiser runs once, so repeated calls register nothing twice.
    static const bool registered = [] {
        using Engine::TypeRegistry;
        TypeRegistry::Register<UtilityCondition>("UtilityCondition");
        TypeRegistry::Register<IfBallNotInMyTeam>("IfBallNotInMyTeam");
        TypeRegistry::Register<IfDistanceToBall>("IfDistanceToBall");
        TypeRegistry::Register<IfInDefensiveArea>("IfInDefensiveArea");
        TypeRegistry::Register<IfOpponentHasTheBall>("IfOpponentHasTheBall");
        TypeRegistry::Register<IfTeammateHasTheBall>("IfTeammateHasTheBall");
        TypeRegistry::Register<OnlyIfNoOneHasTheBall>("OnlyIfNoOneHasTheBall");
        TypeRegistry::Register<OnlyWithBall>("OnlyWithBall");
        TypeRegistry::Register<OnlyWithoutTheBall>("OnlyWithoutTheBall");
        TypeRegistry::Register<TimeSinceLostTheBall>("TimeSinceLostTheBall");
        return true;
    }();
    (void)registered;
}

}  // namespace TARN::CommonAI::Conditions
