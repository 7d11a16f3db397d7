/*
 * Four plain structs, each of which hands its members and their JSON key names to a visitor
 * through a static DescribeJson template. The single and squad pack answers differ in holding one
 * character pointer or a list of them.
 */
#pragma once
// Answers of the store's coin purchases: character packs, mystery boxes and
// arena unlocks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/CharacterItem.h"

namespace TARN {

struct SingleCharacterPackResult {
    // Null until something sets it, so check it before use.
    std::shared_ptr<CharacterData> character;
    std::int32_t skillPoints = 0;  // carried

    static void DescribeJson(auto& t) {
        // The key is a literal separate from the member name: renaming the member leaves the JSON
        // alone, while changing the literal changes the format.
        t.Field("character", &SingleCharacterPackResult::character)
            .Field("skillPoints", &SingleCharacterPackResult::skillPoints);
    }
};

struct SquadCharacterPackResult {
    std::vector<std::shared_ptr<CharacterData>> characters;
    std::int32_t skillPoints = 0;  // carried

    static void DescribeJson(auto& t) {
        t.Field("characters", &SquadCharacterPackResult::characters)
            .Field("skillPoints", &SquadCharacterPackResult::skillPoints);
    }
};

struct PurchaseMysteryBoxData {
    std::vector<std::shared_ptr<CharacterItem>> inventory;  // the items won
    std::string arena;                                      // the arena won; empty for none

    static void DescribeJson(auto& t) {
        t.Field("inventory", &PurchaseMysteryBoxData::inventory)
            .Field("arena", &PurchaseMysteryBoxData::arena);
    }
};

struct ArenaStatusResult {
    std::string arena;  // arena id
    // Starts false, so a result that was never filled in reads as unlocked.
    bool isLocked = false;

    static void DescribeJson(auto& t) {
        t.Field("arena", &ArenaStatusResult::arena).Field("isLocked", &ArenaStatusResult::isLocked);
    }
};

}  // namespace TARN
