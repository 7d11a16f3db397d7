#pragma once
// The one place that opens asset bundles: arena skins, the shared general
// assets and the two character rigs. Each bundle is opened at most once per
// run and kept by the name it was asked for (case as given) until it is
// unloaded; assets are handed out from the open bundles.
//
// Where bundle files are: "<name in lower case>.assetBundle" in
// - the writable data folder's "Bundles", where the bundle downloader puts
//   what the backend lists, and then
// - GetLocalBundlesFolder(): on a "linux" or "docker" build the packaged
//   data's "Bundles" (the build ships its bundles), elsewhere the writable
//   folder again.
// A downloaded bundle therefore wins over a shipped one of the same name,
// and the packaged folder is only ever read.
//
// Assets stored as ".json" entries are templates or data assets and come
// back as objects (a template is a dormant object tree: copy it with
// Instantiate). Other entries are raw bytes for their own loaders
// (GetBundleWithName(name).LoadAssetBytes).
//
// Templates are also reachable through Resources under
// "Bundles/<bundle name>/<asset name>" once RegisterResourceProvider ran.
//
// Main thread only; every load is synchronous.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/bundles/AssetBundle.h"

namespace Engine {
class GameObject;
}

namespace TARN::Bundles {

class BundlesManager {
public:
    static constexpr const char* BUNDLES_FOLDER = "Bundles";
    static constexpr const char* BUNDLE_EXTENSION = ".assetBundle";
    static constexpr const char* GENERAL_BUNDLE = "tarn_general";
    static constexpr const char* ARENA_BUNDLE_PREFIX = "arenaskin_";
    static constexpr const char* RESOURCE_PREFIX = "Bundles/";
    // Sub-paths of the development editor's local bundles; no desktop build
    // runs inside that editor, so nothing here reads them.
    static constexpr const char* BUNDLES_PATH_WINDOW = "-Bundleables/windows/";
    static constexpr const char* BUNDLES_PATH_LINUX = "-Bundleables/linux/";

    // --- folders ---
    // "linux"/"docker" (ConfigApp.targetPlatform): packaged data + "/Bundles";
    // otherwise the writable data folder's "Bundles".
    static std::string GetLocalBundlesFolder();
    // The writable data folder's "Bundles": where downloads go.
    static std::string GetDownloadedBundlesFolder();
    // Download target of a bundle id; "" when the id is not a plain file name.
    static std::string DownloadedBundlePath(const std::string& bundleId);

    // --- bundles ---
    // The cached bundle of that name, else the bundle file opened and
    // cached under `name`. Throws std::runtime_error "<path>: <cause>" when
    // the name is not a plain file name or the file is missing or broken.
    static Engine::Bundles::AssetBundle& GetBundleWithName(const std::string& name);
    static bool IsBundleLoaded(const std::string& bundleName);
    // The names in the cache, in name order.
    static std::vector<std::string> LoadedBundleNames();

    // --- assets ---
    // The template or data asset `assetName` (looked up in lower case) of the
    // bundle, loaded once per open bundle; null (logged) when the bundle has
    // no such JSON asset. With `unloadUnused` the bundle is closed and
    // dropped from the cache afterwards; what was loaded from it stays usable.
    static Engine::Object* GetAssetFromBundle(const std::string& assetName, const std::string& bundleName,
                                              bool unloadUnused = false);
    // The bundle's first listed asset as a T; null when it is not a T.
    template <typename T>
    static T* GetSingleAssetFromBundle(const std::string& bundleName, bool unloadUnused = false) {
        return dynamic_cast<T*>(GetFirstAssetFromBundle(bundleName, unloadUnused));
    }

    // Opens "tarn_general" once, keeps it and loads all its JSON assets, so
    // the bundles opened later find the shared assets they refer to.
    static void PreloadGeneralBundles();
    // "arenaskin_" + the id.
    static std::string ArenaBundleFromID(const std::string& arenaId);
    // Preloads the general bundle, then a live copy of the arena skin
    // bundle's single template (the bundle stays open); null when the bundle
    // holds no template.
    static Engine::GameObject* GetArenaSkinInstance(const std::string& arenaId);

    // Closes the bundle, destroys every object loaded from it and drops it
    // from the cache.
    static void UnloadArena(const std::string& bundleName);
    // UnloadArena for every open bundle, the general one included; the cache
    // is left empty so a later request opens the files afresh.
    static void UnloadAll();
    // Logs "Loaded bundles: \n" and the cached names, one a line.
    static void DebugLoadedBundles();

    // Makes bundle templates loadable through Resources (once per process).
    static void RegisterResourceProvider();

private:
    struct LoadedBundle {
        std::shared_ptr<Engine::Bundles::AssetBundle> bundle;
        std::map<std::string, Engine::Ref<Engine::Object>> objects;  // by lower-case asset name
    };

    static Engine::Object* GetFirstAssetFromBundle(const std::string& bundleName, bool unloadUnused);
    static LoadedBundle& Open(const std::string& name);
    static Engine::Object* LoadObject(LoadedBundle& loaded, const std::string& bundleName,
                                      const std::string& assetName);
    static void Close(LoadedBundle& loaded, bool destroyObjects);

    static std::map<std::string, LoadedBundle>& s_loadedAssetBundles();
    static inline std::shared_ptr<Engine::Bundles::AssetBundle> s_bundleGeneral;  // once preloaded
};

}  // namespace TARN::Bundles
