/*
 * Reads and writes a cell's influence through one switch, Channel, so a type is read from the same
 * channel it was written to, and picks a pawn's goal distances by the side it plays on.
 */
#include "match/influence/InfluenceNode.h"

#include <algorithm>

#include "match/players/PlayerForm.h"

namespace TARN::CommonAI {

// The const_cast is there because Channel hands out a writable reference; only its value is taken
// here.
float InfluenceNode::GetInfluenceScore(EInfluenceType type) const {
    // The channel a type reads is the one it writes.
    return const_cast<InfluenceNode*>(this)->Channel(type);
}

float InfluenceNode::GetMaxBetweenTypes(std::initializer_list<EInfluenceType> types) const {
    float best = 0.0f;
    for (EInfluenceType type : types) best = std::max(best, GetInfluenceScore(type));
    return best;
}

// A left-side pawn defends goal A, so its opposite goal is B; GetOwnGoalDistance is the mirror
// image.
float InfluenceNode::GetOppositeGoalDistance(const TARN::Player::PlayerForm& form) const {
    return form.LeftSide() ? distanceToGoalB : distanceToGoalA;
}

float InfluenceNode::GetOwnGoalDistance(const TARN::Player::PlayerForm& form) const {
    return form.LeftSide() ? distanceToGoalA : distanceToGoalB;
}

float& InfluenceNode::Channel(EInfluenceType type) {
    switch (type) {
        case EInfluenceType::TeamA:
            return _influenceTeamA;
        case EInfluenceType::Ball:
            return _influenceBall;
        default:
            return _influenceTeamB;
    }
}

void InfluenceNode::SetInfluenceScore(EInfluenceType type, float score) {
    Channel(type) = score;
}

void InfluenceNode::AddInfluenceScore(EInfluenceType type, float score) {
    Channel(type) += score;
}

void InfluenceNode::ResetScores() {
    _influenceBall = _influenceTeamA = _influenceTeamB = 0.0f;
}

void InfluenceNode::CopyFrom(const InfluenceNode& other) {
    *this = other;
}

}  // namespace TARN::CommonAI
