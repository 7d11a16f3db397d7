#include "match/players/formactions/pass/FormAction_PassToSafest.h"

#include <array>

#include <glm/geometric.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/components/Physics.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/pass/PassReceivers.h"

namespace TARN::Player::Actions {

namespace {

// Whether the hit collider is on the pawn's object or one of its children.
bool BelongsTo(const Engine::RaycastHit& hit, const PlayerForm& pawn) {
    const Engine::Transform* root = pawn.GetTransform();
    for (const Engine::Transform* t = hit.GetTransform(); t; t = t->GetParent())
        if (t == root) return true;
    return false;
}

}  // namespace

bool FormAction_PassToSafest::HasClearLane(const PlayerForm& passer, const PlayerForm& mate) const {
    const glm::vec3 origin = passer.lastPosition + glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 direction = SafeNormalize(mate.lastPosition - passer.lastPosition);
    // The passer's own body is skipped: the lane starts inside it. Trigger
    // volumes (ball sensors, bounds) are not bodies and block nothing.
    std::array<Engine::RaycastHit, 8> hits{};
    const int count =
        Engine::Physics::RaycastNonAlloc(origin, direction, hits, _maxRayDistance,
                                         Engine::Physics::LayerMask(static_cast<std::uint32_t>(_playersMask)),
                                         Engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        if (BelongsTo(hits[i], passer)) continue;
        return BelongsTo(hits[i], mate);
    }
    return true;
}

void FormAction_PassToSafest::Begin() {
    PlayerForm* form = parentForm();
    if (!form) return TakeReceiver(nullptr);
    std::vector<PlayerForm*> clear;
    for (PlayerForm* mate : PassReceivers::Teammates(*form))
        if (HasClearLane(*form, *mate)) clear.push_back(mate);
    TakeReceiver(PassReceivers::NearestTo(clear, PassReceivers::OppositeGoalPosition(*form)));
}

}  // namespace TARN::Player::Actions
