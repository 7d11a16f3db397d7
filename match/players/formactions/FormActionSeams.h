#pragma once
// Where the form actions call parts of the match that are built elsewhere:
// the pawn's agents and brains, the perception of a pass receiver and the
// match event log. Each slot is filled by the owner of that part when it is
// set up; an empty slot is skipped, so actions run and end without them.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace TARN::Player {
class PlayerForm;
}

namespace TARN::Player::Actions {

class FormAction;

// The three training rewards an action asks its pawn's first brain for.
enum class ActionIncentiveKind { Trigger, Discarded, Evaluation };

// One named entity of an action record (a tackled or chased pawn).
struct ActionRecordEntity {
    std::string name;  // the VurAvur id
    glm::vec3 position{0.0f};
};

// What an action writes to the match event log when it ends (chase, tackle,
// failed pass, super size).
struct ActionRecord {
    std::string eventID;   // "tackle", "pass", ...
    std::string actionID;  // the copy's asset name
    bool wasSuccessful = false;
    std::vector<ActionRecordEntity> agentEntities;  // may be empty
};

struct FormActionSeams {
    // The pawn's agents decide at their next turn (its first brain's agent,
    // and in a player's match its second's). Asked when the running action
    // has ended.
    std::function<void(PlayerForm& form)> markAgentsToDecide;
    // The selection's best runnable archetype for the pawn, or null (the pawn
    // then idles).
    std::function<FormAction*(PlayerForm& form)> selectBestAction;
    // Runs after each selection (the developer-only extended action log).
    std::function<void(PlayerForm& form)> afterSelection;
    // The pawn's first brain receives the reward `incentiveName` of that
    // kind (`success` only for Evaluation). Only called in training runs.
    std::function<void(PlayerForm& form, ActionIncentiveKind kind, const std::string& incentiveName,
                       bool success)>
        applyIncentive;
    // The receiver's perception marks it as the target of a pass for
    // `seconds`, so it turns toward the ball.
    std::function<void(PlayerForm& receiver, float seconds)> markAsPassTarget;
    // Stores an action record (the event log adds the ball and every pawn).
    std::function<void(PlayerForm& form, const ActionRecord& record)> logActionRecord;
};

}  // namespace TARN::Player::Actions
