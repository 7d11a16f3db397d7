/*
 * Switches the ring's object with the selection; an unset ring is passed over.
 */
#include "match/teams/PlayerSelectionParticle.h"

#include "engine/kernel/GameObject.h"

namespace TARN::Player {

void PlayerSelectionParticle::OnCharacterSelected(bool selected) {
    if (Engine::GameObject* ring = selectionRing.Get()) ring->SetActive(selected);
}

}  // namespace TARN::Player
