/*
 * Enters the match's settings types in the registries that lookups by name use.
 */
#include "match/config/MatchSettings.h"

#include "core/config/ConfigClass.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/config/DebugSettings.h"
#include "match/config/GameplaySettings.h"

namespace TARN::Config {

void RegisterMatchSettings() {
    using QEL::AI::Training::Config::RegisterConfigClass;
    RegisterConfigClass<ConfigGameServer>();
    RegisterConfigClass<GameplaySettings>();
    RegisterConfigClass<QEL::AI::Training::Config::ConfigTraining>();
    // Registered only when the registry has no entry yet, so a repeated call skips this step.
    if (Engine::TypeRegistry::Of<DebugSettings>() == nullptr)
        Engine::TypeRegistry::Register<DebugSettings>("DebugSettings");
}

}  // namespace TARN::Config
