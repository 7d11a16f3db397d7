/*
 * Looks up the match's layer numbers by name, all together on the first accessor call, and keeps
 * them for the life of the process, so later changes to the layer table are not seen here.
 */
#include "match/game/GameLayers.h"

#include "engine/physics/LayerMask.h"

namespace TARN::Game {

namespace {

struct Layers {
    int playerPawn;
    int knockedPlayer;
    int ballSensor;
    int ball;
    int superBall;
};

// Resolved once; a failed look-up throws and is tried again on the next use.
const Layers& Get() {
    using Engine::Physics::LayerMask;
    // The values are positional, so their order must match the fields of Layers.
    static const Layers layers{
        LayerMask::NameToLayer(GameLayers::PLAYER_PAWN), LayerMask::NameToLayer(GameLayers::KNOCKED_PAWN),
        LayerMask::NameToLayer(GameLayers::BALL_SENSOR), LayerMask::NameToLayer(GameLayers::BALL),
        LayerMask::NameToLayer(GameLayers::SUPER_BALL)};
    return layers;
}

}  // namespace

int GameLayers::playerPawn() {
    return Get().playerPawn;
}
int GameLayers::knockedPlayer() {
    return Get().knockedPlayer;
}
int GameLayers::ballSensor() {
    return Get().ballSensor;
}
int GameLayers::ball() {
    return Get().ball;
}
int GameLayers::superBall() {
    return Get().superBall;
}

}  // namespace TARN::Game
