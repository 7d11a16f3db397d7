#pragma once
// The ring shown under the pawn the user has selected in a player's match.
#include "engine/base/Object.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/FieldTable.h"

namespace TARN::Player {

class PlayerSelectionParticle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> selectionRing;  // designer-set: the ring effect's object

    // Shows the ring (and so plays it) when selected, hides it otherwise.
    void OnCharacterSelected(bool selected);

    static void DescribeFields(auto& t) { t.Field("selectionRing", &PlayerSelectionParticle::selectionRing); }
};

}  // namespace TARN::Player
