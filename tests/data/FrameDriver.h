#pragma once
// Drives frames of a headless Application until a condition holds, bounded
// by real time so a lost answer fails the test instead of hanging it. While
// transfers are in flight it waits briefly on the HTTP client, so the loop
// does not spin against the loopback server.
#include <chrono>

#include "data/backend/api/transport/HttpClientSystem.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Routine.h"

namespace DataTests {

template <typename F>
bool FramesUntil(Engine::Application& app, F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app.Frame();
        if (auto* client = TARN::API::Transport::HttpClientSystem::Client())
            if (client->ActiveCount() > 0) client->WaitForActivity(std::chrono::milliseconds(2));
    }
    return true;
}

// Frames until every routine has ended.
inline bool FramesUntilIdle(Engine::Application& app) {
    return FramesUntil(app, [] { return Engine::RoutineScheduler::RunningCount() == 0; });
}

}  // namespace DataTests
