#pragma once
// The nine kinds of utility condition that action assets list. The ball
// holder is the ball's possessing pawn; teams compare as team objects. All
// comparisons are strict except TimeSinceLostTheBall's.
#include <string_view>
#include <utility>
#include <vector>

#include "match/players/formactions/UtilityCondition.h"

namespace TARN::CommonAI::Conditions {

using TARN::Game::TARNGame;
using TARN::Player::PlayerForm;

enum class EComparison { LessThan = 0, BiggerThan = 1 };

// Nobody holds the ball, or the holder is not on the pawn's team.
class IfBallNotInMyTeam : public UtilityCondition {
public:
    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
};

// The distance from the pawn to the ball's ground-projected position is
// below (LessThan) or above (BiggerThan) _distance.
class IfDistanceToBall : public UtilityCondition {
public:
    EComparison _comparisonMethod = EComparison::LessThan;
    float _distance = 0.0f;  // m

    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
    static void DescribeFields(auto& t) {
        t.Field("_comparisonMethod", &IfDistanceToBall::_comparisonMethod)
            .Field("_distance", &IfDistanceToBall::_distance);
    }
};

// The pawn is less than 12 m along the pitch from its own goal.
class IfInDefensiveArea : public UtilityCondition {
public:
    static constexpr float MIN_DISTANCE_X_TO_GOAL = 12.0f;  // m
    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
};

// Someone holds the ball and is not on the pawn's team.
class IfOpponentHasTheBall : public UtilityCondition {
public:
    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
};

// A teammate (not the pawn) holds the ball.
class IfTeammateHasTheBall : public UtilityCondition {
public:
    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
};

// Nobody holds the ball.
class OnlyIfNoOneHasTheBall : public UtilityCondition {
public:
    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
};

// The pawn holds the ball.
class OnlyWithBall : public UtilityCondition {
public:
    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
};

// The pawn does not hold the ball.
class OnlyWithoutTheBall : public UtilityCondition {
public:
    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
};

// At least timePassedRequired seconds since the pawn lost the ball.
class TimeSinceLostTheBall : public UtilityCondition {
public:
    float timePassedRequired = 0.0f;  // s

    bool Evaluate(const PlayerForm& form, const TARNGame* game) const override;
    static void DescribeFields(auto& t) {
        t.Field("timePassedRequired", &TimeSinceLostTheBall::timePassedRequired);
    }
};

// Registers the nine kinds under their names (idempotent).
void RegisterUtilityConditionTypes();

}  // namespace TARN::CommonAI::Conditions

template <>
struct Engine::EnumNames<TARN::CommonAI::Conditions::EComparison> {
    static const std::vector<std::pair<TARN::CommonAI::Conditions::EComparison, std::string_view>>& Get() {
        using C = TARN::CommonAI::Conditions::EComparison;
        static const std::vector<std::pair<C, std::string_view>> names{{C::LessThan, "LessThan"},
                                                                       {C::BiggerThan, "BiggerThan"}};
        return names;
    }
};
