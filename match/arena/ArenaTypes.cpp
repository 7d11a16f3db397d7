/*
 * Binds the names templates use to the arena and team classes, through one function that both
 * Arena.cpp's static initialiser and RegisterMatchTypes call.
 */
#include "match/arena/ArenaTypes.h"

#include "data/global/ArenaData.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/arena/Arena.h"
#include "match/arena/ArenaLightRig.h"
#include "match/arena/ObjectBoundsEnforcer.h"
#include "match/teams/PlayerPedometer.h"
#include "match/teams/PlayerSelectionParticle.h"
#include "match/teams/TeamController.h"

namespace TARN::Arenas {

void RegisterArenaTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<Arena>("Arena");
    TypeRegistry::Register<ArenaLightRig>("ArenaLightRig");
    TypeRegistry::Register<TARN::Scripts::Misc::ObjectBoundsEnforcer>("ObjectBoundsEnforcer");
    TypeRegistry::Register<TARN::Teams::TeamController>("TeamController");
    TypeRegistry::Register<TARN::Player::PlayerSelectionParticle>("PlayerSelectionParticle");
    TypeRegistry::Register<TARN::Player::PlayerPedometer>("PlayerPedometer");
    // ArenaData may already be registered by the time this runs; the check then leaves the
    // existing entry alone, which also covers repeated calls.
    if (!TypeRegistry::Of<TARN::ArenaData>()) TypeRegistry::Register<TARN::ArenaData>("ArenaData");
}

}  // namespace TARN::Arenas
