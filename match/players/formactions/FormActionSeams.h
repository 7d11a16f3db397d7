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

    // --- pass actions ---
    // The pawn's distances to the opponents, nearest first (its perception's
    // list). Empty: the ground distances to the other side's pawns.
    std::function<std::vector<float>(const PlayerForm& form)> opponentsDistances;

    // --- general actions, shots, tackles and super powers ---
    // The pawn's teammates nearest first (its perception's list). Empty: the
    // team's other pawns by distance, ties in team order.
    std::function<std::vector<PlayerForm*>(const PlayerForm& form)> teammatesByProximity;
    // Which super powers the pawn's brain may use (shot, colossus,
    // teleport). Empty: all three.
    std::function<void(const PlayerForm& form, bool& superShot, bool& superColossus, bool& superTeleport)>
        superPowersEnabled;
    // The match statistics count a tackle at the ball holder, won or not.
    std::function<void(PlayerForm& tackler, PlayerForm& tacklee, bool won)> registerTackle;
    // The pawn's avatar grows (true) or shrinks back (false).
    std::function<void(PlayerForm& form, bool grow)> resizeSkin;
    // A mock skin's local rotation goes back to zero after a lunge.
    std::function<void(PlayerForm& form)> resetMockSkinRotation;
    // The teleport effect at a position.
    std::function<void(PlayerForm& form, const glm::vec3& position)> showTeleport;
    // A player's match: the kick-off camera has finished. Empty: true.
    std::function<bool()> kickOffCameraFinished;
    // A player's match: the head-up display is shown, and its countdown starts.
    std::function<void()> showMatchHud;
    std::function<void()> startCountdown;
};

}  // namespace TARN::Player::Actions
