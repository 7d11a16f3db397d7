/*
 * Maps a knock-down strength to its configured duration in seconds.
 */
#include "match/config/GameplaySettings.h"

namespace TARN::Config {

float GameplaySettings::GetKnockdownDirectionForStrength(KnockDownStrength strength) const {
    switch (strength) {
        case KnockDownStrength::Medium:
            return knockdownDurationMedium;
        case KnockDownStrength::Weak:
            return knockdownDurationWeak;
        // Strong lands here, as does any value outside the enum's names.
        default:
            return knockdownDurationStrong;
    }
}

}  // namespace TARN::Config
