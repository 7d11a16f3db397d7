#pragma once
// Identical items grouped for the outfit lists (not on the wire): one
// representative item, the copies already on the VurAvur being dressed and
// the free copies.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/CharacterItem.h"

namespace TARN {

struct CharacterItemStack {
    explicit CharacterItemStack(std::shared_ptr<CharacterItem> data) : data(std::move(data)) {}

    std::shared_ptr<CharacterItem> data;                         // the item that stands for the group
    std::vector<std::shared_ptr<CharacterItem>> usedItems;       // on the VurAvur being dressed
    std::vector<std::shared_ptr<CharacterItem>> availableItems;  // free

    // Those of `data`; empty / common / TOPPER without one.
    std::string type() const { return data ? data->type : std::string(); }
    CharacterItemSlotEnum slot() const { return data ? data->slot : CharacterItemSlotEnum::TOPPER; }
    RarityEnum tier() const { return data ? data->tier : RarityEnum::common; }

    std::size_t AvailableItemsCount() const { return availableItems.size(); }
    // The first free item, or null.
    std::shared_ptr<CharacterItem> GetFirstAvailableItem() const {
        return availableItems.empty() ? nullptr : availableItems.front();
    }
    void Clear() {
        usedItems.clear();
        availableItems.clear();
    }
    std::string ToString() const { return "CharacterItemStack type:" + type(); }
};

}  // namespace TARN
