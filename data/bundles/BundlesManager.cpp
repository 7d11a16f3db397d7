/*
 * Opens bundle files on demand, caches them by requested name and turns their JSON entries into
 * objects cached beside the bundle. Requests go through Open, and LoadObject adds parsed objects
 * to the entry it returns. A bundle that cannot be opened throws, while an asset that cannot be
 * found or parsed is logged and gives null. The general bundle has a second, shared handle next to
 * its cache entry, so unloading has to consider both. Close empties an entry but leaves removing
 * it from the cache to its caller.
 */
#include "data/bundles/BundlesManager.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/util/FileUtil.h"
#include "data/bundles/BundleResourceProvider.h"
#include "data/environment/ConfigApp.h"
#include "data/livecontent/ContentIds.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"

namespace TARN::Bundles {
namespace fs = std::filesystem;
using LiveContent::IsSafeContentId;
using LiveContent::ToLowerAscii;
using QEL::Core::Util::FileUtil;

namespace {

bool IsJsonEntry(const Engine::Bundles::BundleAsset& asset) {
    const std::string_view path = asset.path;
    return path.size() > 5 && path.substr(path.size() - 5) == ".json";
}

// "<folder>/<name in lower case>.assetBundle", or none for a name that is
// not a plain file name.
std::optional<fs::path> BundleFileIn(const std::string& folder, const std::string& name) {
    if (!IsSafeContentId(name)) return std::nullopt;
    // "Tarn_General" becomes "tarn_general.assetBundle", so the case a caller uses matters for the
    // cache key but not for the file.
    return FileUtil::SafeJoin(folder, ToLowerAscii(name) + BundlesManager::BUNDLE_EXTENSION);
}

}  // namespace

// Built on first use, so it does not depend on the order in which statics are initialised. A
// std::map keeps references to its entries valid when others are inserted, which users of Open's
// result rely on.
std::map<std::string, BundlesManager::LoadedBundle>& BundlesManager::s_loadedAssetBundles() {
    static std::map<std::string, LoadedBundle> bundles;
    return bundles;
}

// ----- folders -----

std::string BundlesManager::GetLocalBundlesFolder() {
    const std::string& platform = QEL::AI::Training::Config::ConfigApp::Current()->targetPlatform;
    // The comparison is exact; any other platform text gets the writable folder, and Open then
    // builds the same path twice.
    if (platform == "docker" || platform == "linux")
        return FileUtil::Combine({Engine::FileSystem::ContentDir().string(), BUNDLES_FOLDER});
    return GetDownloadedBundlesFolder();
}

std::string BundlesManager::GetDownloadedBundlesFolder() {
    return FileUtil::Combine({Engine::FileSystem::DataDir().string(), BUNDLES_FOLDER});
}

std::string BundlesManager::DownloadedBundlePath(const std::string& bundleId) {
    const auto path = BundleFileIn(GetDownloadedBundlesFolder(), bundleId);
    return path ? path->string() : std::string();
}

// ----- bundles -----

BundlesManager::LoadedBundle& BundlesManager::Open(const std::string& name) {
    auto& cache = s_loadedAssetBundles();
    if (auto it = cache.find(name); it != cache.end()) return it->second;

    const std::string localFolder = GetLocalBundlesFolder();
    const auto local = BundleFileIn(localFolder, name);
    if (!local) throw std::runtime_error(localFolder + "/" + name + ": not a valid bundle name");
    fs::path path = *local;
    // Only existence decides: a downloaded file that is present but broken makes the load fail
    // instead of falling back to the packaged one.
    if (const auto downloaded = BundleFileIn(GetDownloadedBundlesFolder(), name);
        downloaded && FileUtil::FileExists(downloaded->string()))
        path = *downloaded;

    auto load = Engine::Bundles::AssetBundle::LoadFromFile(path);
    if (!load) {
        // The loader's error already reads "<path>: <cause>".
        throw std::runtime_error(load.error.empty() ? path.string() + ": cannot open the bundle" : load.error);
    }
    // The entry is made only after a successful load, so a failure leaves nothing behind:
    // GetBundleWithName can dereference what Open returns, and the next request tries the file
    // again.
    LoadedBundle& entry = cache[name];
    entry.bundle = std::shared_ptr<Engine::Bundles::AssetBundle>(std::move(load.bundle));
    return entry;
}

Engine::Bundles::AssetBundle& BundlesManager::GetBundleWithName(const std::string& name) { return *Open(name).bundle; }

bool BundlesManager::IsBundleLoaded(const std::string& bundleName) {
    return s_loadedAssetBundles().count(bundleName) != 0;
}

std::vector<std::string> BundlesManager::LoadedBundleNames() {
    std::vector<std::string> names;
    for (const auto& [name, loaded] : s_loadedAssetBundles()) names.push_back(name);
    return names;
}

// ----- assets -----

Engine::Object* BundlesManager::LoadObject(LoadedBundle& loaded, const std::string& bundleName,
                                           const std::string& assetName) {
    const std::string key = ToLowerAscii(assetName);
    // An entry whose reference has become empty counts as not loaded; the asset is then parsed
    // again and the entry overwritten.
    if (auto it = loaded.objects.find(key); it != loaded.objects.end() && it->second) return it->second.Get();

    const Engine::Bundles::BundleAsset* asset = loaded.bundle->Manifest().Find(key);
    if (!asset || !IsJsonEntry(*asset)) {
        Engine::Log::Error("Bundle " + bundleName + " has no template or data asset " + LiveContent::QuoteForLog(key));
        return nullptr;
    }
    const auto text = loaded.bundle->LoadAssetText(key);
    if (!text) return nullptr;  // the bundle logged why
    const std::string resourcePath = RESOURCE_PREFIX + bundleName + "/" + key;
    try {
        Engine::Object* object = Engine::Resources::FromJson(Engine::Json::parse(*text), resourcePath);
        // Null results are not stored, so a later request tries again.
        if (object) loaded.objects[key] = object;
        return object;
    } catch (const std::exception& e) {
        Engine::Log::Error("Cannot load " + resourcePath + ": " + e.what());
        return nullptr;
    }
}

Engine::Object* BundlesManager::GetAssetFromBundle(const std::string& assetName, const std::string& bundleName,
                                                   bool unloadUnused) {
    LoadedBundle& loaded = Open(bundleName);
    Engine::Object* object = LoadObject(loaded, bundleName, assetName);
    if (unloadUnused) {
        // The object is fetched before the bundle closes, and false keeps its tree alive. `loaded`
        // refers into the cache and must not be used after the erase.
        Close(loaded, false);
        s_loadedAssetBundles().erase(bundleName);
    }
    return object;
}

Engine::Object* BundlesManager::GetFirstAssetFromBundle(const std::string& bundleName, bool unloadUnused) {
    // This already opens the bundle, so the call below finds it in the cache. The names are a
    // local copy and outlast a close.
    const auto names = GetBundleWithName(bundleName).AssetNames();
    if (names.empty()) {
        Engine::Log::Error("Bundle " + bundleName + " lists no assets");
        return nullptr;
    }
    return GetAssetFromBundle(names.front(), bundleName, unloadUnused);
}

void BundlesManager::PreloadGeneralBundles() {
    // The handle can outlive its cache entry when the bundle was closed through
    // GetAssetFromBundle, so being set is not enough; it must also be open.
    if (s_bundleGeneral && s_bundleGeneral->IsLoaded()) return;
    LoadedBundle& loaded = Open(GENERAL_BUNDLE);
    s_bundleGeneral = loaded.bundle;
    for (const auto& asset : loaded.bundle->Manifest().assets)
        if (IsJsonEntry(asset)) LoadObject(loaded, GENERAL_BUNDLE, asset.name);
}

std::string BundlesManager::ArenaBundleFromID(const std::string& arenaId) { return ARENA_BUNDLE_PREFIX + arenaId; }

Engine::GameObject* BundlesManager::GetArenaSkinInstance(const std::string& arenaId) {
    PreloadGeneralBundles();
    const auto* skin = GetSingleAssetFromBundle<Engine::GameObject>(ArenaBundleFromID(arenaId), false);
    return skin ? Engine::Instantiate(skin) : nullptr;
}

// ----- unloading -----

void BundlesManager::Close(LoadedBundle& loaded, bool destroyObjects) {
    if (loaded.bundle) loaded.bundle->Unload();
    if (destroyObjects) {
        // Data assets belong to Resources and live on; object trees go now.
        for (auto& [name, object] : loaded.objects)
            if (auto* tree = dynamic_cast<Engine::GameObject*>(object.Get())) Engine::DestroyImmediate(tree);
    }
    loaded.objects.clear();
}

void BundlesManager::UnloadArena(const std::string& bundleName) {
    auto& cache = s_loadedAssetBundles();
    auto it = cache.find(bundleName);
    if (it == cache.end()) return;
    // Pointers are compared, so this also covers the general bundle: dropping the handle makes the
    // next PreloadGeneralBundles open and load it anew.
    if (s_bundleGeneral == it->second.bundle) s_bundleGeneral.reset();
    Close(it->second, true);
    cache.erase(it);
}

void BundlesManager::UnloadAll() {
    // Leaving closed bundles in the cache would hand them out again as if
    // open; emptying it lets the next request open the files afresh.
    for (auto& [name, loaded] : s_loadedAssetBundles()) Close(loaded, true);
    s_loadedAssetBundles().clear();
    if (s_bundleGeneral) s_bundleGeneral->Unload();
    s_bundleGeneral.reset();
}

void BundlesManager::DebugLoadedBundles() {
    std::string text = "Loaded bundles: \n";
    const auto names = LoadedBundleNames();
    // The break goes before each name but the first, so a and b end up on two lines with no
    // trailing break.
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "\n" : "") + names[i];
    Engine::Log::Info(text);
}

void BundlesManager::RegisterResourceProvider() {
    // The flag makes repeated calls do nothing; without it each would add another provider.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::Resources::AddProvider(std::make_shared<BundleResourceProvider>());
}

}  // namespace TARN::Bundles
