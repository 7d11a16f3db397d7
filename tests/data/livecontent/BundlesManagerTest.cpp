// Opening, caching and unloading asset bundles, on real bundle files.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/bundles/BundlesManager.h"
#include "engine/bundles/AssetBundleWriter.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "tests/data/livecontent/LiveContentFixture.h"

namespace {
namespace fs = std::filesystem;
using TARN::Bundles::BundlesManager;

class Bundles : public LiveContentTests::LiveContentFixture {
protected:
    // Both folders are called "Bundles" and hold files of the same names; only the parent differs,
    // content for what ships and data for what was downloaded.
    fs::path Packaged() const { return ContentDir() / "Bundles"; }
    fs::path Downloaded() const { return DataDir() / "Bundles"; }

    // A bundle whose one template is an empty object tree named `objectName`.
    void WriteBundle(const fs::path& folder, const std::string& name, const std::string& objectName) {
        // The object name is pasted into the JSON without escaping, so it must not contain quotes
        // or backslashes. A failed ASSERT leaves only this helper, not the calling test.
        Engine::Bundles::AssetBundleWriter writer(name);
        ASSERT_TRUE(writer.AddText(name, "template", R"({"name":")" + objectName + R"(","components":[]})",
                                   "templates/" + name + ".json"));
        ASSERT_TRUE(writer.Write(folder / (name + ".assetBundle"))) << writer.Error();
    }
    std::string MainObjectName(const std::string& bundle) {
        // A missing object becomes "(none)", so a comparison fails with a readable text and not on
        // a null pointer. A bundle that cannot be opened still throws out of this helper.
        auto* tree = BundlesManager::GetSingleAssetFromBundle<Engine::GameObject>(bundle);
        return tree ? tree->GetName() : "(none)";
    }
};

// A downloaded bundle wins; the packaged folder is read only on builds that ship bundles.
TEST_F(Bundles, BundleFolderFollowsThePlatform) {
    struct Case {
        const char* platform;
        bool packaged;
        bool downloaded;
        const char* expected;  // null: opening fails
    };
    const Case cases[] = {
        {"linux", true, false, "Packaged"},
        {"linux", true, true, "Downloaded"},
        {"docker", true, false, "Packaged"},
        {"android", false, true, "Downloaded"},
        {"android", true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.packaged ? " packaged" : "") + (c.downloaded ? " downloaded" : ""));
        // Open bundles are cached by name and every case uses the same name, so without this a
        // case would be answered from the bundle of the case before it.
        BundlesManager::UnloadAll();
        fs::remove_all(Packaged());
        fs::remove_all(Downloaded());
        LoadAppSettings(c.platform, "prod", 1);
        // The bundle name is the same in both folders, so the object name inside it tells which
        // file was opened.
        if (c.packaged) WriteBundle(Packaged(), "tarn_general", "Packaged");
        if (c.downloaded) WriteBundle(Downloaded(), "tarn_general", "Downloaded");
        if (c.expected) {
            EXPECT_EQ(MainObjectName("tarn_general"), c.expected);
        } else {
            EXPECT_THROW(BundlesManager::GetBundleWithName("tarn_general"), std::runtime_error);
        }
    }
}

// Each name opens the file once; another spelling is another cache entry.
TEST_F(Bundles, BundlesAreCachedByTheNameAsked) {
    WriteBundle(Packaged(), "tarn_general", "General");
    auto& first = BundlesManager::GetBundleWithName("tarn_general");
    // The file is found although its name is written in small letters, but the cache key keeps the
    // spelling asked for. One file is therefore open as two separate bundles.
    auto& otherCase = BundlesManager::GetBundleWithName("TARN_General");
    EXPECT_NE(&first, &otherCase);
    EXPECT_EQ(BundlesManager::LoadedBundleNames(), (std::vector<std::string>{"TARN_General", "tarn_general"}));

    // With the file gone, both spellings can be answered only from bundles already open.
    fs::remove(Packaged() / "tarn_general.assetBundle");
    EXPECT_EQ(&BundlesManager::GetBundleWithName("tarn_general"), &first);
    EXPECT_EQ(MainObjectName("TARN_General"), "General");
}

