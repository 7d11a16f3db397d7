#pragma once
// Where a pawn calls parts of the match built elsewhere: its perception, its
// form-action controller, the brains of its player, the influence map and
// its avatar's clips. Each slot is filled once by the owner of that part when
// it is set up; an empty slot is skipped with the default given below, so a
// pawn moves, turns, takes and loses the ball and reacts to play without
// them (a test or a scripted driver then steers it through its blackboard).
//
// Class-wide rather than per pawn: the owners reach their per-pawn parts from
// the pawn they are given (its object's components, its player).
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace TARN::Game {
class TARNGame;
}

namespace TARN::Player {

class PlayerForm;

// The actions the pawn itself forces (without force: the running action may
// refuse to be replaced).
enum class ForcedFormAction { KickOff, KnockedDown };

// The pawn's training rewards; counted only in Training, and only while a
// trainer is connected (the brains' owner checks that).
enum class PawnIncentive {
    BallPossessed,
    BallPossessedWithinTimer,
    TeamGoal,
    OpponentGoal,
    PositionOffensive,
    PositionDefensive,
    PositionCentral,
    LowSpread,
    HighSpread,
};

// The avatar clips the pawn asks for on its own reactions.
enum class PawnClip { Idle, Celebration, Tantrum };

struct PlayerFormSeams {
    // Binds the pawn's perception, action controller, influencers and its
    // player's brains (Initialize steps 3 to 6, 8). Empty: the pawn plays
    // without them.
    std::function<void(PlayerForm& form, TARN::Game::TARNGame* game)> initializeParts;
    // The policy-controlled action names, in policy output order, for the
    // scored actions of a fresh actions blackboard. Empty: none.
    std::function<std::vector<std::string>()> controlledActions;
    // Unbinds what initializeParts bound (the brains' action requests).
    std::function<void(PlayerForm& form)> releaseParts;

    // --- per physics step, in the pawn's order ---
    std::function<void(PlayerForm& form)> perceptionTick;
    std::function<void(PlayerForm& form)> actionsTick;

    // --- action controller; empty: no running action ---
    std::function<bool(PlayerForm& form)> canCatchTheBall;   // empty: true
    std::function<bool(PlayerForm& form)> canBeKnockedDown;  // empty: true
    std::function<void(PlayerForm& form, ForcedFormAction action)> changeToAction;
    std::function<void(PlayerForm& form)> endCurrentAction;
    // Type name of the running action; empty slot or no action: "".
    std::function<std::string(const PlayerForm& form)> currentActionTypeName;

    // --- brains of the pawn's player ---
    std::function<void(PlayerForm& form, bool play)> setBrainsPlaying;  // Play / Pause
    std::function<void(PlayerForm& form, bool paused)> pauseObservations;
    std::function<void(PlayerForm& form)> endTrainingEpisode;
    std::function<void(PlayerForm& form, PawnIncentive incentive)> reward;

    // --- perception values; empty: 0 ---
    std::function<float(const PlayerForm& form)> ballDistanceCatchIncentiveTimer;  // s
    std::function<float(const PlayerForm& form)> spread;

    // --- influence map and avatar ---
    std::function<void(PlayerForm& form, const glm::vec3& position)> moveIntentInfluence;
    std::function<void(PlayerForm& form, PawnClip clip)> playClip;
    // The animator's action motion `id` is played in `mode` (-1: a custom
    // motion, the input's actionIndex only).
    std::function<void(PlayerForm& form, int id, int mode)> actionMotion;
    // The avatar looks at this point (the ball), each physics step.
    std::function<void(PlayerForm& form, const glm::vec3& target)> avatarLookAt;
};

}  // namespace TARN::Player
