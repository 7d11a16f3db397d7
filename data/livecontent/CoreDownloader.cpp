#include "data/livecontent/CoreDownloader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/util/FileUtil.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalDataHooks.h"
#include "data/livecontent/ContentIds.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"
#include "engine/net/HttpClient.h"

namespace TARN::LiveContent {
namespace fs = std::filesystem;
using API::Transport::TARNWebResult;
using Engine::Net::TransferResult;

namespace {

const TARNAssetManifestEntry* FindById(const TARNAssetManifest& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}

std::string Join(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + items[i];
    return out;
}

// Why a finished download cannot be trusted; "" when it can.
std::string VerifyDownload(const fs::path& file, const TARNAssetManifestEntry& entry) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return "the downloaded file is missing";
    const auto bytes = fs::file_size(file, ec);
    if (ec || static_cast<std::int64_t>(bytes) != entry.size)
        return "size mismatch: got " + std::to_string(ec ? 0 : bytes) + " bytes, expected " +
               std::to_string(entry.size);
    const std::string checksum = TARNAssetManifestEntry::GetFileChecksum(file.string());
    if (!TARNAssetManifestEntry::SameChecksum(checksum, entry.checksum)) return "checksum mismatch: got " + checksum + ", expected " + entry.checksum;
    return {};
}

}  // namespace

Engine::Routine CoreDownloader::BeginDownload(RetryCallback retryCallback, TargetIDs targetIDs) {
    // A desktop build's loop never pauses when the window loses focus, so
    // there is no run-in-background switch to raise for the run.
    const auto config = QEL::AI::Training::Config::ConfigApp::Current();
    if (config->targetPlatform == "editor") co_return;

    LoadLocalManifest();
    co_await GetRemoteManifest(retryCallback);
    co_await ProcessManifests(retryCallback, std::move(targetIDs));

    // Without a remote list there is nothing to compare against: whatever is
    // cached stays, and so does the manifest that describes it.
    if (!s_remoteManifest.empty()) {
        DeleteOldFiles();
        SaveLocalManifest();
    }
}

Engine::Routine CoreDownloader::GetRemoteManifest(RetryCallback) { co_return; }

std::string CoreDownloader::FilePathFromID(const std::string& id) const { return id; }

void CoreDownloader::AcceptRemoteManifest(const TARNAssetManifest& items) {
    TARNAssetManifest accepted;
    for (const auto& item : items) {
        std::string reason = item.RefusalReason();
        if (reason.empty() && FilePathFromID(item.id).empty()) reason = "the id cannot be a file name here";
        if (!reason.empty()) {
            Engine::Log::Error("Refused manifest entry " + QuoteForLog(item.id) + " (" + QuoteForLog(item.path) +
                               "): " + reason);
            RefuseRemoteItem(item.id);
            continue;
        }
        accepted.push_back(item);
    }
    if (!accepted.empty()) s_remoteManifest = std::move(accepted);
}

void CoreDownloader::RefuseRemoteItem(const std::string& id) {
    if (IsSafeContentId(id)) _refusedIds.insert(id);
}

std::string CoreDownloader::LocalManifestPath() const {
    return (Engine::FileSystem::DataDir() / ManifestName()).string();
}

void CoreDownloader::LoadLocalManifest() {
    s_localManifest.clear();
    if (ManifestName().empty()) return;
    const std::string path = LocalManifestPath();
    if (!QEL::Core::Util::FileUtil::FileExists(path)) return;
    const auto read = Engine::FileSystem::ReadFile(path);
    std::string error = read.error;
    if (read.Ok()) {
        if (auto parsed = ManifestFromJson(*read.bytes, error)) {
            s_localManifest = std::move(*parsed);
            return;
        }
    }
    // Starting empty downloads every listed file again and rewrites the
    // manifest; files it no longer names are left on disk, never guessed at.
    Engine::Log::Warning("Ignoring unreadable local manifest " + path + ": " + error);
}

Engine::Routine CoreDownloader::ProcessManifests(RetryCallback retryCallback, TargetIDs targetIDs) {
    TARNAssetManifest work;
    for (const auto& entry : s_remoteManifest) {
        if (targetIDs && std::find(targetIDs->begin(), targetIDs->end(), entry.id) == targetIDs->end()) continue;
        work.push_back(entry);
    }
    if (targetIDs && work.empty())
        Engine::Log::Warning("Couldnt find items on manifest to match target ids. \n " + Join(*targetIDs, ","));

    TARNAssetManifest downloads;
    for (const auto& entry : work) {
        const TARNAssetManifestEntry* local = FindById(s_localManifest, entry.id);
        if (!local || TARNAssetManifestEntry::RequiresDownload(local, entry, FilePathFromID(local->id)))
            downloads.push_back(entry);
    }

    progressInfo.allFilesUpdatedSize = 0.0f;
    progressInfo.allFilesTotalSize = 0.0f;
    for (const auto& entry : downloads) progressInfo.allFilesTotalSize += static_cast<float>(entry.size);
    if (downloads.empty()) {
        progressInfo.allFilesUpdatedSize = progressInfo.allFilesTotalSize = 1.0f;
        progressInfo.currentFileUpdatedSize = progressInfo.currentFileTotalSize = 1.0f;
        progressInfo.DispatchChange(this);
        co_return;
    }
    for (const auto& entry : downloads) co_await DownloadFile(entry, FilePathFromID(entry.id), retryCallback);
}

