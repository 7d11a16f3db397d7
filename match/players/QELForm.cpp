#include "match/players/QELForm.h"

#include "core/extensions/EngineExtensions.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/components/CapsuleCollider.h"

namespace QEL::AI::Form {

void QELForm::InitializeDependencies() {
    if (!_collider) {
        _collider = GetGameObject()->GetComponent<Engine::CapsuleCollider>();
        // Objects here carry no render bounds to size a capsule from, so a
        // missing capsule gets the collider's own defaults (2 m tall, 0.5 m
        // radius, centred); the pawn resizes its radius when it initialises.
        if (!_collider) _collider = GetGameObject()->AddComponent<Engine::CapsuleCollider>();
    }
    EngineExtensions::AssertDependencyDefined(this, _collider);
}

}  // namespace QEL::AI::Form
