/*
 * Runs HTTP transfers on one curl multi handle, from a single thread and without locks. Send
 * checks a request, sets up an easy handle and files its Active record under the transfer's
 * address; Poll lets curl move data, which arrives through OnBody, and hands ended transfers to
 * Finish. Finish, Fail and Abort set a result and queue the transfer in `_completed`, and
 * RunCompletions later calls its callbacks, so they never run from inside curl or from Send.
 * Release is the step that takes a running transfer out of both curl and `_active`.
 */
#include "engine/net/HttpClientCore.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Engine::Net {
namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// curl_global_init is process-wide and must run before any other curl call;
// it is never undone because transfers may run until the process exits.
void InitCurlOnce() {
    static std::once_flag once;
    // If the lambda throws, the once_flag stays unset, so the next client to be constructed tries
    // the initialisation again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl could not be initialised");
        }
    });
}

bool IsTokenChar(unsigned char c) {
    // Refuses control characters, space, DEL and all bytes above 126, so a name such as "X Key" or
    // one with an accented letter is not accepted.
    if (c <= 32 || c >= 127) return false;
    return std::strchr("()<>@,;:\\\"/[]?={}", c) == nullptr;
}

// A header line is built from caller text, which may come from the network
// (a sign-in token from a deep link). A line break in it would let that text
// add headers of its own, so such a request is refused instead of sent.
bool IsValidHeader(const std::string& name, const std::string& value) {
    // Only the name must be non-empty. An empty value passes, which Send relies on when it checks
    // a content type that was left unset. Values may hold any byte except CR, LF and NUL; a NUL
    // would cut the line short, as it is handed to curl as a C string.
    if (name.empty()) return false;
    for (unsigned char c : name) {
        if (!IsTokenChar(c)) return false;
    }
    for (unsigned char c : value) {
        if (c == '\r' || c == '\n' || c == '\0') return false;
    }
    return true;
}

// Compares without regard to letter case, as HTTP header names do, so a caller's "content-type"
// counts as "Content-Type" and Send adds no second one.
bool HasHeader(const HttpRequest& request, std::string_view name) {
    for (const auto& header : request.headers) {
        const std::string& candidate = header.first;
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(candidate[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        }
        if (same) return true;
    }
    return false;
}

}  // namespace

// Everything curl needs while one transfer runs. Curl keeps raw pointers to this record and to its
// error buffer, so it lives behind a unique_ptr and must not move; a rehash of `_active` moves
// only the pointer.
struct HttpClientCore::Active {
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::FILE* file = nullptr;       // the ".part" file of a download, while open
    std::filesystem::path partPath;  // empty unless downloading to a file
    std::int64_t maxBytes = 0;
    bool bodyDecided = false;  // whether the first body bytes have been routed
    bool bodyToFile = false;   // success answers of downloads go to the file
    bool capExceeded = false;
    bool writeFailed = false;
    int writeErrno = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes before the header list because curl uses the list without copying it.
    // If the handle was added to the multi handle, Release must have removed it from there first.
    ~Active() {
        if (file) std::fclose(file);
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Called by curl from within curl_multi_perform, possibly many times per transfer. It only stores
// bytes and sets flags; Finish later reads the flags to turn curl's general write error into a
// precise one.
std::size_t HttpClientCore::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    HttpTransfer& transfer = *active.transfer;
    const std::size_t length = size * count;
    // Returning less than `length` makes curl end the transfer with a write error.
    if (active.maxBytes > 0 &&
        transfer._bytesReceived + static_cast<std::int64_t>(length) > active.maxBytes) {
        // The cap is inclusive: with maxBytes 100 and 90 bytes received, a chunk of 10 is kept,
        // while a chunk of 11 would make 101 and is refused whole. This check also covers answers
        // whose length was not announced.
        active.capExceeded = true;
        return 0;
    }
    // The status is known once body bytes arrive, so the route is chosen here and kept for the
    // rest of the body. A download answered with 404 goes to `_text`, and its ".part" file stays
    // empty until Finish deletes it.
    if (!active.bodyDecided) {
        long status = 0;
        curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &status);
        active.bodyToFile = active.file != nullptr && status < 400;
        active.bodyDecided = true;
    }
    if (active.bodyToFile) {
        if (std::fwrite(data, 1, length, active.file) != length) {
            active.writeFailed = true;
            // Saved at once, since later library calls may change errno before Finish builds the
            // message.
            active.writeErrno = errno;
            return 0;
        }
    } else {
        transfer._text.append(data, length);
    }
    transfer._bytesReceived += static_cast<std::int64_t>(length);
    // Stays at -1 while the server has announced no length, so it is asked for again with each
    // chunk until curl knows it.
    if (transfer._bytesTotal < 0) {
        curl_off_t total = -1;
        curl_easy_getinfo(active.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total >= 0) transfer._bytesTotal = total;
    }
    return length;
}

