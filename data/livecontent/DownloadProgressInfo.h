#pragma once
// The progress of one download run, for the loading screens' bars. The
// downloader writes the four byte counts and raises onProgress after every
// change; listeners read the ratios.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace TARN::LiveContent {

class DownloadProgressInfo {
public:
    using Handler = std::function<void(const void* sender, const DownloadProgressInfo& info)>;
    using HandlerId = std::uint64_t;

    // Bytes. After a run with nothing to download all four are 1, so both
    // ratios read 1.
    float allFilesUpdatedSize = 0.0f;
    float allFilesTotalSize = 0.0f;
    float currentFileUpdatedSize = 0.0f;
    float currentFileTotalSize = 0.0f;

    // 0 while the total is 0 (nothing known yet), never NaN.
    float allFilesProgressRatio() const;
    float currentFilesProgressRatio() const;

    // The progress event. Raising it with no listener does nothing; a
    // listener may subscribe or unsubscribe from inside its call.
    HandlerId SubscribeProgress(Handler handler);
    void UnsubscribeProgress(HandlerId id);

    // Raises onProgress with `sender` (the downloader) and this record.
    void DispatchChange(const void* sender = nullptr) const;

private:
    std::vector<std::pair<HandlerId, Handler>> _onProgress;
    HandlerId _nextId = 1;
};

}  // namespace TARN::LiveContent
