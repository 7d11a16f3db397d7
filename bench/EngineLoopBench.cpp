// One frame of the engine loop, empty and with a populated scene, in batchmode.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"

namespace {

// Measures the engine loop's own overhead at three loads: no objects, many updating objects, and
// many waiting routines. Each benchmark builds its own application and scene before the timed
// loop, so an iteration is exactly one frame. Spinner serves both as the updating object and as
// the host on which the routines are started.
struct Spinner : Engine::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

Engine::ApplicationSettings BenchSettings() {
    Engine::ApplicationSettings s;
    s.batchmode = true;
    s.firstScene = -1;
    return s;
}

void BM_EmptyFrame(benchmark::State& state) {
    Engine::Application app(BenchSettings());
    Engine::SceneManager::CreateScene("Bench");
    app.Startup();
    for (auto _ : state) app.Frame();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    Engine::Application app(BenchSettings());
    Engine::SceneManager::CreateScene("Bench");
    app.Startup();
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    for (auto _ : state) app.Frame();
    // Counts one item per object and frame, so 1000 objects over 500 frames make 500,000 updates.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(100)->Arg(1000);

void BM_RoutinesNextFrame(benchmark::State& state) {
    Engine::Application app(BenchSettings());
    Engine::SceneManager::CreateScene("Bench");
    app.Startup();
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Spinner>();
    // The routine never finishes, so the number of live ones stays constant. The lambda captures
    // nothing, which keeps the coroutine independent of the closure's lifetime.
    auto loop = []() -> Engine::Routine {
        for (;;) co_yield nullptr;
    };
    for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(loop());
    for (auto _ : state) app.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesNextFrame)->Arg(100);

}  // namespace
