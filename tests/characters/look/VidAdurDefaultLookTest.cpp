// The default kits of line-ups without a look of their own: which records
// count as having none, that the two kits differ and repeat, and that a
// dressed avatar wears its kit's country and pattern.
#include <set>

#include "characters/look/VidAdurDefaultLook.h"
#include "engine/render/Material.h"
#include "tests/characters/look/LookFixture.h"

namespace LookTests {
namespace {

using Settings = TARN::Settings::CharacterColorConfig;
using TARN::DudAzezi::VidAdurDefaultLook;

// The check needs just a record, so no scene is built. A default record and a default-constructed
// one both count as having no look.
TEST(VidAdurDefaultLookTest, OnlyTheMissingOrPlaceholderLookCountsAsNone) {
    EXPECT_TRUE(VidAdurDefaultLook::IsPlaceholder(*CharacterData::CreateDefault("7")));
    EXPECT_TRUE(VidAdurDefaultLook::IsPlaceholder(CharacterData{}));
    struct Case {
        const char* what;
        void (*change)(CharacterData&);
    };
    // Each change touches a single field, and that one is enough to make the look the character's
    // own. The lambdas capture nothing, which lets them be stored as plain function pointers.
    const Case own[] = {
        {"a module", [](CharacterData& d) { d.topName = "Top_04"; }},
        {"a colour", [](CharacterData& d) { d.bottomSecondary = "Color_03"; }},
        {"the skin", [](CharacterData& d) { d.skin = "Skin_05"; }},
        {"a pattern", [](CharacterData& d) { d.pattern = "https://cdn.example/p.png"; }},
    };
    for (const Case& c : own) {
        // A fresh record per case keeps the changes from adding up.
        auto record = CharacterData::CreateDefault("7");
        c.change(*record);
        EXPECT_FALSE(VidAdurDefaultLook::IsPlaceholder(*record)) << c.what;
    }
}

TEST(VidAdurDefaultLookTest, KitsDifferBetweenSidesAndRepeatForAPlace) {
    EXPECT_NE(VidAdurDefaultLook::KitCountry(0), VidAdurDefaultLook::KitCountry(1));
    EXPECT_NE(VidAdurDefaultLook::KitPatternPath(0), VidAdurDefaultLook::KitPatternPath(1));
    std::set<std::string> tops;
    for (int kit = 0; kit < VidAdurDefaultLook::KIT_COUNT; ++kit)
        for (int place = 0; place < 4; ++place) {
            auto look = VidAdurDefaultLook::Create(kit, place, "p");
            EXPECT_EQ(look->id, "p");
            EXPECT_FALSE(VidAdurDefaultLook::IsPlaceholder(*look));
            // A second call with another id gives the same top, so the choice rests on kit and
            // place and not on the id.
            EXPECT_EQ(look->topName, VidAdurDefaultLook::Create(kit, place, "other")->topName);
            tops.insert(look->topName);
        }
    // Two kits of four places make 8, and a set stores equal names once, so a single shared top
    // would bring the size down to 7.
    EXPECT_EQ(tops.size(), 8u);  // every figure of both squads its own top
}

// GoogleTest wants one fixture class per suite, so the test that needs a scene has a suite name
// apart from the plain tests above.
class VidAdurDefaultLookScene : public LookScene {};

TEST_F(VidAdurDefaultLookScene, DressedAvatarWearsItsKitCountryAndPattern) {
    // No profiles at all: the kit needs no owner.
    VidAdurAvatar* home = Build(nullptr, VidAdurConfigurator::AvatarType::Basic);
    VidAdurAvatar* away = Build(nullptr, VidAdurConfigurator::AvatarType::Basic);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(away, nullptr);
    // Both figures take place 0, which leaves the kit number to account for the differences
    // checked below. The last argument is the id under which the pattern is cached.
    VidAdurDefaultLook::Dress(*home, 0, 0, "1");
    VidAdurDefaultLook::Dress(*away, 1, 0, "5");
    Frames(2);
    EXPECT_EQ(home->AvatarMaterial->GetColor("_TopPrimary"),
              Settings::GetCountryColor(VidAdurDefaultLook::KitCountry(0), "Color_01"));
    EXPECT_EQ(away->AvatarMaterial->GetColor("_TopPrimary"),
              Settings::GetCountryColor(VidAdurDefaultLook::KitCountry(1), "Color_01"));
    const auto homePattern = home->AvatarMaterial->GetTexture("_GAN");
    const auto awayPattern = away->AvatarMaterial->GetTexture("_GAN");
    ASSERT_NE(homePattern, nullptr);
    ASSERT_NE(awayPattern, nullptr);
    EXPECT_NE(homePattern, awayPattern);
    EXPECT_EQ(configurator->GetCachedAITexture("1"), homePattern);
    EXPECT_TRUE(webErrors.empty());
}

}  // namespace
}  // namespace LookTests
