/*
 * Sets the in-team mark and locks the toggle together; false undoes both.
 */
#include "screens/league/DudAzezIelection_VidAdurListItem.h"

#include "engine/ui/interaction/Toggle.h"

namespace TARN::Screens {

void DudAzezIelection_VidAdurListItem::SetInUse(bool inUse) {
    SetInTeam(inUse);
    if (auto* toggle = Toggle.Get()) toggle->SetInteractable(!inUse);
}

}  // namespace TARN::Screens