HttpClientCore::HttpClientCore() {
    InitCurlOnce();
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("libcurl could not create a multi handle");
}

// AbortAll comes first because each easy handle has to leave the multi handle before that is
// cleaned up.
HttpClientCore::~HttpClientCore() {
    AbortAll();
    curl_multi_cleanup(Multi(_multi));
}

// Returns a transfer in every case: a refused one is already done and queued by Fail. The core
// must be owned by a shared_ptr, or weak_from_this would give the transfer an empty reference and
// its Abort would do nothing.
std::shared_ptr<HttpTransfer> HttpClientCore::Send(HttpRequest request) {
    const bool hasBody = request.method != HttpMethod::Get;
    // A body set on a GET is dropped here, so RequestBody() reports what is really sent.
    std::string sent = hasBody && request.body ? *request.body : std::string();
    // HttpTransfer's constructor is private and open to this class as a friend, which make_shared
    // could not use.
    std::shared_ptr<HttpTransfer> transfer(
        new HttpTransfer(weak_from_this(), request.method, request.url, sent, request.downloadPath));
    transfer->_onComplete = std::move(request.onComplete);
    transfer->_onProgress = std::move(request.onProgress);

    if (request.url.empty()) {
        Fail(transfer, TransferResult::ConnectionError, "No URL given");
        return transfer;
    }
    for (const auto& [name, value] : request.headers) {
        if (!IsValidHeader(name, value)) {
            Fail(transfer, TransferResult::ConnectionError, "Invalid request header: " + name);
            return transfer;
        }
    }
    if (!IsValidHeader("Content-Type", request.contentType)) {
        Fail(transfer, TransferResult::ConnectionError, "Invalid content type");
        return transfer;
    }

    auto active = std::make_unique<Active>();
    active->transfer = transfer;
    active->maxBytes = request.maxBytes;
    active->easy = curl_easy_init();
    if (!active->easy) {
        Fail(transfer, TransferResult::ConnectionError, "libcurl could not create a transfer");
        return transfer;
    }
    CURL* easy = active->easy;

    if (!request.downloadPath.empty()) {
        // The error code only keeps this from throwing. If the folder could not be made, the fopen
        // below fails and reports it.
        std::error_code ec;
        if (request.downloadPath.has_parent_path()) {
            std::filesystem::create_directories(request.downloadPath.parent_path(), ec);
        }
        active->partPath = request.downloadPath;
        // Appends to the file name without a separator: "maps/a.bin" becomes "maps/a.bin.part".
        // Staying in the same folder keeps the final rename within one directory.
        active->partPath += ".part";
        active->file = std::fopen(active->partPath.c_str(), "wb");
        if (!active->file) {
            Fail(transfer, TransferResult::DataProcessingError,
                 "Cannot write " + active->partPath.string() + ": " + std::strerror(errno));
            return transfer;
        }
    }

    // Lets Poll get from a finished easy handle back to its Active record.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorBuffer);
    // Redirects are followed, but never to anything other than the web.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    if (request.maxBytes > 0) {
        // Ends the transfer early when the announced length is already above the cap; OnBody
        // counts the bytes that really arrive.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    }

    if (hasBody) {
        // COPYPOSTFIELDS takes the size set just before it, so bodies with
        // zero bytes inside are sent whole.
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Without an explicit size curl would measure the body with strlen and stop at its first
        // zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, sent.data());
        // Put is set up as a POST with only the method word replaced, so both send their body the
        // same way.
        if (request.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        // No "Expect: 100-continue" round trip before larger bodies.
        active->headers = curl_slist_append(active->headers, "Expect:");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    // A Content-Type among the caller's headers wins over `contentType`; the two branches below
    // apply only when there is none.
    const bool headerSetsType = HasHeader(request, "Content-Type");
    if (!request.contentType.empty() && !headerSetsType) {
        active->headers =
            curl_slist_append(active->headers, ("Content-Type: " + request.contentType).c_str());
    } else if (hasBody && !headerSetsType) {
        // Without this curl would label every body as a web form.
        active->headers = curl_slist_append(active->headers, "Content-Type:");
    }
    for (const auto& [name, value] : request.headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        active->headers = curl_slist_append(active->headers, line.c_str());
    }
    // Curl stores just the pointer, so the list is set once complete and stays in Active until the
    // easy handle is gone.
    if (active->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);

    if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK) {
        // Copied because the reset below destroys the record that holds it.
        const std::filesystem::path partPath = active->partPath;
        active.reset();  // closes the ".part" file
        if (!partPath.empty()) {
            std::error_code ec;
            std::filesystem::remove(partPath, ec);
        }
        Fail(transfer, TransferResult::ConnectionError, "libcurl refused the transfer");
        return transfer;
    }
    // From here `_active` owns the record, and the transfer's address is its key. The record's own
    // shared_ptr keeps that address valid even if the caller drops the handle.
    _active.emplace(transfer.get(), std::move(active));
    return transfer;
}

// The order matters: curl runs first, then progress for transfers still running, then completions.
// Completions run even with nothing active, since requests refused by Send wait there too.
std::size_t HttpClientCore::Poll() {
    if (_polling) return _active.size();
    _polling = true;
    // Clears the flag on every way out, including an exception that the callback loops do not
    // catch; otherwise later calls to Poll would return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_polling};

    if (!_active.empty()) {
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Active* active = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &active);
            // The result is passed by value because Finish removes the easy handle, after which
            // curl's message is no longer valid.
            if (active) Finish(*active, message->data.result);
        }
    }
    ReportProgress();
    RunCompletions();
    return _active.size();
}

