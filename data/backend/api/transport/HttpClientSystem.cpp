#include "data/backend/api/transport/HttpClientSystem.h"

#include "engine/base/Log.h"

namespace TARN::API::Transport {
namespace {
// Replaced (not reused) when a later Application asks, so a client never
// outlives the loop that polled it.
std::unique_ptr<HttpClientSystem> g_system;
}  // namespace

HttpClientSystem::HttpClientSystem(Engine::Application* application)
    : _application(application), _client(std::make_unique<Engine::Net::HttpClient>()) {}

Engine::Net::HttpClient* HttpClientSystem::Client() {
    Engine::Application* current = Engine::Application::Current();
    // Only a started Application is sure to call OnShutdown, which is what
    // retires the client again.
    if (!current || !Engine::Application::isPlaying() || Engine::Application::isQuitting()) {
        Engine::Log::Error("No running application to send HTTP requests from");
        return nullptr;
    }
    if (!g_system || g_system->_application != current) {
        g_system.reset(new HttpClientSystem(current));
        current->AddSystem(g_system.get());
    }
    return g_system->_client.get();
}

void HttpClientSystem::OnFrameStart() {
    if (_client) _client->Poll();
}

void HttpClientSystem::OnShutdown() {
    _client.reset();
    if (_application) _application->RemoveSystem(this);
    _application = nullptr;
}

}  // namespace TARN::API::Transport