Engine::Routine CoreDownloader::DownloadFile(TARNAssetManifestEntry entry, std::string filePath,
                                             RetryCallback retryCallback) {
    const fs::path target(filePath);
    // The client streams into "<temp>.part" and renames it to <temp> when the
    // transfer succeeds; <temp> becomes the target only once it verifies.
    const fs::path temp = target.string() + ".download";
    const float size = static_cast<float>(entry.size);
    TARNWebResult<> last;

    for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
        progressInfo.currentFileUpdatedSize = 0.0f;
        progressInfo.currentFileTotalSize = size;

        Engine::Net::HttpClient* client = API::Transport::HttpClientSystem::Client();
        if (!client) {
            last = TARNWebResult<>(entry.path, TransferResult::ConnectionError, 0, "GET", "", "No HTTP client");
            continue;
        }
        Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Get(entry.path);
        request.downloadPath = temp;
        // A body longer than the manifest says is cut off early rather than
        // filling the disk; it would fail the size check anyway.
        request.maxBytes = entry.size > 0 ? entry.size : 0;
        const auto transfer = client->Send(std::move(request));

        double lastChange = Engine::Time::realtimeSinceStartup();
        while (!transfer->IsDone()) {
            co_await Engine::WaitForNextFrame{};
            // Bytes rather than the client's ratio: a chunked answer has no
            // announced total, and its bytes still show that it is alive.
            const float received = std::min(static_cast<float>(transfer->BytesReceived()), size);
            const double now = Engine::Time::realtimeSinceStartup();
            if (received != progressInfo.currentFileUpdatedSize) {
                lastChange = now;
            } else if (now - lastChange > stallTimeoutSeconds) {
                transfer->Abort();
            }
            progressInfo.allFilesUpdatedSize += received - progressInfo.currentFileUpdatedSize;
            progressInfo.currentFileUpdatedSize = received;
            progressInfo.DispatchChange(this);
        }

        std::string failure;
        TransferResult kind = transfer->Result();
        if (kind != TransferResult::Success) {
            failure = !transfer->Error().empty() ? transfer->Error()
                                                 : "HTTP " + std::to_string(transfer->StatusCode());
        } else {
            failure = VerifyDownload(temp, entry);
            if (failure.empty()) {
                std::error_code ec;
                fs::rename(temp, target, ec);
                if (ec) failure = "cannot move the download into place: " + ec.message();
            }
            if (!failure.empty()) kind = TransferResult::DataProcessingError;
        }

        if (failure.empty()) {
            progressInfo.allFilesUpdatedSize += size - progressInfo.currentFileUpdatedSize;
            progressInfo.currentFileUpdatedSize = size;
            progressInfo.DispatchChange(this);
            co_return;
        }

        std::error_code ec;
        fs::remove(temp, ec);
        progressInfo.allFilesUpdatedSize -= progressInfo.currentFileUpdatedSize;
        progressInfo.currentFileUpdatedSize = 0.0f;
        progressInfo.DispatchChange(this);
        Engine::Log::Warning("Download attempt " + std::to_string(attempt) + " of " + filePath + " failed: " + failure);
        last = TARNWebResult<>(transfer->Url(), kind, transfer->StatusCode(), transfer->MethodName(), "", failure);
    }

    // The run goes on with the next file; the saved manifest still lists this
    // one, so the next run finds its file missing or wrong and tries again.
    ++_failedFiles;
    if (auto& showWebError = GlobalDataHooks::Get().showWebError) {
        showWebError(last, [] { Engine::Application::Quit(0); }, retryCallback);
    }
    Engine::Log::Error("Failed to download " + filePath + " from " + entry.path);
}

void CoreDownloader::DeleteOldFiles() {
    for (const auto& local : s_localManifest) {
        if (FindById(s_remoteManifest, local.id) || _refusedIds.count(local.id)) continue;
        const std::string path = FilePathFromID(local.id);
        if (path.empty()) {
            Engine::Log::Warning("Not deleting the file of local manifest entry " + QuoteForLog(local.id) +
                                 ": the id is not a plain file name");
            continue;
        }
        QEL::Core::Util::FileUtil::DeleteFile(path);
    }
}

void CoreDownloader::SaveLocalManifest() {
    TARNAssetManifest saved = s_remoteManifest;
    // A refused entry leaves its old file in place; the manifest keeps
    // describing it so a later run can still replace or delete it.
    for (const auto& local : s_localManifest)
        if (_refusedIds.count(local.id) && !FindById(saved, local.id)) saved.push_back(local);
    s_localManifest = saved;
    const auto written = Engine::FileSystem::WriteFileAtomic(LocalManifestPath(), ManifestToJson(s_localManifest));
    if (!written) Engine::Log::Error("Cannot save the local manifest " + LocalManifestPath() + ": " + written.error);
}

}  // namespace TARN::LiveContent
