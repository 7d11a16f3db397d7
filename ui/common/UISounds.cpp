/*
 * Counts each requested click before checking for the sound manager, so the count rises even when
 * nothing can play.
 */
#include "ui/common/UISounds.h"

#include "app/sound/SoundManager.h"

namespace TARN::UI {

void UISounds::PlayClick(ClickPriority priority) {
    ++s_clicks;
    if (TARN::Audio::SoundManager::isNull()) return;
    TARN::Audio::SoundManager::Instance()->PlayOnce(
        priority == ClickPriority::Low ? "Sfx/ClickLow" : "Sfx/ClickMedium", 1.0f);
}

}  // namespace TARN::UI
