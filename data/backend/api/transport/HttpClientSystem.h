#pragma once
// The process's one HTTP client, polled at the start of every frame by the
// running Application. It is made and plugged into the Application on first
// use and torn down when that Application shuts down (whatever is still in
// flight is dropped then; its routines are being destroyed anyway).
#include <memory>

#include "engine/kernel/Application.h"
#include "engine/net/HttpClient.h"

namespace TARN::API::Transport {

class HttpClientSystem final : public Engine::ISystem {
public:
    // The client of the running Application; null when no Application runs
    // (the error is logged).
    static Engine::Net::HttpClient* Client();

    void OnFrameStart() override;
    void OnShutdown() override;

private:
    explicit HttpClientSystem(Engine::Application* application);

    Engine::Application* _application;  // null once shut down
    std::unique_ptr<Engine::Net::HttpClient> _client;
};

}  // namespace TARN::API::Transport
