#pragma once
// One cosmetic item, worn by an VurAvur or free in the user's inventory.
#include <string>

#include "data/backend/api/models/CharacterItemSlotEnum.h"
#include "data/backend/api/models/RarityEnum.h"

namespace TARN {

struct CharacterItem {
    std::string id;           // the item's unique id
    std::string characterId;  // the VurAvur wearing it; empty (null on the wire) when free
    std::string type;         // the module it puts on, e.g. "Topper_36"
    RarityEnum tier = RarityEnum::common;
    CharacterItemSlotEnum slot = CharacterItemSlotEnum::TOPPER;
    std::string styleName;  // display style, e.g. "Headphones"

    // "Headwear", "Upper Body", "Lower Body" or "Kicks". A slot outside the
    // four is a programming error (the reader accepts only the four) and throws.
    std::string PrettySlotName() const;
    std::string ToString() const { return "CharacterItem type:" + type; }

    static void DescribeJson(auto& t) {
        t.Field("id", &CharacterItem::id)
            .Field("characterId", &CharacterItem::characterId)
            .Field("type", &CharacterItem::type)
            .Field("tier", &CharacterItem::tier)
            .Field("slot", &CharacterItem::slot)
            .Field("styleName", &CharacterItem::styleName);
    }
};

}  // namespace TARN
