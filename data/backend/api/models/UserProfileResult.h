#pragma once
// The signed-in user's full profile: the public part plus the roster, coins,
// skill points, arenas and account flags.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/CharacterNicknameResult.h"
#include "data/backend/api/models/UserProfileBaseResult.h"

namespace TARN {

struct UserProfileResult : UserProfileBaseResult {
    static constexpr const char* GUEST_ACCOUNT = "GUEST_ACCOUNT";
    static constexpr const char* WAITING_FOR_TUTORIAL_COMPLETE = "WAITING_FOR_TUTORIAL_COMPLETE";

    std::vector<std::string> attributes;                     // account flags, see the constants above
    std::vector<std::shared_ptr<CharacterData>> characters;  // every VurAvur the user owns
    std::int32_t coins = 0;
    std::int32_t skillPoints = 0;
    std::vector<std::string> unlockedArenas;  // arena ids
    bool flagged = false;                     // carried; nothing reads it
    std::shared_ptr<NicknameCollection> nickName;

    // The roster entry with this id, or null.
    std::shared_ptr<CharacterData> FindCharacter(const std::string& characterId) const;
    bool IsArenaUnlocked(const std::string& arenaId) const;

    static void DescribeJson(auto& t) {
        UserProfileBaseResult::DescribeJson(t);
        t.Field("attributes", &UserProfileResult::attributes)
            .Field("characters", &UserProfileResult::characters)
            .Field("coins", &UserProfileResult::coins)
            .Field("skillPoints", &UserProfileResult::skillPoints)
            .Field("unlockedArenas", &UserProfileResult::unlockedArenas)
            .Field("flagged", &UserProfileResult::flagged)
            .Field("nickName", &UserProfileResult::nickName);
    }
};

}  // namespace TARN
