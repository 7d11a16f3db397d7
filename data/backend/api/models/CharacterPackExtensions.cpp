/*
 * Gives an existing character a random look in place; eyes, footwear, details, skin, tier and
 * genome stay as they were.
 */
#include "data/backend/api/models/CharacterPackExtensions.h"

#include "engine/base/Random.h"

namespace TARN {

namespace {
// The upper bound is exclusive and the stem already ends in 0, so "Top_0" and a draw of 3 give
// "Top_03".
std::string Numbered(const char* stem) {
    return stem + std::to_string(Engine::Random::Range(1, 6));
}
}  // namespace

void CharacterPackExtensions::Randomize(CharacterData& c) {
    c.bottomName = Numbered("Bottom_0");
    c.bottomPrimary = Numbered("Color_0");
    c.bottomSecondary = Numbered("Color_0");
    c.topPrimary = Numbered("Color_0");
    c.topSecondary = Numbered("Color_0");
    c.topperPrimary = Numbered("Color_0");
    c.topperSecondary = Numbered("Color_0");
    c.hair = Numbered("Hair_0");
    c.headName = Numbered("Head_0");
    c.topName = Numbered("Top_0");
    c.topperName = Numbered("Topper_0");
}

}  // namespace TARN
