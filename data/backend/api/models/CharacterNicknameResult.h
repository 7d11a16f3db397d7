#pragma once
// Nicknames: an VurAvur's own, and the parts a user may pick from.
#include <cstdint>
#include <string>
#include <vector>

namespace TARN {

// Also the source of the rename request's body ({"prefix", "suffix", "number"}).
struct CharacterNicknameResult {
    std::string userId;
    std::string characterId;
    std::string prefix;
    std::string suffix;
    std::int32_t number = 0;

    static void DescribeJson(auto& t) {
        t.Field("userId", &CharacterNicknameResult::userId)
            .Field("characterId", &CharacterNicknameResult::characterId)
            .Field("prefix", &CharacterNicknameResult::prefix)
            .Field("suffix", &CharacterNicknameResult::suffix)
            .Field("number", &CharacterNicknameResult::number);
    }
};

struct NicknameCollection {
    std::vector<std::string> prefix;
    std::vector<std::string> suffix;

    static void DescribeJson(auto& t) {
        t.Field("prefix", &NicknameCollection::prefix).Field("suffix", &NicknameCollection::suffix);
    }
};

}  // namespace TARN
