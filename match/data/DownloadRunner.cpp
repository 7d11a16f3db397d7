/*
 * Runs a download as a coroutine on a single shared component. Instance() finds or creates that
 * component, and Awake() records it in s_instance and rejects a second one. DownloadAsset()
 * settles the file name and target first, then sends the request, waits for the transfer and
 * writes the file. Each way it ends makes one report, with either an error text or the saved path.
 */
#include "match/data/DownloadRunner.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/util/FileUtil.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/livecontent/ContentIds.h"
#include "engine/base/FileSystem.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/net/HttpClient.h"

namespace QEL::AI::Data {

DownloadRunner* DownloadRunner::Instance() {
    if (DownloadRunner* cached = s_instance.Get()) return cached;
    if (DownloadRunner* found = Engine::FindObjectOfType<DownloadRunner>()) {
        s_instance = found;
        return found;
    }
    Engine::GameObject* go = Engine::GameObject::Create("DownloadRunner");
    go->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    Engine::DontDestroyOnLoad(go);
    // The cache is not set here, because Awake() does that for a new runner.
    return go->AddComponent<DownloadRunner>();
}

void DownloadRunner::Awake() {
    // The runner may already be cached when its Awake() comes, if Instance() found it first, so
    // only a different one is an error. The throw comes before the assignment and leaves the first
    // runner cached.
    if (DownloadRunner* other = s_instance.Get(); other && other != this)
        throw std::logic_error("Multiple DownloadRunners exist!");
    s_instance = this;
}

std::string DownloadRunner::FileNameFromUrl(const std::string& url) {
    std::string_view path(url);
    path = path.substr(0, path.find_first_of("?#"));
    // The authority alone ("http://host") names no file.
    if (const std::size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        path.remove_prefix(scheme + 3);
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos) return {};
        path.remove_prefix(slash);
    }
    const std::size_t last = path.find_last_of("/\\");
    const std::string_view name = last == std::string_view::npos ? path : path.substr(last + 1);
    return TARN::LiveContent::IsSafeContentId(name) ? std::string(name) : std::string();
}

Engine::Routine DownloadRunner::DownloadAsset(std::string sourcePath, std::filesystem::path destinationFolder,
                                              Callback onDownloadComplete) {
    // The reference stays valid across the wait because the callback is a by-value parameter and
    // so lives in the coroutine's frame. A reference parameter could dangle once the caller has
    // returned.
    const auto report = [&onDownloadComplete](DownloadResult result) {
        if (onDownloadComplete) onDownloadComplete(result);
    };
    if (sourcePath.find_first_not_of(" \t\r\n") == std::string::npos) {
        report({false, "Cannot download asset - path not defined", ""});
        co_return;
    }
    const std::string fileName = FileNameFromUrl(sourcePath);
    // Settled before anything is sent, so a refused URL causes no request.
    const std::optional<std::filesystem::path> target =
        fileName.empty() ? std::nullopt : Core::Util::FileUtil::SafeJoin(destinationFolder, fileName);
    if (!target) {
        report({false,
                "Cannot download asset - " + TARN::LiveContent::QuoteForLog(sourcePath) +
                    " does not end in a plain file name",
                ""});
        co_return;
    }
    Engine::Net::HttpClient* client = TARN::API::Transport::HttpClientSystem::Client();
    if (!client) {
        report({false, "No HTTP client", ""});
        co_return;
    }

    const std::shared_ptr<Engine::Net::HttpTransfer> transfer =
        client->Send(Engine::Net::HttpRequest::Get(sourcePath));
    // The routine is suspended here until the transfer ends, and its local pointer keeps the
    // transfer alive meanwhile.
    co_await transfer;

    DownloadResult result;
    if (transfer->Result() == Engine::Net::TransferResult::Success) {
        std::error_code ec;
        // A folder that already exists is not an error, so ec is set only on a real failure.
        std::filesystem::create_directories(destinationFolder, ec);
        if (ec) {
            result = {false, "cannot create " + destinationFolder.string() + ": " + ec.message(), ""};
        } else if (const auto written = Engine::FileSystem::WriteFileAtomic(*target, transfer->Text());
                   !written) {
            result = {false, written.error, ""};
        } else {
            result = {true, "", target->string()};
        }
    } else {
        // The transfer's own error text comes first. Without one the status code stands in, as in
        // "HTTP 404".
        result = {
            false,
            !transfer->Error().empty() ? transfer->Error() : "HTTP " + std::to_string(transfer->StatusCode()),
            ""};
    }
    // Comes after the write, so on success the callback can open the saved file at once.
    report(result);
}

}  // namespace QEL::AI::Data
