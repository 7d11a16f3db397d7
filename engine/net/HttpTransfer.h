#pragma once
// One HTTP transfer in flight or finished: the handle HttpClient::Send
// returns. Callers keep it as a shared_ptr (or a weak_ptr when the answer
// may arrive after they are gone); the client keeps its own reference until
// the transfer has ended, so dropping every handle does not cancel it.
// Main thread only, like the client that drives it.
#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Net {

class HttpClientCore;

// Outcome class of one transfer. The numbers are part of the game's logs.
enum class TransferResult : std::int32_t {
    InProgress = 0,           // not finished
    Success = 1,              // an answer arrived with a status below 400
    ConnectionError = 2,      // no answer: refused, dropped, name lookup, time-out, abort
    ProtocolError = 3,        // the server answered with status >= 400
    DataProcessingError = 4,  // an answer arrived but keeping it failed (size cap, file write)
};

const char* TransferResultName(TransferResult result);

class HttpTransfer {
public:
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const { return _result != TransferResult::InProgress; }
    TransferResult Result() const { return _result; }
    // HTTP status of the final answer; 0 when none arrived.
    std::int64_t StatusCode() const { return _statusCode; }
    // The URL after redirects once done; the requested URL before that.
    const std::string& Url() const { return _url; }
    // The answer's body bytes (UTF-8 text for the backend). Empty for a
    // successful download to file, whose bytes are in DownloadPath().
    const std::string& Text() const { return _text; }
    HttpMethod Method() const { return _method; }
    const char* MethodName() const { return HttpMethodName(_method); }
    // The body that was sent; "" for a GET and for a POST or PUT without body.
    const std::string& RequestBody() const { return _requestBody; }
    // Why the transfer failed; empty on Success and ProtocolError.
    const std::string& Error() const { return _error; }
    const std::filesystem::path& DownloadPath() const { return _downloadPath; }

    // Body bytes received so far, and the announced total (-1 while unknown).
    std::int64_t BytesReceived() const { return _bytesReceived; }
    std::int64_t BytesTotal() const { return _bytesTotal; }
    // 0 to 1: received / total while the total is known, 1 once succeeded.
    double Progress() const;

    // Stops the transfer at once: it ends as ConnectionError with the error
    // "Request aborted" and a partial download is deleted. Its completion
    // callback still runs, at the next Poll. Does nothing once done.
    void Abort();

private:
    friend class HttpClientCore;
    HttpTransfer(std::weak_ptr<HttpClientCore> client, HttpMethod method, std::string url,
                 std::string requestBody, std::filesystem::path downloadPath);

    std::weak_ptr<HttpClientCore> _client;  // expired once the client is destroyed
    TransferResult _result = TransferResult::InProgress;
    std::int64_t _statusCode = 0;
    HttpMethod _method;
    std::string _url;
    std::string _text;
    std::string _requestBody;
    std::string _error;
    std::filesystem::path _downloadPath;
    std::int64_t _bytesReceived = 0;
    std::int64_t _bytesTotal = -1;
    std::int64_t _bytesReported = 0;  // what onProgress last saw
    std::function<void(HttpTransfer&)> _onComplete;
    std::function<void(const HttpTransfer&)> _onProgress;
};

}  // namespace Engine::Net
