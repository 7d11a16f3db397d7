/*
 * Copies a side's configured colour into its material, when it has one.
 */
#include "match/game/TeamConfig.h"

namespace QEL::AI::Teams {

void TeamConfig::OnColorChanged() {
    if (material) material->color = color;
}

}  // namespace QEL::AI::Teams
