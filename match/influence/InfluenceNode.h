#pragma once
// One cell of the influence map: where it lies, how far it is from either
// goal, and what the last repaint spread over it in each channel.
//
// Channels: influenceTeamA, influenceTeamB and influenceBall. A team A
// influencer paints only the team A channel, the ball only the ball channel,
// and a team B influencer (or one of type All) only the team B channel, so a
// reader of "team B's influence" sees team B alone.
#include <initializer_list>

#include <glm/vec3.hpp>

#include "match/influence/EInfluenceType.h"

namespace TARN::Player {
class PlayerForm;
}

namespace TARN::CommonAI {

class InfluenceNode {
public:
    int linearIndex = 0;            // column x Y + row: the node's place in the map's list
    glm::vec3 worldPosition{0.0f};  // the cell's centre; height 0
    int xIndex = 0;                 // column, along the pitch's length
    int yIndex = 0;                 // row, across it
    float distanceToGoalA = 0.0f;   // m to team A's goal position
    float distanceToGoalB = 0.0f;   // m to team B's goal position

    float influenceBall() const { return _influenceBall; }
    float influenceTeamA() const { return _influenceTeamA; }
    float influenceTeamB() const { return _influenceTeamB; }

    // TeamA: the team A channel; Ball: the ball channel; any other: team B's.
    float GetInfluenceScore(EInfluenceType type) const;
    // The largest of the listed channels, at least 0.
    float GetMaxBetweenTypes(std::initializer_list<EInfluenceType> types) const;
    // The distance to the goal the pawn attacks / defends.
    float GetOppositeGoalDistance(const TARN::Player::PlayerForm& form) const;
    float GetOwnGoalDistance(const TARN::Player::PlayerForm& form) const;

    // Write the channel GetInfluenceScore reads for the same type.
    void SetInfluenceScore(EInfluenceType type, float score);
    void AddInfluenceScore(EInfluenceType type, float score);
    // All three channels back to 0.
    void ResetScores();
    // Every field, channels included.
    void CopyFrom(const InfluenceNode& other);

private:
    float& Channel(EInfluenceType type);

    float _influenceBall = 0.0f;
    float _influenceTeamA = 0.0f;
    float _influenceTeamB = 0.0f;
};

}  // namespace TARN::CommonAI
