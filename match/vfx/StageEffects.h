#pragma once
// The stage's celebration and power effects, placed by MatchStage: the goal
// lights behind each goal, the arena's confetti on every goal, the
// scoreboard's confetti, each pawn's size-change burst and teleport effect,
// the arena intro's floodlights and the ball's position as a global shader
// value (the dome glows where the ball comes near it).
#include "engine/kernel/GameObject.h"

namespace TARN::Game {
class TARNGame;
}
namespace TARN::Player::Visuals {
class FormVFX;
}

namespace TARN::Visuals {

class WorldScoreboard;

namespace StageEffects {

// The global shader vector that carries the ball's position.
inline constexpr const char* BALL_POSITION_KEYWORD = "_BallPosition";
// Seconds the arena intro's floodlights play.
inline constexpr float ARENA_INTRO_SECONDS = 9.0f;

void BuildGoalLights(Engine::Transform* root, float goalLineX);
void BuildArenaConfetti(TARN::Game::TARNGame& game, float goalLineX);
void BuildScoreboardConfetti(WorldScoreboard& board);
void BuildPawnEffects(TARN::Player::Visuals::FormVFX& vfx, Engine::Transform* root);
void BuildArenaIntro(Engine::Transform* root, float goalLineX, float sideLineZ);
void TrackBall(TARN::Game::TARNGame& game);

}  // namespace StageEffects

}  // namespace TARN::Visuals
