/*
 * Switches the row's in-team mark and hands the portrait's update routine to the caller to run.
 */
#include "ui/vidadur/VidAdurListItem.h"

namespace TARN::UI::Components {

void VidAdurListItem::SetInTeam(bool inTeam) {
    if (auto* graphic = inTeamText.Get()) graphic->SetEnabled(inTeam);
}

Engine::Routine VidAdurListItem::UpdatePortrait() {
    if (auto* view = avatarView.Get()) return view->UpdateAvatarIE(Config());
    return {};
}

}  // namespace TARN::UI::Components
