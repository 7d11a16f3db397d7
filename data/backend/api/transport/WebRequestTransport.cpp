/*
 * Runs a backend request as a routine: send, wait for the transfer, try again after a failure,
 * then log and deliver one outcome. Request hands the transport's settings to RunRequest, which
 * has BuildAttempt make a fresh HTTP request on each pass and turns the last transfer into a
 * TARNWebResult. The header map is shared with the transport, so a header changed while a request
 * waits reaches its next attempt, whereas the time-out is fixed when Request is called.
 */
#include "data/backend/api/transport/WebRequestTransport.h"

#include <algorithm>
#include <utility>

#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/backend/api/transport/MethodProfiler.h"
#include "engine/base/Log.h"

namespace TARN::API::Transport {
namespace {

using Engine::Net::HttpMethod;

std::string ProfilerLabel(HttpMethod method, const std::string& uri) {
    switch (method) {
        case HttpMethod::Get:
            return "Get request for:" + uri;
        case HttpMethod::Post:
            return "Post request for:" + uri;
        case HttpMethod::Put:
            return "Put request for:" + uri;
    }
    return uri;
}

// Reads uri and body without moving from them, because RunRequest needs them again for a retry. A
// body given with a GET is dropped here, and RunRequest leaves requestPacket empty to match.
Engine::Net::HttpRequest BuildAttempt(const HeaderValues& headers, int timeoutSeconds, HttpMethod method,
                                      const std::string& uri, const std::optional<std::string>& body) {
    Engine::Net::HttpRequest request;
    request.method = method;
    request.url = uri;
    if (method != HttpMethod::Get) request.body = body;
    if (method == HttpMethod::Put) request.contentType = "application/json";
    for (const auto& [name, value] : headers.Entries()) request.SetHeader(name, value);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

// Free of the transport on purpose: everything it uses is its own copy.
Engine::Routine RunRequest(std::shared_ptr<const HeaderValues> headers, int timeoutSeconds, HttpMethod method,
                           std::string uri, std::optional<std::string> body, WebCallback callback) {
    // Lives in the routine's frame, so its scope covers the retries, the waits and the callback.
    MethodProfiler profiler(ProfilerLabel(method, uri));
    const std::string requestPacket =
        method == HttpMethod::Get ? std::string() : body.value_or(std::string());

    std::shared_ptr<Engine::Net::HttpTransfer> transfer;
    int attempts = 0;
    while (true) {
        Engine::Net::HttpClient* client = HttpClientSystem::Client();
        // If the client disappears between attempts, transfer still holds the previous failed one
        // and that is what gets reported; the ConnectionError below is for a client missing from
        // the start.
        if (!client) break;
        transfer = client->Send(BuildAttempt(*headers, timeoutSeconds, method, uri, body));
        co_await transfer;
        if (transfer->Result() == TransferResult::Success) break;
        ++attempts;
        co_await Engine::WaitForSecondsRealtime{WebRequestTransport::_RETRY_DELAY};
        // Tested after the wait, so three failures cost three waits, 0.75 s in all, before the
        // outcome is delivered.
        if (attempts >= WebRequestTransport::_MAX_RETRY_ATTEMPTS) break;
    }

    TARNWebResult<> result;
    if (transfer) {
        result = TARNWebResult<>(transfer->Url(), transfer->Result(), transfer->StatusCode(),
                                 transfer->MethodName(), requestPacket, transfer->Text());
    } else {
        // No client to send with (the application is shutting down).
        result = TARNWebResult<>(uri, TransferResult::ConnectionError, 0, Engine::Net::HttpMethodName(method),
                                 requestPacket);
    }
    // Lets go of the transfer before the callback runs; by then result holds what is needed from
    // it.
    transfer.reset();
    WebRequestTransport::LogIfError(result);
    if (callback) callback(result);
}

}  // namespace

WebRequestTransport::WebRequestTransport() : WebRequestTransport(std::make_shared<HeaderValues>()) {}

// A null map is replaced by an empty one, since headerValues() and RunRequest dereference the
// pointer without a test.
WebRequestTransport::WebRequestTransport(std::shared_ptr<HeaderValues> headerValues)
    : _headerValues(headerValues ? std::move(headerValues) : std::make_shared<HeaderValues>()) {}

void WebRequestTransport::LogIfError(const TARNWebResult<>& result) {
    if (!result.HasError()) return;
    Engine::Log::Error("There was an error requesting:" + result.url +
                       "\nresult:" + Engine::Net::TransferResultName(result.responseResult) +
                       " responseCode:" + std::to_string(result.responseCode) +
                       " data: " + result.responseText);
}

void WebRequestTransport::SetTimeoutSeconds(int seconds) {
    _timeoutSeconds = std::max(1, seconds);
}

Engine::Routine WebRequestTransport::Request(HttpMethod method, std::string uri,
                                             std::optional<std::string> body, WebCallback callback) {
    return RunRequest(_headerValues, _timeoutSeconds, method, std::move(uri), std::move(body),
                      std::move(callback));
}

}  // namespace TARN::API::Transport
