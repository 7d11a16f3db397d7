#pragma once
// Fetches one file over HTTP into a folder and reports a DownloadResult: a
// development tool (DownloadManager::DownloadToStreamingAssets) that nothing
// in the game calls. There is one runner per process, on a hidden object that
// survives scene loads; a second one is an error at its Awake.
//
// The saved file is named after the last element of the URL's path. That name
// comes from outside, so it is used only when it is a plain file name (see
// TARN::LiveContent::IsSafeContentId) that stays inside the destination
// folder; any other URL is reported as a failure and nothing is written.
//
// Main thread; the download advances once per frame.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Routine.h"
#include "match/data/DownloadResult.h"

namespace QEL::AI::Data {

class DownloadRunner : public Engine::Behaviour {
public:
    using Callback = std::function<void(const DownloadResult&)>;

    // The cached runner, else the one in the loaded scenes, else a new
    // hidden runner object that survives scene loads.
    static DownloadRunner* Instance();

    // The download routine: start it on this runner (StartCoroutine). A
    // blank sourcePath reports {false, "Cannot download asset - path not
    // defined", ""} at once.
    Engine::Routine DownloadAsset(std::string sourcePath, std::filesystem::path destinationFolder,
                                  Callback onDownloadComplete);

    // The saved file's name for a URL: its path's last element, query and
    // fragment removed; empty when that is not a plain file name.
    static std::string FileNameFromUrl(const std::string& url);

protected:
    // Throws std::logic_error "Multiple DownloadRunners exist!" when another
    // runner is alive.
    void Awake() override;

private:
    static inline Engine::Ref<DownloadRunner> s_instance;
};

}  // namespace QEL::AI::Data
