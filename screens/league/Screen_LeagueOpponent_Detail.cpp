/*
 * Fills the panel from the payload before the base class shows the screen; a payload of any other
 * type leaves the panel as it is.
 */
#include "screens/league/Screen_LeagueOpponent_Detail.h"

#include "screens/league/LeagueScreenUtil.h"
#include "screens/league/VidAdurPanels.h"

namespace TARN::Screens {

void Screen_LeagueOpponent_Detail::BeforeShow(const std::any& payload) {
    if (const auto* config = std::any_cast<std::shared_ptr<CharacterData>>(&payload))
        League::ShowVidAdur(characterDisplay.Get(), *config);
    UI::ScreenBase::BeforeShow(payload);
    League::PlayClip(&Audio::SoundManager::windowOpenClip);
}

}  // namespace TARN::Screens
