/*
 * Registers the arena catalogue's type by name; a repeated call changes nothing.
 */
#include "data/global/ArenaData.h"

#include "engine/kernel/TypeRegistry.h"

namespace TARN {

void ArenaData::RegisterType() {
    if (!Engine::TypeRegistry::Of<ArenaData>()) Engine::TypeRegistry::Register<ArenaData>("ArenaData");
}

}  // namespace TARN
