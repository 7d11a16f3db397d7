/*
 * Builds a repeatable look from a kit number and a squad position, and recognises records that
 * still need one. Dress is the full path: it makes the record, puts the kit's pattern in the
 * configurator's cache under the record's id, then has the avatar apply the record in the kit's
 * country. Kit numbers are wrapped wherever they index the kit table, and nothing random is used,
 * so equal inputs give equal looks. Pattern images are shared by all figures of a kit through a
 * map that lasts for the run.
 */
#include "characters/look/VidAdurDefaultLook.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "characters/look/VidAdurAvatar.h"
#include "characters/look/VidAdurConfigurator.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace TARN::DudAzezi {
namespace {

struct Kit {
    VidAdurCountry country;
    const char* pattern;
};
// Blue with white stripes, red with yellow dots: each side reads at a glance
// and matches its marker ring.
constexpr Kit kKits[VidAdurDefaultLook::KIT_COUNT] = {{VidAdurCountry::FRA, "Patterns/Pattern_01.png"},
                                                      {VidAdurCountry::DEN, "Patterns/Pattern_03.png"}};

// C++ keeps the sign of the dividend in %, so -1 % 2 is -1 and the added count turns it into 1.
// The count must be positive.
int Wrap(int value, int count) {
    const int m = value % count;
    return m < 0 ? m + count : m;
}

// Pads the number to two digits, the form the record's names use: ("Top", 7) gives "Top_07".
std::string Module(const char* type, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s_%02d", type, number);
    return text;
}

// The pattern images, read once per run (null when the file is missing).
std::shared_ptr<Engine::Texture> KitPattern(int kit) {
    static std::map<int, std::shared_ptr<Engine::Texture>> loaded;
    if (auto it = loaded.find(kit); it != loaded.end()) return it->second;
    const std::filesystem::path path =
        Engine::FileSystem::ContentDir() / VidAdurDefaultLook::KitPatternPath(kit);
    std::shared_ptr<Engine::Texture> texture;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec))
        texture = Engine::Texture2D::FromFile(path.string());
    else
        Engine::Log::Warning("The kit pattern " + path.string() + " is missing; the kit shows none");
    // A null result is stored too, so a missing file is looked up and warned about once, and
    // adding it later has no effect until the next run.
    loaded[kit] = texture;
    return texture;
}

}  // namespace

// One field that is neither empty nor equal to the default makes the look the record's own, and so
// does a pattern, even if every module and colour is still the default.
bool VidAdurDefaultLook::IsPlaceholder(const CharacterData& record) {
    static const std::shared_ptr<CharacterData> placeholder = CharacterData::CreateDefault("");
    const CharacterData& p = *placeholder;
    const auto same = [&](std::string CharacterData::*field) {
        return record.*field == p.*field || (record.*field).empty();
    };
    for (auto field :
         {&CharacterData::topperName, &CharacterData::headName, &CharacterData::eyesName,
          &CharacterData::topName, &CharacterData::bottomName, &CharacterData::footwearName,
          &CharacterData::skin, &CharacterData::hair, &CharacterData::detail1, &CharacterData::detail2,
          &CharacterData::topperPrimary, &CharacterData::topperSecondary, &CharacterData::footwearPrimary,
          &CharacterData::footwearSecondary, &CharacterData::bottomPrimary, &CharacterData::bottomSecondary,
          &CharacterData::topPrimary, &CharacterData::topSecondary})
        if (!same(field)) return false;
    return record.pattern.empty();
}

VidAdurCountry VidAdurDefaultLook::KitCountry(int kit) {
    return kKits[Wrap(kit, KIT_COUNT)].country;
}

std::string VidAdurDefaultLook::KitPatternPath(int kit) {
    return kKits[Wrap(kit, KIT_COUNT)].pattern;
}

std::shared_ptr<CharacterData> VidAdurDefaultLook::Create(int kit, int position, const std::string& id) {
    // Wrapped before the offsets below use it, so kit 2 gives the same modules as kit 0. A
    // negative position counts as 0.
    kit = Wrap(kit, KIT_COUNT);
    const int p = position < 0 ? 0 : position;
    auto look = CharacterData::CreateDefault(id);
    // Steps co-prime with the counts, so a squad's figures differ from each
    // other and from the other kit's.
    look->topperName = Module("Topper", Wrap(p * 7 + kit * 3, VidAdurConfigurator::TOPPER_COUNT) + 1);
    // The + 1 turns the zero-based remainder into module numbers that start at 01. Position 3 of
    // kit 1 gives 4 % 4 = 0, so "Head_01". With four heads, positions four apart share one.
    look->headName = Module("Head", Wrap(p + kit, VidAdurConfigurator::HEAD_COUNT) + 1);
    look->eyesName = Module("Eyes", Wrap(p * 2 + kit, VidAdurConfigurator::EYES_COUNT) + 1);
    look->topName = Module("Top", Wrap(p * 11 + kit * 5, VidAdurConfigurator::TOP_COUNT) + 1);
    look->bottomName = Module("Bottom", Wrap(p * 13 + kit * 7, VidAdurConfigurator::BOTTOM_COUNT) + 1);
    look->footwearName = Module("Footwear", Wrap(p * 17 + kit * 11, VidAdurConfigurator::FOOTWEAR_COUNT) + 1);
    look->skin = Module("Skin", Wrap(p * 2 + kit * 5, 9) + 1);
    // The country's codes: 01 primary, 02 secondary, 04 white, 05 black,
    // 06 dark primary.
    look->topPrimary = look->topperPrimary = "Color_01";
    look->topSecondary = look->topperSecondary = look->bottomSecondary = "Color_02";
    look->bottomPrimary = "Color_06";
    look->footwearPrimary = "Color_05";
    look->footwearSecondary = look->detail1 = "Color_04";
    look->detail2 = "Color_05";
    look->hair = p % 2 ? "Color_02" : "Color_05";
    return look;
}

void VidAdurDefaultLook::Dress(VidAdurAvatar& avatar, int kit, int position, const std::string& id) {
    auto look = Create(kit, position, id);
    // The pattern must be cached before ApplySkin, which gets it through that cache. An id that is
    // already cached keeps its earlier texture. Without a configurator or an image, the look is
    // still applied.
    if (VidAdurConfigurator* configurator = VidAdurConfigurator::Instance())
        if (auto pattern = KitPattern(Wrap(kit, KIT_COUNT))) configurator->CacheAITexture(id, pattern);
    avatar.ApplySkin(KitCountry(kit), std::move(look), false, false);
}

}  // namespace TARN::DudAzezi