void HttpClientCore::WaitForActivity(std::chrono::milliseconds limit) {
    // With nothing running there is no socket to wait for, so this returns at once instead of
    // sleeping for the whole limit.
    if (_active.empty()) return;
    curl_multi_poll(Multi(_multi), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

// Turns curl's result into the transfer's final state, settles the ".part" file and queues the
// callbacks. All that is needed from `active` must be read before Release, which destroys it.
void HttpClientCore::Finish(Active& active, int curlCode) {
    std::shared_ptr<HttpTransfer> transfer = active.transfer;
    HttpTransfer& t = *transfer;
    const auto code = static_cast<CURLcode>(curlCode);

    long status = 0;
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &status);
    t._statusCode = status;
    char* effectiveUrl = nullptr;
    if (curl_easy_getinfo(active.easy, CURLINFO_EFFECTIVE_URL, &effectiveUrl) == CURLE_OK && effectiveUrl) {
        t._url = effectiveUrl;
    }
    curl_off_t total = -1;
    curl_easy_getinfo(active.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (total >= 0) t._bytesTotal = total;

    bool closeFailed = false;
    if (active.file) {
        // Closing flushes buffered bytes, so a full disk may show up only here. It must happen
        // before the rename, and an earlier write error keeps its own errno.
        closeFailed = std::fclose(active.file) != 0;
        if (closeFailed && !active.writeFailed) active.writeErrno = errno;
        active.file = nullptr;
    }

    // An error status comes first: the exchange itself worked, so `_error` stays empty and the
    // server's answer is in `_text`.
    if (code == CURLE_OK && status >= 400) {
        t._result = TransferResult::ProtocolError;
    } else if (code == CURLE_OK && !closeFailed) {
        t._result = TransferResult::Success;
        if (!active.partPath.empty()) {
            std::error_code ec;
            std::filesystem::rename(active.partPath, t._downloadPath, ec);
            if (ec) {
                t._result = TransferResult::DataProcessingError;
                t._error = "Cannot move the download into " + t._downloadPath.string() + ": " + ec.message();
            }
        }
    } else if (active.capExceeded || code == CURLE_FILESIZE_EXCEEDED) {
        t._result = TransferResult::DataProcessingError;
        t._error = "Answer is larger than the limit of " + std::to_string(active.maxBytes) + " bytes";
    } else if (active.writeFailed || closeFailed) {
        t._result = TransferResult::DataProcessingError;
        t._error = "Cannot write " + active.partPath.string() + ": " + std::strerror(active.writeErrno);
    } else {
        t._result = TransferResult::ConnectionError;
        t._error = active.errorBuffer[0] ? active.errorBuffer : curl_easy_strerror(code);
    }

    // Also covers a failed rename, so the partial file is removed after every outcome but success.
    if (!active.partPath.empty() && t._result != TransferResult::Success) {
        std::error_code ec;
        std::filesystem::remove(active.partPath, ec);
    }
    Release(&t);
    Complete(transfer);
}

// For transfers that never entered `_active`, so there is nothing to release.
void HttpClientCore::Fail(const std::shared_ptr<HttpTransfer>& transfer, TransferResult result,
                          std::string error) {
    // Requests refused before they started still report through Poll.
    transfer->_result = result;
    transfer->_error = std::move(error);
    Complete(transfer);
}

void HttpClientCore::Release(HttpTransfer* key) {
    auto it = _active.find(key);
    if (it == _active.end()) return;
    // Must come before the erase, which destroys the record and cleans up the easy handle.
    curl_multi_remove_handle(Multi(_multi), it->second->easy);
    _active.erase(it);
}

void HttpClientCore::Complete(const std::shared_ptr<HttpTransfer>& transfer) {
    _completed.push_back(transfer);
}

// Does nothing for a transfer that is not running. `keep` holds the transfer alive once Release
// has dropped the record's reference, possibly the last one.
void HttpClientCore::Abort(HttpTransfer& transfer) {
    auto it = _active.find(&transfer);
    if (it == _active.end()) return;
    std::shared_ptr<HttpTransfer> keep = it->second->transfer;
    const std::filesystem::path partPath = it->second->partPath;
    Release(&transfer);  // closes the ".part" file before it is deleted
    if (!partPath.empty()) {
        std::error_code ec;
        std::filesystem::remove(partPath, ec);
    }
    keep->_result = TransferResult::ConnectionError;
    keep->_error = "Request aborted";
    Complete(keep);
}

void HttpClientCore::AbortAll() {
    // Abort erases the entry and so invalidates the iterator; the loop takes a new begin() each
    // time until the map is empty.
    while (!_active.empty()) {
        auto it = _active.begin();
        std::shared_ptr<HttpTransfer> keep = it->second->transfer;
        Abort(*keep);
        keep->_onComplete = nullptr;
        keep->_onProgress = nullptr;
    }
    // Includes transfers that ended earlier but were not yet reported. Clearing the callbacks also
    // frees what they captured, which may be the transfer's own handle.
    for (const auto& transfer : _completed) {
        transfer->_onComplete = nullptr;
        transfer->_onProgress = nullptr;
    }
    _completed.clear();
}

void HttpClientCore::ReportProgress() {
    // Collected first because a callback may call Send or Abort, and changing `_active` would
    // break a loop over it.
    std::vector<std::shared_ptr<HttpTransfer>> changed;
    for (const auto& entry : _active) {
        const auto& active = entry.second;
        const HttpTransfer& t = *active->transfer;
        if (t._onProgress && t._bytesReceived != t._bytesReported) changed.push_back(active->transfer);
    }
    for (const auto& transfer : changed) {
        if (transfer->IsDone()) continue;  // aborted by an earlier callback
        // Set before the call, so a callback that throws is not called again for the same bytes.
        transfer->_bytesReported = transfer->_bytesReceived;
        try {
            transfer->_onProgress(*transfer);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

void HttpClientCore::RunCompletions() {
    std::vector<std::shared_ptr<HttpTransfer>> completed;
    // The swap leaves `_completed` empty for callbacks to add to: a request refused or aborted
    // inside one is reported at the next Poll, and this loop always works on a fixed list.
    completed.swap(_completed);
    for (const auto& transfer : completed) {
        // Callbacks are moved out first: they often hold the transfer's own
        // handle, which would otherwise keep it alive forever.
        auto onProgress = std::move(transfer->_onProgress);
        auto onComplete = std::move(transfer->_onComplete);
        transfer->_onProgress = nullptr;
        transfer->_onComplete = nullptr;
        try {
            // Bytes that came in the same Poll as the end were missed by ReportProgress, as the
            // transfer had already left `_active`. If 300 bytes were reported and it ended at 500,
            // onProgress sees 500 before onComplete runs.
            if (onProgress && transfer->_bytesReceived != transfer->_bytesReported) {
                transfer->_bytesReported = transfer->_bytesReceived;
                onProgress(*transfer);
            }
            if (onComplete) onComplete(*transfer);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace Engine::Net
