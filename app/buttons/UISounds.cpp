/*
 * Plays a clip at volume 1, or nothing while no sound manager exists.
 */
#include "app/buttons/UISounds.h"

#include "app/sound/SoundManager.h"

namespace TARN::UI::UISounds {

void PlayOnce(const char* clip) {
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayOnce(clip, 1.0f);
}

}  // namespace TARN::UI::UISounds
