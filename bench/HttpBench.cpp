// HTTP client over loopback, driven through Poll the way the frame loop
// drives it: one GET round trip (with and without connection reuse) and
// one 1 MiB download streamed to a file.
#include "engine/net/HttpClient.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Engine::Net::HttpClient;
using Engine::Net::HttpRequest;
using Engine::Net::TransferResult;
using TestSupport::LoopbackServer;
using TestSupport::ScriptedResponse;

// Drives a single transfer to its end on the calling thread and reports whether it succeeded; both
// benchmarks are built on it. Each loop turn polls the client, then sleeps for at most a
// millisecond if the transfer is still open. One client and one server live through all iterations
// of a run, so the keepAlive argument decides whether connections can be reused.
bool RunToEnd(HttpClient& client, HttpRequest request) {
    auto transfer = client.Send(std::move(request));
    while (!transfer->IsDone()) {
        client.Poll();
        if (!transfer->IsDone()) client.WaitForActivity(std::chrono::milliseconds(1));
    }
    return transfer->Result() == TransferResult::Success;
}

void BM_HttpGetRoundTrip(benchmark::State& state) {
    LoopbackServer server(LoopbackServer::Options{.keepAlive = state.range(0) != 0});
    server.Script("GET", "/ping", {ScriptedResponse::Ok(R"({"ok":true})")});
    HttpClient client;
    const std::string url = server.Url("/ping");
    std::size_t count = 0;
    for (auto _ : state) {
        if (!RunToEnd(client, HttpRequest::Get(url))) state.SkipWithError("request failed");
        if (++count % 1024 == 0) server.ClearRequests();  // the server records every request
    }
}
// Wall time is used because the waits inside RunToEnd consume almost no CPU time.
BENCHMARK(BM_HttpGetRoundTrip)->ArgName("keepAlive")->Arg(0)->Arg(1)->UseRealTime();

void BM_HttpDownloadToFile(benchmark::State& state) {
    TestSupport::TempFolder temp;
    LoopbackServer server(LoopbackServer::Options{.keepAlive = true});
    // 1 << 20 is 1,048,576 bytes.
    const std::string body(1 << 20, 'b');
    server.Script("GET", "/file", {ScriptedResponse::Ok(body, "application/octet-stream")});
    HttpClient client;
    for (auto _ : state) {
        // Built anew for each iteration, because the request is moved into RunToEnd and cannot be
        // sent twice.
        HttpRequest request = HttpRequest::Get(server.Url("/file"));
        request.downloadPath = temp / "file.bin";
        if (!RunToEnd(client, std::move(request))) state.SkipWithError("download failed");
        server.ClearRequests();
    }
    // Widened to 64 bits before multiplying; 100 iterations give 104,857,600 bytes, from which the
    // throughput is derived.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_HttpDownloadToFile)->UseRealTime();

}  // namespace