TEST_F(Bundles, MissingOrUnsafeBundleThrowsWithItsPath) {
    // A missing file is reported with the full path that was tried. A name that would lead out of
    // the folder is refused as a name.
    const std::pair<const char*, std::string> cases[] = {
        {"no_such", (Packaged() / "no_such.assetBundle").string() + ": "},
        {"../escape", "not a valid bundle name"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        try {
            BundlesManager::GetBundleWithName(name);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
        // A failed open must leave no cache entry behind, or the next request would find a bundle
        // that never opened.
        EXPECT_FALSE(BundlesManager::IsBundleLoaded(name));
    }
}

TEST_F(Bundles, UnloadUnusedKeepsTheAssetAndReopensTheFileNextTime) {
    WriteBundle(Packaged(), "tarn_rig_prefab", "Rig v1");
    // The asset is found by its name in another case. The last argument closes the bundle straight
    // after loading, and the asset stays usable without it.
    Engine::Ref<Engine::Object> rig = BundlesManager::GetAssetFromBundle("TARN_RIG_PREFAB", "tarn_rig_prefab", true);
    ASSERT_TRUE(rig);
    EXPECT_FALSE(BundlesManager::IsBundleLoaded("tarn_rig_prefab"));

    // The file is replaced while the bundle is closed. The next request reads "Rig v2" from disk,
    // while the object loaded earlier remains "Rig v1".
    WriteBundle(Packaged(), "tarn_rig_prefab", "Rig v2");
    EXPECT_EQ(MainObjectName("tarn_rig_prefab"), "Rig v2");
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->GetName(), "Rig v1");
}

TEST_F(Bundles, ArenaSkinIsALiveCopyAndUnloadingDestroysTheTemplate) {
    // Asking for an arena skin also opens the general bundle, so that bundle has to exist as well.
    WriteBundle(Packaged(), "tarn_general", "General");
    WriteBundle(Packaged(), "arenaskin_01", "ArenaSkin_01");

    Engine::Ref<Engine::GameObject> skin = BundlesManager::GetArenaSkinInstance("01");
    ASSERT_TRUE(skin);
    EXPECT_TRUE(BundlesManager::IsBundleLoaded("tarn_general"));
    EXPECT_TRUE(BundlesManager::IsBundleLoaded(BundlesManager::ArenaBundleFromID("01")));
    // This is the template kept by the bundle, a different object from the copy handed out. The
    // Ref turns false when its object is destroyed, which is how the effect of unloading is seen
    // below.
    Engine::Ref<Engine::GameObject> stored = BundlesManager::GetSingleAssetFromBundle<Engine::GameObject>("arenaskin_01");
    ASSERT_TRUE(stored);
    EXPECT_NE(skin.Get(), stored.Get());

    BundlesManager::UnloadArena("arenaskin_01");
    EXPECT_FALSE(BundlesManager::IsBundleLoaded("arenaskin_01"));
    EXPECT_FALSE(stored);
    EXPECT_TRUE(skin);  // the copy belongs to the scene

    BundlesManager::UnloadAll();
    EXPECT_TRUE(BundlesManager::LoadedBundleNames().empty());
    EXPECT_EQ(MainObjectName("tarn_general"), "General");  // opens afresh
}

TEST_F(Bundles, TemplatesLoadThroughResources) {
    WriteBundle(Packaged(), "tarn_uirig_prefab", "TARN_UIRig_Prefab");
    // Registered before the first load, since this is what links paths of the form
    // Bundles/bundle/asset to the bundle manager.
    BundlesManager::RegisterResourceProvider();
    auto* rig = Engine::Resources::LoadTemplate("Bundles/tarn_uirig_prefab/tarn_uirig_prefab");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetName(), "TARN_UIRig_Prefab");
    // An asset missing from a bundle that does exist gives null, unlike a missing bundle file,
    // which throws when it is opened directly.
    EXPECT_EQ(Engine::Resources::LoadTemplate("Bundles/tarn_uirig_prefab/missing"), nullptr);
}

}  // namespace
