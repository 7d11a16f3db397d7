/*
 * Answers what the user owns by linear search, over the roster for characters and over the id list
 * for arenas.
 */
#include "data/backend/api/models/UserProfileResult.h"

#include <algorithm>

namespace TARN {

std::shared_ptr<CharacterData> UserProfileResult::FindCharacter(const std::string& characterId) const {
    for (const auto& character : characters) {
        // The caller shares the roster's own object, so changes made through it show in the
        // profile.
        if (character && character->id == characterId) return character;
    }
    return nullptr;
}

bool UserProfileResult::IsArenaUnlocked(const std::string& arenaId) const {
    return std::find(unlockedArenas.begin(), unlockedArenas.end(), arenaId) != unlockedArenas.end();
}

}  // namespace TARN
