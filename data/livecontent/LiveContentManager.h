#pragma once
// A loader of asset bundles straight from a web address, kept beside the
// manifest-driven downloads for development. Nothing in the game starts it
// and its switch `loadBundles` is off, so in every build Initialize only
// logs that loading is disabled.
//
// With the switch on, LoadBundle fetches bundleURL + name into the writable
// data folder ("LiveBundles/<name>.assetBundle", written through a
// temporary file) and opens it; a bundle that does not open as a complete
// bundle is dropped. There is no checksum list behind this address, which
// is one more reason the switch stays off outside development.
//
// A single-instance service ("Singletons/LiveContentManager"). Main thread only.
#include <map>
#include <memory>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "data/livecontent/BundledAssetsCache.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/kernel/Routine.h"

namespace TARN::BundledAssets {

class LiveContentManager final : public QEL::Core::MonoSingleton<LiveContentManager> {
public:
    static inline bool loadBundles = false;  // nothing turns it on

    std::string bundleURL = "http://localhost/assetbundles/";
    std::map<std::string, std::shared_ptr<Engine::Bundles::AssetBundle>> bundlesByID;
    Engine::Ref<Engine::Object> lastLoadedAsset;

    // Loads the "popups" and then the "uiscreens" bundle.
    void Initialize();
    Engine::Routine LoadBundle(std::string name);

    // The catalogued asset from the open bundle of its bundleName, else from
    // the packaged data's file of that name; kept in lastLoadedAsset when it
    // is an object tree (else lastLoadedAsset is cleared).
    Engine::Object* GetAsset(const CachedBundledAsset& asset);

    static void DescribeFields(auto& t) { t.Field("bundleURL", &LiveContentManager::bundleURL); }

    ~LiveContentManager() override;
};

}  // namespace TARN::BundledAssets
