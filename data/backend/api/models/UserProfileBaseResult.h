#pragma once
// A user's public profile: the opponent of a match, and the base of the
// signed-in user's own profile.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/backend/api/models/BasicUserInfo.h"
#include "data/backend/api/models/CharacterData.h"

namespace TARN {

struct UserProfileBaseResult {
    std::string country;  // country code such as "URU"
    std::string id;
    std::string username;
    std::int32_t draws = 0;
    std::int32_t losses = 0;
    std::int32_t wins = 0;
    std::string version;                               // the backend sends a number here at times
    std::vector<std::shared_ptr<CharacterData>> team;  // the line-up
    std::int32_t rating = 0;
    std::int32_t rankCountry = 0;
    std::optional<std::int32_t> rankFriends;  // none without friends
    std::int32_t rankGlobal = 0;

    const std::string& teamName() const { return username; }
    BasicUserInfo ToBasicInfo() const { return BasicUserInfo{username, id, country}; }
    // Position in `team` of the first entry with this id; -1 when none.
    std::int32_t getTeamIndex(const std::string& characterId) const;

    static void DescribeJson(auto& t) {
        t.Field("country", &UserProfileBaseResult::country)
            .Field("id", &UserProfileBaseResult::id)
            .Field("username", &UserProfileBaseResult::username)
            .Field("draws", &UserProfileBaseResult::draws)
            .Field("losses", &UserProfileBaseResult::losses)
            .Field("wins", &UserProfileBaseResult::wins)
            .Field("version", &UserProfileBaseResult::version)
            .Field("team", &UserProfileBaseResult::team)
            .Field("rating", &UserProfileBaseResult::rating)
            .Field("rankCountry", &UserProfileBaseResult::rankCountry)
            .Field("rankFriends", &UserProfileBaseResult::rankFriends)
            .Field("rankGlobal", &UserProfileBaseResult::rankGlobal);
    }
};

}  // namespace TARN
