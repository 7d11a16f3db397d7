/*
 * Fetches the backend's bundle list and turns it into the remote manifest, and maps a bundle id to
 * its path through BundlesManager. The fetch is a routine that waits for the client's callback; an
 * early exit accepts no manifest.
 */
#include "data/livecontent/BundleDownloader.h"

#include <memory>
#include <optional>

#include "data/backend/api/APIManager.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/livecontent/ContentIds.h"
#include "data/livecontent/PendingAnswer.h"

namespace TARN::LiveContent {

Engine::Routine BundleDownloader::GetRemoteManifest(RetryCallback) {
    API::APIManager* manager = API::APIManager::instance();
    if (!manager || !manager->gameAPI) co_return;

    const std::string tag = ToLowerAscii(QEL::AI::Training::Config::ConfigApp::Current()->apiEnvironment);
    // Shared between routine and callback, so the callback still has somewhere to write if the
    // routine is gone when the answer arrives.
    auto answer = std::make_shared<PendingAnswer<API::Transport::TARNWebResult<API::DownloadableContentList>>>();
    manager->gameAPI->ListAssetBundles(
        tag, BUNDLE_LIST_PLATFORM,
        [answer](const API::Transport::TARNWebResult<API::DownloadableContentList>& result) { answer->result = result; });
    co_await answer;

    const auto& result = *answer->result;
    // An empty list is handled like a failed request: AcceptRemoteManifest is not reached.
    if (result.HasError() || !result.data || result.data->empty()) co_return;
    TARNAssetManifest items;
    for (const auto& bundle : *result.data)
        if (bundle) items.push_back(TARNAssetManifestEntry::FromBundle(*bundle));
    AcceptRemoteManifest(items);
}

std::string BundleDownloader::FilePathFromID(const std::string& id) const {
    return Bundles::BundlesManager::DownloadedBundlePath(id);
}

}  // namespace TARN::LiveContent
