// One backend request through the game's transport over loopback, the way
// the game runs it: a routine on the routine host, the HTTP client polled
// at the start of each frame, the typed answer read into its record.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/backend/api/transport/WebRequestTransportAuth.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "tests/support/LoopbackServer.h"

namespace {

using TARN::API::Transport::HttpClientSystem;
using TARN::API::Transport::TARNWebResult;
using TARN::API::Transport::WebRequestTransportAuth;
using TARN::Scripts::Misc::CoroutinesRunner;
using TestSupport::LoopbackServer;
using TestSupport::ScriptedResponse;

// Times one profile request from starting its routine to receiving the typed record. The loopback
// server is scripted with the JSON below, and the transport adds the content type and token
// headers. Inside the timed loop a routine is handed to CoroutinesRunner, then application frames
// run until the callback raises a flag. The application must be started first, because its frames
// drive both the routine and the shared HTTP client.
constexpr const char* kProfile =
    R"({"id":"u1","username":"bench","coins":1200,"skillPoints":40,"characters":[{"id":"c1","tier":"RARE",)"
    R"("genome":{"stamina":12,"speed":9,"power":11,"skill":10,"temperamental":8,"accuracy":13},)"
    R"("skills":{"blend":0.5,"skill1":{"id":"shot","level":2},"skill2":{"id":"pass","level":1}}}]})";

void BM_ApiRoundTrip(benchmark::State& state) {
    if (!std::getenv("TARN_CONTENT_DIR")) {
        const auto content = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
        setenv("TARN_CONTENT_DIR", content.c_str(), 1);
    }
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    Engine::ApplicationSettings settings;
    settings.batchmode = true;
    settings.firstScene = -1;
    Engine::Application app(settings);
    app.Startup();

    LoopbackServer server(LoopbackServer::Options{.keepAlive = state.range(0) != 0});
    server.Script("GET", "/profile/s1", {ScriptedResponse::Ok(kProfile)});
    WebRequestTransportAuth transport;
    transport.SetHeader("Content-Type", "application/json");
    transport.SetAuthToken("bench-token");
    const std::string url = server.Url("/profile/s1");

    std::size_t count = 0;
    for (auto _ : state) {
        bool done = false, ok = false;
        // The callback captures done and ok by reference. That holds because the iteration does
        // not leave its frame loop until the callback has run.
        CoroutinesRunner::RunCoroutine(transport.GetRequest<TARN::UserProfileResult>(
            url, [&](const TARNWebResult<TARN::UserProfileResult>& r) {
                done = true;
                ok = !r.HasError() && r.data;
            }));
        while (!done) {
            app.Frame();
            auto* client = HttpClientSystem::Client();
            // Frame may already have delivered the answer, so done is tested again before
            // sleeping. The client can be null or idle, and a wait then would only add dead time
            // to the measurement.
            if (!done && client && client->ActiveCount() > 0) client->WaitForActivity(std::chrono::milliseconds(1));
        }
        if (!ok) state.SkipWithError("request failed");
        if (++count % 1024 == 0) server.ClearRequests();  // the server records every request
    }
}
// Wall time is reported because the thread sleeps while waiting for the socket, which CPU time
// would leave out.
BENCHMARK(BM_ApiRoundTrip)->ArgName("keepAlive")->Arg(0)->Arg(1)->UseRealTime();

}  // namespace
