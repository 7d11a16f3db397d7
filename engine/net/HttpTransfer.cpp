/*
 * Holds the caller's side of a transfer: it reads state that HttpClientCore writes and passes
 * Abort on to that core while it still exists.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/HttpClientCore.h"

namespace Engine::Net {

const char* TransferResultName(TransferResult result) {
    switch (result) {
        case TransferResult::InProgress:
            return "InProgress";
        case TransferResult::Success:
            return "Success";
        case TransferResult::ConnectionError:
            return "ConnectionError";
        case TransferResult::ProtocolError:
            return "ProtocolError";
        case TransferResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "InProgress";
}

HttpTransfer::HttpTransfer(std::weak_ptr<HttpClientCore> client, HttpMethod method, std::string url,
                           std::string requestBody, std::filesystem::path downloadPath)
    : _client(std::move(client)),
      _method(method),
      _url(std::move(url)),
      _requestBody(std::move(requestBody)),
      _downloadPath(std::move(downloadPath)) {}

// Success gives 1.0 even if no length was announced. Before that, an unknown (-1) or zero total
// gives 0.0, and 50 of 200 bytes gives 0.25.
double HttpTransfer::Progress() const {
    if (_result == TransferResult::Success) return 1.0;
    if (_bytesTotal <= 0) return 0.0;
    const double ratio = static_cast<double>(_bytesReceived) / static_cast<double>(_bytesTotal);
    return ratio > 1.0 ? 1.0 : ratio;
}

void HttpTransfer::Abort() {
    if (IsDone()) return;
    // The locked pointer keeps the core alive during the call; once the client is gone, lock()
    // returns null and nothing happens.
    if (auto client = _client.lock()) client->Abort(*this);
}

}  // namespace Engine::Net
