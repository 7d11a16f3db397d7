#pragma once
// The HTTP transport of the backend: every request goes out with this
// transport's headers, in their order, and a time-out per attempt. A failed
// attempt (no answer, time-out, an HTTP error status, an answer that could
// not be kept) is followed by a 0.25 s wait and sent again, on a fresh
// transfer, up to 3 attempts in all; the wait also follows the last failed
// attempt, before the failure is delivered. Only the delivered outcome is
// logged, once, and only when it is an error.
//
// The wait runs on the unscaled clock: a request must finish while the game
// is paused (time scale 0), as it is behind the maintenance notice.
//
// A request's routine keeps what it needs (the shared header map, the
// time-out) by itself, so it runs to its end even if the transport goes away.
#include <memory>
#include <optional>
#include <string>

#include "data/backend/api/transport/HeaderValues.h"
#include "data/backend/api/transport/ITARNWebTransport.h"

namespace TARN::API::Transport {

class WebRequestTransport : public virtual ITARNWebTransport {
public:
    static constexpr int _TIMEOUT = 10;            // seconds per attempt
    static constexpr int _MAX_RETRY_ATTEMPTS = 3;  // attempts per request
    static constexpr double _RETRY_DELAY = 0.25;   // seconds after each failed attempt

    // No headers.
    WebRequestTransport();
    // Uses `headerValues` as its own map: shared, not copied.
    explicit WebRequestTransport(std::shared_ptr<HeaderValues> headerValues);

    // Applied to every attempt built from now on, also of running requests.
    HeaderValues& headerValues() { return *_headerValues; }
    const HeaderValues& headerValues() const { return *_headerValues; }

    // Logs as an error "There was an error requesting:<url>\nresult:<name>
    // responseCode:<code> data: <response text>" when the result HasError.
    static void LogIfError(const TARNWebResult<>& result);

    // Seconds per attempt for requests started from now on. The game keeps
    // _TIMEOUT; tests and tools shorten it. Values below 1 are taken as 1.
    void SetTimeoutSeconds(int seconds);
    int TimeoutSeconds() const { return _timeoutSeconds; }

protected:
    Engine::Routine Request(Engine::Net::HttpMethod method, std::string uri, std::optional<std::string> body,
                            WebCallback callback) override;

private:
    std::shared_ptr<HeaderValues> _headerValues;
    int _timeoutSeconds = _TIMEOUT;
};

}  // namespace TARN::API::Transport
