/*
 * Holds the process-wide set-up a match relies on: the physics layers and gravity, the type
 * registrations that need a call, and the hooks between match parts. The functions keep no match
 * state of their own; what they set lives in the physics module, the type registry and the seams
 * structs.
 */
#include "match/MatchStartup.h"

#include <glm/vec3.hpp>

#include "engine/physics/components/Physics.h"
#include "match/arena/ArenaTypes.h"
#include "match/cameras/CamerasSystem.h"
#include "match/brains/BrainSeams.h"
#include "match/config/MatchSettings.h"
#include "match/game/TARNGame.h"
#include "match/influence/InfluenceMapSeams.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormActionTypes.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/training/GameTrainingManager.h"
#include "match/vfx/PawnAvatarSeams.h"
#include "match/vfx/VisualTypes.h"

namespace TARN::Game {

// A name's position is its layer number: Default is 0, Ball 4, OnlyAgainstDefault 8. Add new names
// at the end, because an insertion would shift every later number the content uses. ObjectBounds
// looks up "GameBounds" by name.
const std::vector<std::string>& MatchLayerNames() {
    static const std::vector<std::string> names = {"Default",   "PlayerPawn", "KnockedPawn",
                                                   "BallSensor", "Ball",       "SuperBall",
                                                   "GameBounds", "Obstacle",   "OnlyAgainstDefault"};
    return names;
}

void ConfigureMatchPhysics() {
    Engine::Physics::Configure({MatchLayerNames(), {}, glm::vec3(0.0f, -9.81f, 0.0f)});
}

void RegisterMatchTypes() {
    // The component types that register themselves in their own file are
    // kept by linking the match library whole (see main/CMakeLists.txt);
    // these are the registrations that need a call.
    Arenas::RegisterArenaTypes();
    Player::Actions::RegisterFormActionTypes();
    Config::RegisterMatchSettings();
    QEL::AI::Training::GameTrainingManager::Install();
    Visuals::RegisterVisualTypes();
}

// Three of these installers receive the same PlayerForm::seams, so a change to one must leave the
// others' hooks intact.
void InstallMatchSeams() {
    Player::Actions::FormActionsController::InstallPawnSeams(Player::PlayerForm::seams);
    CommonAI::InstallInfluenceMapSeams(TARNGame::seams, Player::PlayerForm::seams);
    Visuals::InstallPawnAvatarSeams(Player::PlayerForm::seams);
    Cameras::CamerasSystem::InstallSeams();
    Brains::InstallMatchSeams();
}

}  // namespace TARN::Game
