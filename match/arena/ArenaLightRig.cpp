/*
 * Replaces the template's rotation, relative to the parent, with the configured one.
 */
#include "match/arena/ArenaLightRig.h"

#include "engine/kernel/Transform.h"

namespace TARN::Arenas {

void ArenaLightRig::OnStart() {
    GetTransform()->SetLocalRotation(_targetRotation);
}

}  // namespace TARN::Arenas
