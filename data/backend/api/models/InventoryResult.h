#pragma once
// Item lists the backend answers with: the user's free items, and the state
// after an item was put on an VurAvur.
#include <memory>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/CharacterItem.h"

namespace TARN {

struct InventoryResult {
    std::vector<std::shared_ptr<CharacterItem>> inventory;

    static void DescribeJson(auto& t) { t.Field("inventory", &InventoryResult::inventory); }
};

struct UpdateCharacterItemResult {
    std::vector<std::shared_ptr<CharacterItem>> inventory;
    std::shared_ptr<CharacterData> character;  // the VurAvur after the change

    static void DescribeJson(auto& t) {
        t.Field("inventory", &UpdateCharacterItemResult::inventory)
            .Field("character", &UpdateCharacterItemResult::character);
    }
};

}  // namespace TARN
