#include "data/livecontent/DownloadProgressInfo.h"

#include <algorithm>

namespace TARN::LiveContent {

float DownloadProgressInfo::allFilesProgressRatio() const {
    return allFilesTotalSize > 0.0f ? allFilesUpdatedSize / allFilesTotalSize : 0.0f;
}

float DownloadProgressInfo::currentFilesProgressRatio() const {
    return currentFileTotalSize > 0.0f ? currentFileUpdatedSize / currentFileTotalSize : 0.0f;
}

DownloadProgressInfo::HandlerId DownloadProgressInfo::SubscribeProgress(Handler handler) {
    const HandlerId id = _nextId++;
    if (handler) _onProgress.emplace_back(id, std::move(handler));
    return id;
}

void DownloadProgressInfo::UnsubscribeProgress(HandlerId id) {
    std::erase_if(_onProgress, [id](const auto& entry) { return entry.first == id; });
}

void DownloadProgressInfo::DispatchChange(const void* sender) const {
    // A copy, so a listener that unsubscribes during the call is safe.
    const auto handlers = _onProgress;
    for (const auto& [id, handler] : handlers) handler(sender, *this);
}

}  // namespace TARN::LiveContent
