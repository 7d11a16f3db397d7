#pragma once
// Downloads asset bundles: the remote list is the backend's bundle list for
// this build's environment, the files go to the writable bundles folder as
// "<id in lower case>.assetBundle", where BundlesManager opens them.
#include "data/livecontent/CoreDownloader.h"

namespace TARN::LiveContent {

class BundleDownloader final : public CoreDownloader {
public:
    static constexpr const char* MANIFEST_NAME = "bundlesManifest.json";
    static constexpr const char* BUNDLES_FOLDER = "Bundles";
    // The backend keeps one bundle list per platform; ours are the zip
    // bundles it files under this name.
    static constexpr const char* BUNDLE_LIST_PLATFORM = "android";

    std::string ManifestName() const override { return MANIFEST_NAME; }
    // ListAssetBundles with the lower-cased environment of ConfigApp as tag.
    Engine::Routine GetRemoteManifest(RetryCallback retryCallback) override;
    std::string FilePathFromID(const std::string& id) const override;
    std::string LocalFolder() const override { return BUNDLES_FOLDER; }
};

}  // namespace TARN::LiveContent
