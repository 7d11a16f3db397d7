#pragma once
// A designer-made catalogue of the assets inside bundles, keyed by a GUID
// so a reference survives renames: per bundle id, the records of its assets.
// Kept beside LiveContentManager for development; nothing in the game reads
// it. Loaded from the resource "Config/BundledAssetsCache".
#include <map>
#include <string>
#include <vector>

#include "engine/kernel/DataAsset.h"

namespace TARN::BundledAssets {

struct CachedBundledAsset {
    std::string bundleName;
    std::string assetPath;  // where the designer tools keep it
    std::string assetGUID;
    std::string assetName;  // the name inside the bundle

    static void DescribeFields(auto& t) {
        t.Field("bundleName", &CachedBundledAsset::bundleName)
            .Field("assetPath", &CachedBundledAsset::assetPath)
            .Field("assetGUID", &CachedBundledAsset::assetGUID)
            .Field("assetName", &CachedBundledAsset::assetName);
    }
};

class BundledAssetsCache : public Engine::DataAsset {
public:
    static constexpr const char* RESOURCE_PATH = "Config/BundledAssetsCache";

    std::map<std::string, std::vector<CachedBundledAsset>> bundles;  // bundle id -> its assets

    // The catalogue, loaded and indexed on first use; null when there is
    // none. Throws std::runtime_error when two records share a GUID.
    static BundledAssetsCache* Get();

    // Null when the GUID (or bundle id) is unknown.
    const CachedBundledAsset* GetBundledAssetWithGUID(const std::string& guid) const;
    std::vector<std::string> GetBundleNames() const;
    const std::vector<CachedBundledAsset>* GetAssetsForBundle(const std::string& bundleID) const;

    static void DescribeFields(auto& t) { t.Field("bundles", &BundledAssetsCache::bundles); }

private:
    void BuildIndex();

    std::map<std::string, const CachedBundledAsset*> _byGUID;
    bool _indexed = false;
};

// A reference to one catalogued asset by GUID.
struct BundledAssetReference {
    std::string parentBundle;  // copied from the catalogue by Validate
    std::string guid;
    bool isValid = false;      // the GUID is catalogued (set by Validate)

    // From the catalogue; "" when the GUID is unknown.
    std::string path() const;
    std::string name() const;
    void Validate();

    static void DescribeFields(auto& t) {
        t.Field("parentBundle", &BundledAssetReference::parentBundle)
            .Field("guid", &BundledAssetReference::guid)
            .Field("isValid", &BundledAssetReference::isValid);
    }
};

}  // namespace TARN::BundledAssets
