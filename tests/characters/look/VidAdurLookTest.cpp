// The VurAvur look on the generated rigs: which modules show, the colours by
// country with fallbacks for codes the table lacks, the owner's country,
// merging, and the module names the configurator's tools walk through.
#include <algorithm>

#include "characters/look/LookTypes.h"
#include "characters/look/VidAdurConfigOptions.h"
#include "engine/kernel/World.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/characters/look/LookFixture.h"

namespace LookTests {
namespace {

using Settings = TARN::Settings::CharacterColorConfig;
using ModuleType = VidAdurConfigurator::ModuleType;

// Names the modules on show. Inactive children are fetched too and then filtered by the object's
// own flag and the renderer's. Sorting frees the comparisons from hierarchy order, so expected
// lists have to be alphabetical, with "Top_07" before "Topper_07" because '_' sorts before 'p'.
std::vector<std::string> ActiveModules(VidAdurAvatar* avatar) {
    std::vector<std::string> names;
    for (auto* r : avatar->GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
        if (r->GetGameObject()->ActiveSelf() && r->IsEnabled())
            names.push_back(r->GetGameObject()->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

class VidAdurLookTest : public LookScene {};

TEST_F(VidAdurLookTest, BuildShowsExactlyTheSixNamedModulesWithMeshesAndBones) {
    // Has to come before Build, which looks up the owner's country while it dresses the figure.
    SignIn("BRA", {"c1"});
    auto look = Look("c1", 7);
    // Look() numbers the topper, top, bottom and footwear alone. Head and eyes get numbers of
    // their own here, so a mix-up between module types would show.
    look->headName = "Head_03";
    look->eyesName = "Eyes_05";
    VidAdurAvatar* avatar = Build(look);
    ASSERT_NE(avatar, nullptr);
    Frames(1);
    // The root is the "Spawn" object made by Build(), and the figure hangs below it, named after
    // the record's id.
    EXPECT_EQ(avatar->GetTransform()->GetRoot()->GetChild(0)->GetGameObject()->GetName(), "VidAdur_c1");
    EXPECT_EQ(ActiveModules(avatar), (std::vector<std::string>{"Bottom_07", "Eyes_05", "Footwear_07",
                                                               "Head_03", "Top_07", "Topper_07"}));
    // Hidden modules are checked as well, since a later look can switch them on: each needs its
    // mesh, colour regions and a full set of 18 bones. The shared material is required just of the
    // enabled ones.
    for (auto* r : avatar->GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        ASSERT_NE(r->GetSharedMesh(), nullptr) << r->GetGameObject()->GetName();
        EXPECT_FALSE(r->GetSharedMesh()->GetColorRegions().empty());
        EXPECT_EQ(r->GetBones().size(), 18u);
        for (const auto& bone : r->GetBones()) EXPECT_TRUE(bone) << r->GetGameObject()->GetName();
        if (r->IsEnabled()) {
            EXPECT_EQ(r->GetSharedMaterial(), avatar->AvatarMaterial);
        }
    }
    // The owner is the local user: the Brazilian table's colours.
    EXPECT_EQ(avatar->AvatarMaterial->GetColor("_TopPrimary"),
              Settings::GetCountryColor(VidAdurCountry::BRA, "Color_01"));
    EXPECT_EQ(avatar->AvatarMaterial->GetColor("_Skin"), Settings::GetSkinColor("Skin_01"));
}

TEST_F(VidAdurLookTest, BuildWithoutSkinIsNamedVurAvurAndKeepsTheTemplateLook) {
    VidAdurAvatar* avatar = Build(nullptr);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->GetTransform()->GetRoot()->GetChild(0)->GetGameObject()->GetName(), "VurAvur");
    EXPECT_EQ(ActiveModules(avatar), (std::vector<std::string>{"Bottom_01", "Eyes_01", "Footwear_01",
                                                               "Head_01", "Top_01", "Topper_01"}));
    // The material is created when a look is applied, so a figure built without one has none. Code
    // that reads AvatarMaterial has to expect null here.
    EXPECT_EQ(avatar->AvatarMaterial, nullptr);
}

TEST_F(VidAdurLookTest, UnknownCodesFromTheServerFallBackWithAWarning) {
    struct Case {
        const char* what;
        std::string profileCountry, colour, skin;
        VidAdurCountry expectCountry;
        const char* expectColour;
        const char* expectSkin;
    };
    // Each code falls back separately. An unknown colour becomes Color_01 but stays in the JPN
    // table, an unknown skin becomes Skin_01 and leaves the colour alone, and an unknown country
    // becomes ARG while Color_02 is kept.
    const Case cases[] = {
        {"unknown colour code", "JPN", "Color_99", "Skin_03", VidAdurCountry::JPN, "Color_01", "Skin_03"},
        {"unknown skin code", "JPN", "Color_04", "Skin_77", VidAdurCountry::JPN, "Color_04", "Skin_01"},
        {"unknown country", "XYZ", "Color_02", "Skin_02", VidAdurCountry::ARG, "Color_02", "Skin_02"},
        {"empty codes", "", "", "", VidAdurCountry::ARG, "Color_01", "Skin_01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the local profile, so each case builds with its own country.
        SignIn(c.profileCountry, {"c1"});
        VidAdurAvatar* avatar = Build(Look("c1", 2, c.colour, c.skin));
        ASSERT_NE(avatar, nullptr);
        ASSERT_NE(avatar->AvatarMaterial, nullptr) << "the look must be applied, not abandoned";
        EXPECT_EQ(avatar->AvatarMaterial->GetColor("_Hair"),
                  Settings::GetCountryColor(c.expectCountry, c.expectColour));
        EXPECT_EQ(avatar->AvatarMaterial->GetColor("_Skin"), Settings::GetSkinColor(c.expectSkin));
        EXPECT_EQ(ActiveModules(avatar).size(), 6u);
        EXPECT_GE(CountLog(Engine::LogType::Warning, "Unknown"), 1u);
    }
}

TEST_F(VidAdurLookTest, OwnerCountryIsTheUsersForOwnCharactersAndTheOpponentsOtherwise) {
    SignIn("FRA", {"mine"});
    auto opponent = std::make_shared<TARN::UserProfileBaseResult>();
    opponent->country = "MEX";
    TARN::GlobalData::CurrentOpponentProfile = opponent;
    // "mine" is listed in the signed-in profile and takes FRA. "theirs" is not, so it takes MEX
    // from the opponent profile.
    VidAdurAvatar* mine = Build(Look("mine"));
    VidAdurAvatar* theirs = Build(Look("theirs"));
    EXPECT_EQ(mine->AvatarMaterial->GetColor("_TopPrimary"),
              Settings::GetCountryColor(VidAdurCountry::FRA, "Color_01"));
    EXPECT_EQ(theirs->AvatarMaterial->GetColor("_TopPrimary"),
              Settings::GetCountryColor(VidAdurCountry::MEX, "Color_01"));

    // Without an opponent the owner's look cannot be chosen: applying says
    // why, building still answers an (undressed) figure.
    TARN::GlobalData::CurrentOpponentProfile = nullptr;
    // A try block is used because the message is compared as well as the type. ADD_FAILURE records
    // the missing exception without throwing, so the handler below cannot hide it.
    try {
        theirs->ApplySkin(Look("theirs"), false, false);
        ADD_FAILURE() << "expected the opponent error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "Unable to get opponent profile country, likely because no opponent has yet been allocated.");
    }
    EXPECT_NE(Build(Look("nobody")), nullptr);
}

TEST_F(VidAdurLookTest, SecondApplyKeepsTheFirstMaterialCopyAndSwapsModules) {
    VidAdurAvatar* avatar = Build(nullptr);
    auto first = std::make_shared<Engine::Material>("Standard");
    // This overload is given the country, so the test needs neither a signed-in user nor an
    // opponent.
    avatar->ApplySkin(VidAdurCountry::GER, Look("a", 1), first, false, false);
    const auto copy = avatar->AvatarMaterial;
    ASSERT_NE(copy, nullptr);
    // The avatar works on a copy, so colouring it leaves the caller's material alone.
    EXPECT_NE(copy, first);
    // Passes a different shader on purpose: the copy still reports "Standard" afterwards, so the
    // second material was ignored. The colours do move from GER to ESP on that same copy, which
    // means a pointer to it stays good across looks.
    avatar->ApplySkin(VidAdurCountry::ESP, Look("a", 4), std::make_shared<Engine::Material>("Unlit"), false,
                      false);
    EXPECT_EQ(avatar->AvatarMaterial, copy);
    EXPECT_EQ(copy->GetShaderName(), "Standard");
    EXPECT_EQ(copy->GetColor("_Detail1"), Settings::GetCountryColor(VidAdurCountry::ESP, "Color_01"));
    EXPECT_TRUE(std::ranges::count(ActiveModules(avatar), std::string("Top_04")));
    EXPECT_FALSE(std::ranges::count(ActiveModules(avatar), std::string("Top_01")));
}

TEST_F(VidAdurLookTest, BakeMergesTheVisibleModulesExceptTheEyesAndFreezesTheLook) {
    VidAdurAvatar* avatar = Build(nullptr);
    avatar->ApplySkin(VidAdurCountry::POR, Look("b", 5), false, false);
    // The sum is taken before Bake, while the separate modules are still there to be counted. The
    // merged mesh must have exactly this many vertices, so merging drops and joins none.
    std::size_t expected = 0;
    for (Engine::GameObject* go : avatar->GetMeshesForBaking()) {
        EXPECT_EQ(go->GetName().find("Eyes"), std::string::npos);
        expected += go->GetComponent<Engine::SkinnedMeshRenderer>()->GetSharedMesh()->GetVertexCount();
    }
    ASSERT_GT(expected, 0u);
    avatar->Bake();
    Frames(1);
    ASSERT_TRUE(avatar->_bakedMesh);
    EXPECT_EQ(avatar->_bakedMesh->GetSharedMesh()->GetVertexCount(), expected);
    // The merged mesh uses one set of 18 bones, the same number as a single module, not a set for
    // each merged part.
    EXPECT_EQ(avatar->_bakedMesh->GetBones().size(), 18u);
    EXPECT_EQ(avatar->_bakedMesh->GetSharedMaterial(), avatar->AvatarMaterial);
    // Left after the merge: the merged mesh and the eyes.
    EXPECT_EQ(ActiveModules(avatar), (std::vector<std::string>{"BakedMesh", "Eyes_01"}));

    // Both messages below contain this name, so it is read from the object and not written out.
    const std::string name = avatar->GetGameObject()->GetName();
    try {
        // Once merged, the modules can no longer be swapped. A new look and a second Bake are
        // therefore both refused with an exception, each with its own message.
        avatar->ApplySkin(VidAdurCountry::POR, Look("b"), false, false);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), name + " -  Already Baked, cannot Apply Skin updates!");
    }
    try {
        avatar->Bake();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to bake " + name + ". Already Baked!");
    }
}

TEST_F(VidAdurLookTest, ModuleNamesWithAndWithoutUnlockLists) {
    // Without unlock lists the index counts from 0 and the names from 1, so 0 gives Head_01 and 29
    // gives Topper_30.
    EXPECT_EQ(configurator->GetModuleName(ModuleType::Head, 0), "Head_01");
    EXPECT_EQ(configurator->GetModuleName(ModuleType::Topper, 29), "Topper_30");
    EXPECT_EQ(configurator->GetModuleCount(ModuleType::Eyes), 5);

    // With lists the index becomes a position in the list. For heads [2, 3], index 1 gives Head_03
    // and the count is 2. Index 5 is past the end, so an error is logged and Head_01 returned,
    // although 1 is not in the list.
    configurator->configOptions = TARN::Character::DudAzezi::VidAdurConfigOptions::Create(
        R"({"unlockedHeads": [2, 3], "unlockedToppers": [7, 12], "unlockedTops": [1]})");
    EXPECT_EQ(configurator->GetModuleName(ModuleType::Head, 1), "Head_03");
    EXPECT_EQ(configurator->GetModuleName(ModuleType::Head, 5), "Head_01");
    EXPECT_EQ(CountLog(Engine::LogType::Error, "Couldn't find index:5 for type:Head. Returning Default"), 1u);
    EXPECT_EQ(configurator->GetModuleCount(ModuleType::Head), 2);
    // Topper_07 is looked up among the toppers, not the tops.
    EXPECT_EQ(configurator->GetUnlockedModuleIndex("Topper_07"), 0);
    // The reverse lookup gives -1 for a name that is not unlocked, here 7 with just top 1 in the
    // list, and also for a name of no known type. Topper_07 above gives 0, its position in [7,
    // 12].
    EXPECT_EQ(configurator->GetUnlockedModuleIndex("Top_07"), -1);
    EXPECT_EQ(configurator->GetUnlockedModuleIndex("Gloves_01"), -1);
    // The top level has to be an object with named lists. An array is refused with an exception,
    // not read as having no lists.
    EXPECT_THROW(TARN::Character::DudAzezi::VidAdurConfigOptions::Create("[1, 2]"), std::runtime_error);
}

TEST_F(VidAdurLookTest, PrevAndNextWalkTheModulesAndWrap) {
    SignIn("CAN", {"w"});
    VidAdurAvatar* avatar = Build(nullptr);
    avatar->ApplySkin(VidAdurCountry::CAN, Look("w", 30), false, false);
    // The index and name queries take no avatar and answer for this one, so it has to be set
    // before them. The Apply calls are handed their avatar.
    configurator->targetAvatar = avatar;
    // Top_30 is the last top; the toppers named "Topper_..." do not count as tops.
    EXPECT_EQ(configurator->GetActiveModuleIndex(ModuleType::Top), 29);
    // Index 29 is the last of 30, so the next one wraps to 0, which is Top_01. The query just
    // names the module; the avatar changes with ApplyNextModule.
    EXPECT_EQ(configurator->GetNextModuleName(ModuleType::Top), "Top_01");
    configurator->ApplyNextModule(ModuleType::Top, avatar);
    EXPECT_EQ(avatar->AppliedSkin->topName, "Top_01");
    EXPECT_EQ(configurator->GetActiveModuleIndex(ModuleType::Top), 0);
    // Wraps the other way: before index 0 comes 29, named Top_30.
    EXPECT_EQ(configurator->GetPrevModuleName(ModuleType::Top), "Top_30");
    // Steps another module type on the same avatar, back from the head that the record came with.
    configurator->ApplyPrevModule(ModuleType::Head, avatar);
    EXPECT_EQ(avatar->AppliedSkin->headName, "Head_04");
}

TEST_F(VidAdurLookTest, RandomLooksUseExistingModulesAndCodes) {
    // With a single address to choose from, the random pattern is known in advance.
    configurator->DebugAITextures = {"https://cdn.example/p1.png"};
    // One random look could be right by luck, so twenty are drawn.
    for (int i = 0; i < 20; ++i) {
        auto look = configurator->CreateRandomCharacterData();
        // The id is the number in the name, counted from 1, so valid tops run from 1 to 30 and not
        // from 0 to 29.
        const int top = VidAdurConfigurator::GetModuleID(look->topName);
        EXPECT_TRUE(top >= 1 && top <= 30) << look->topName;
        EXPECT_EQ(look->pattern, "https://cdn.example/p1.png");
        // Searching backwards from position 0 can match just at the start, so a result of 0 means
        // that the code begins with this prefix.
        EXPECT_EQ(look->skin.rfind("Skin_", 0), 0u);
        EXPECT_EQ(look->hair.rfind("Color_", 0), 0u);
    }
    EXPECT_EQ(CountLog(Engine::LogType::Warning, "Unknown"), 0u);
}

}  // namespace
}  // namespace LookTests
