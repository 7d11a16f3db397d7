/*
 * Turns an item's slot into the label shown to players, and throws on a value that has no label.
 */
#include "data/backend/api/models/CharacterItem.h"

#include <stdexcept>

namespace TARN {

std::string CharacterItem::PrettySlotName() const {
    switch (slot) {
        case CharacterItemSlotEnum::TOPPER:
            return "Headwear";
        case CharacterItemSlotEnum::TOP:
            return "Upper Body";
        case CharacterItemSlotEnum::BOTTOM:
            return "Lower Body";
        case CharacterItemSlotEnum::FOOTWEAR:
            return "Kicks";
    }
    // Reached when no case matched, for instance after a cast from another integer; the message
    // carries the raw number.
    throw std::logic_error("CharacterItem.PrettySlotName: no name for slot " +
                           std::to_string(static_cast<int>(slot)));
}

}  // namespace TARN
