#pragma once
// The match's physics layer numbers, looked up by name in the project's
// layer table on first use (the table is defined at start-up, before any
// match exists). A name missing from the table is a set-up error and throws.
namespace TARN::Game {

class GameLayers {
public:
    static constexpr const char* PLAYER_PAWN = "PlayerPawn";
    static constexpr const char* KNOCKED_PAWN = "KnockedPawn";
    static constexpr const char* BALL_SENSOR = "BallSensor";
    static constexpr const char* BALL = "Ball";
    static constexpr const char* SUPER_BALL = "SuperBall";

    static int playerPawn();     // pawns
    static int knockedPlayer();  // knocked-down pawns
    static int ballSensor();     // the pawns' ball sensors
    static int ball();
    static int superBall();
};

}  // namespace TARN::Game
