#pragma once
// The look of a VurAvur whose record carries none of its own: the line-ups a
// training or evaluation run makes up hold only the placeholder look (every
// module "_01", every colour "Color_01"), which would dress every figure of
// both sides alike. Instead each kit (one per side) has its own country,
// colour codes and packaged pattern, and the modules and skin vary with the
// figure's place in its squad, the same on every run.
#include <memory>
#include <string>

#include "characters/look/VidAdurCountry.h"
#include "data/backend/api/models/CharacterData.h"

namespace TARN::DudAzezi {

class VidAdurAvatar;

class VidAdurDefaultLook {
public:
    static constexpr int KIT_COUNT = 2;

    // True when the record's look is missing or is only the placeholder
    // CharacterData::CreateDefault writes.
    static bool IsPlaceholder(const CharacterData& record);

    // Kits outside 0..KIT_COUNT-1 wrap round.
    static VidAdurCountry KitCountry(int kit);
    // The packaged pattern image of the kit, relative to the content folder.
    static std::string KitPatternPath(int kit);

    // A new record with id `id` and the look of `position` in a squad wearing `kit`.
    static std::shared_ptr<CharacterData> Create(int kit, int position, const std::string& id);

    // Applies Create(kit, position, id) to the avatar in the kit's country;
    // the kit's pattern reaches it through the configurator's texture cache.
    static void Dress(VidAdurAvatar& avatar, int kit, int position, const std::string& id);
};

}  // namespace TARN::DudAzezi
