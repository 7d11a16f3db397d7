/*
 * Answers resource reads by splitting a path into bundle and asset name and asking BundlesManager
 * for the bundle, which a read may open and leave in its cache, while listing looks at cached
 * bundles only.
 */
#include "data/bundles/BundleResourceProvider.h"

#include <exception>

#include "data/bundles/BundlesManager.h"
#include "engine/base/Log.h"

namespace TARN::Bundles {

std::optional<std::string> BundleResourceProvider::ReadText(std::string_view path) {
    const std::string_view prefix = BundlesManager::RESOURCE_PREFIX;
    if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view rest = path.substr(prefix.size());
    const std::size_t slash = rest.find('/');
    // The first slash splits, so an asset name may hold further slashes; "Bundles/rig" and
    // "Bundles/rig/" lack a part and give none.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size()) return std::nullopt;
    const std::string bundleName(rest.substr(0, slash));
    const std::string assetName(rest.substr(slash + 1));
    try {
        auto& bundle = BundlesManager::GetBundleWithName(bundleName);
        if (!bundle.Contains(assetName)) return std::nullopt;
        return bundle.LoadAssetText(assetName);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("Resources: ") + e.what());
        return std::nullopt;
    }
}

std::vector<std::string> BundleResourceProvider::ListPaths() {
    std::vector<std::string> paths;
    for (const auto& name : BundlesManager::LoadedBundleNames()) {
        const auto& bundle = BundlesManager::GetBundleWithName(name);
        for (const auto& asset : bundle.Manifest().assets) {
            const std::string_view entry = asset.path;
            // The suffix is tested on the stored path, but the listed path uses the asset's name,
            // the form ReadText looks up.
            if (entry.size() > 5 && entry.substr(entry.size() - 5) == ".json")
                paths.push_back(std::string(BundlesManager::RESOURCE_PREFIX) + name + "/" + asset.name);
        }
    }
    return paths;
}

}  // namespace TARN::Bundles
