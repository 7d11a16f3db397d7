#pragma once
// The manifest-driven engine of one download run. The backend lists the
// files it wants the app to hold (a remote manifest); the app keeps a local
// manifest of what it holds; a run downloads what is new or changed,
// deletes what the backend no longer lists and saves the remote manifest as
// the new local one. Subclasses say where the remote list comes from and
// where files go (SkillDownloader, BundleDownloader).
//
// What a run trusts:
// - A remote entry becomes a download only when its id is a plain file name,
//   its path an http(s) URL and its checksum a lower-case hex SHA-256. Other
//   entries are refused and logged; their cached files are left alone.
// - A file is written to a temporary file next to its target, checked for
//   size and SHA-256, and only then renamed over the target. A failed, cut or
//   corrupt download never replaces or truncates the file that was there.
// - A failed or empty remote list downloads nothing, deletes nothing and
//   leaves the local manifest as it was.
//
// A downloader serves one run and is then dropped. The routine BeginDownload
// returns uses the downloader, so the caller keeps it alive until the
// routine has ended (start it on a host, or co_await it). Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/livecontent/DownloadProgressInfo.h"
#include "data/livecontent/TARNAssetManifestEntry.h"
#include "engine/kernel/Routine.h"

namespace TARN::LiveContent {

class CoreDownloader {
public:
    using RetryCallback = std::function<void()>;  // may be empty
    using TargetIDs = std::optional<std::vector<std::string>>;  // none = every entry

    static constexpr int MAX_ATTEMPTS = 5;  // per file

    CoreDownloader() = default;
    virtual ~CoreDownloader() = default;
    CoreDownloader(const CoreDownloader&) = delete;
    CoreDownloader& operator=(const CoreDownloader&) = delete;

    DownloadProgressInfo progressInfo;
    // A transfer whose body has not grown for this long (real time) is
    // aborted and counts as a failed attempt.
    double stallTimeoutSeconds = 60.0;

    // One run. `targetIDs` limits what is downloaded (the saved manifest
    // still lists every remote entry); `retryCallback` is offered by the
    // error popup when a file finally fails.
    Engine::Routine BeginDownload(RetryCallback retryCallback = {}, TargetIDs targetIDs = std::nullopt);

    // Files of this run that still failed after their attempts; a caller
    // that cannot go on without them stops instead of using what is missing.
    int FailedFileCount() const { return _failedFiles; }

    // The manifests of this run (empty at construction).
    const TARNAssetManifest& LocalManifest() const { return s_localManifest; }
    const TARNAssetManifest& RemoteManifest() const { return s_remoteManifest; }

    // --- what a subclass supplies ---
    // File name of the local manifest in the writable data folder.
    virtual std::string ManifestName() const { return ""; }
    // Fetches the remote list and hands it to AcceptRemoteManifest. The base
    // ends at once, leaving the remote list as it is.
    virtual Engine::Routine GetRemoteManifest(RetryCallback retryCallback);
    // Absolute target path of the file of an id; "" when the id cannot be a
    // file name there. The base returns the id.
    virtual std::string FilePathFromID(const std::string& id) const;
    virtual std::string LocalFolder() const { return ""; }

protected:
    // Takes the converted items of a successful answer, in answer order.
    // Unsafe entries are refused (logged). When at least one entry is left it
    // replaces the remote list; otherwise the remote list stays as it was.
    void AcceptRemoteManifest(const TARNAssetManifest& items);
    // An item that could not even be converted (logged by the caller): its
    // id, when safe, keeps its cached file from being deleted.
    void RefuseRemoteItem(const std::string& id);

    TARNAssetManifest s_localManifest;
    TARNAssetManifest s_remoteManifest;

private:
    void LoadLocalManifest();
    Engine::Routine ProcessManifests(RetryCallback retryCallback, TargetIDs targetIDs);
    Engine::Routine DownloadFile(TARNAssetManifestEntry entry, std::string filePath, RetryCallback retryCallback);
    void DeleteOldFiles();
    void SaveLocalManifest();
    std::string LocalManifestPath() const;

    std::set<std::string> _refusedIds;  // remote ids refused in this run
    int _failedFiles = 0;
};

}  // namespace TARN::LiveContent
