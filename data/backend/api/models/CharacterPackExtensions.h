#pragma once
// Look helpers for tools and tests.
#include "data/backend/api/models/CharacterData.h"

namespace TARN {

struct CharacterPackExtensions {
    // Sets eleven look fields, each from its own random number 1 to 5:
    // modules "Bottom_0n", "Head_0n", "Top_0n", "Topper_0n", hair "Hair_0n",
    // and the six top, topper and bottom colours "Color_0n".
    static void Randomize(CharacterData& characterData);
};

}  // namespace TARN
