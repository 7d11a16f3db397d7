#pragma once
// The engine's HTTP client: libcurl's multi interface driven from the main
// thread. Send() only queues a transfer; the network work happens in Poll(),
// which never blocks and is meant to be called once per frame by the frame
// loop. Completion and progress callbacks run inside Poll, on the main
// thread, so they may touch scene objects.
//
// Every transfer gets a fresh curl easy handle; connections are reused
// between transfers of one client where the server allows it.
//
// Destroying the client aborts whatever is still running: those transfers
// end as ConnectionError ("Request aborted") and their callbacks are not
// called, because their owners are usually being torn down too.
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace Engine::Net {

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a transfer (at the next Poll). A request that cannot be sent
    // (no URL, a header with a line break, an unwritable download path) comes
    // back already done with ConnectionError or DataProcessingError, and its
    // callback runs at the next Poll like any other.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request);

    // Moves every transfer forward without blocking, then runs the
    // callbacks of what changed. Returns how many transfers are still
    // running. Calling Poll from inside one of its callbacks does nothing.
    std::size_t Poll();

    // Sleeps until a running transfer's socket is ready or `limit` has
    // passed. For tests, benchmarks and tools that have nothing else to do;
    // the frame loop never calls it.
    void WaitForActivity(std::chrono::milliseconds limit);

    // Transfers started and not yet ended.
    std::size_t ActiveCount() const;

private:
    std::shared_ptr<HttpClientCore> _core;
};

}  // namespace Engine::Net
