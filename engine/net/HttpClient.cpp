/*
 * Forwards every call to one HttpClientCore, created with make_shared so that transfers can hold
 * weak references to it, and aborts whatever still runs before letting go of it.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpClientCore.h"

namespace Engine::Net {

HttpClient::HttpClient() : _core(std::make_shared<HttpClientCore>()) {}

HttpClient::~HttpClient() {
    _core->AbortAll();
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
    return _core->Send(std::move(request));
}

std::size_t HttpClient::Poll() {
    return _core->Poll();
}

void HttpClient::WaitForActivity(std::chrono::milliseconds limit) {
    _core->WaitForActivity(limit);
}

std::size_t HttpClient::ActiveCount() const {
    return _core->ActiveCount();
}

}  // namespace Engine::Net
