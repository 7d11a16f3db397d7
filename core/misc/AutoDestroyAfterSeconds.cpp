/*
 * Subtracts each frame's delta from lifeTime and destroys the whole object at zero or below, so a
 * starting value of 0 ends on the first update.
 */
#include "core/misc/AutoDestroyAfterSeconds.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"

namespace TARN::Scripts::Misc {

void AutoDestroyAfterSeconds::Update() {
    lifeTime -= static_cast<float>(Engine::Time::deltaTime());
    if (lifeTime <= 0.0f) Engine::Destroy(GetGameObject());
}

}  // namespace TARN::Scripts::Misc
