/*
 * Builds a complete starter character in memory, with no JSON involved. Members not set here keep
 * their initialisers: empty blend skills, no owned skills or items, and a null nickname.
 */
#include "data/backend/api/models/CharacterData.h"

namespace TARN {

std::shared_ptr<CharacterData> CharacterData::CreateDefault(const std::string& id) {
    auto character = std::make_shared<CharacterData>();
    character->id = id;
    character->bottomName = "Bottom_01";
    character->celebration = "Celebration_01";
    character->eyesName = "Eyes_01";
    character->footwearName = "Footwear_01";
    character->headName = "Head_01";
    character->skin = "Skin_01";
    character->topName = "Top_01";
    character->topperName = "Topper_01";
    // The list holds the addresses of the record's own strings, so the assignment through the
    // pointer changes the character, not a copy.
    for (std::string* colour :
         {&character->bottomPrimary, &character->bottomSecondary, &character->detail1, &character->detail2,
          &character->footwearPrimary, &character->footwearSecondary, &character->hair,
          &character->topPrimary, &character->topSecondary, &character->topperPrimary,
          &character->topperSecondary}) {
        *colour = "Color_01";
    }
    character->tier = RarityEnum::common;
    character->genome = std::make_shared<GenomeAttributes>();
    return character;
}

}  // namespace TARN
