/*
 * Finds a character's slot in the line-up by a linear scan that steps over null entries.
 */
#include "data/backend/api/models/UserProfileBaseResult.h"

namespace TARN {

std::int32_t UserProfileBaseResult::getTeamIndex(const std::string& characterId) const {
    for (std::size_t i = 0; i < team.size(); ++i) {
        if (team[i] && team[i]->id == characterId) return static_cast<std::int32_t>(i);
    }
    return -1;
}

}  // namespace TARN
