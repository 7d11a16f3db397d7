#include "data/livecontent/BundledAssetsCache.h"

#include <stdexcept>

#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::BundledAssets {

BundledAssetsCache* BundledAssetsCache::Get() {
    auto* cache = Engine::Resources::Load<BundledAssetsCache>(RESOURCE_PATH);
    if (cache && !cache->_indexed) cache->BuildIndex();
    return cache;
}

void BundledAssetsCache::BuildIndex() {
    _byGUID.clear();
    for (const auto& [bundle, assets] : bundles)
        for (const auto& asset : assets)
            if (!_byGUID.emplace(asset.assetGUID, &asset).second)
                throw std::runtime_error("BundledAssetsCache: the GUID " + asset.assetGUID + " is listed twice");
    _indexed = true;
}

const CachedBundledAsset* BundledAssetsCache::GetBundledAssetWithGUID(const std::string& guid) const {
    auto it = _byGUID.find(guid);
    return it == _byGUID.end() ? nullptr : it->second;
}

std::vector<std::string> BundledAssetsCache::GetBundleNames() const {
    std::vector<std::string> names;
    for (const auto& [bundle, assets] : bundles) names.push_back(bundle);
    return names;
}

const std::vector<CachedBundledAsset>* BundledAssetsCache::GetAssetsForBundle(const std::string& bundleID) const {
    auto it = bundles.find(bundleID);
    return it == bundles.end() ? nullptr : &it->second;
}

namespace {
const CachedBundledAsset* Lookup(const std::string& guid) {
    const BundledAssetsCache* cache = BundledAssetsCache::Get();
    return cache ? cache->GetBundledAssetWithGUID(guid) : nullptr;
}
}  // namespace

std::string BundledAssetReference::path() const {
    const auto* asset = Lookup(guid);
    return asset ? asset->assetPath : std::string();
}

std::string BundledAssetReference::name() const {
    const auto* asset = Lookup(guid);
    return asset ? asset->assetName : std::string();
}

void BundledAssetReference::Validate() {
    const auto* asset = Lookup(guid);
    isValid = asset != nullptr;
    if (asset) parentBundle = asset->bundleName;
}

}  // namespace TARN::BundledAssets

TARN_REGISTER_TYPE(TARN::BundledAssets::BundledAssetsCache, "BundledAssetsCache")
