// One headless frame with the core's per-frame passes loaded: GameTick with
// many registered tickables, and the interval callbacks with a handful of
// registrations (most not due). Compare with the empty frame of the engine
// loop benchmark.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/callbacks/CallbackManager.h"
#include "core/callbacks/GameTick.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/SceneManager.h"

namespace {

struct Tickable : ITick {
    int ticks = 0;
    void Tick() override { benchmark::DoNotOptimize(++ticks); }
};

void BM_FrameWithTickables(benchmark::State& state) {
    Engine::ApplicationSettings settings;
    settings.firstScene = -1;
    Engine::Application app(settings);
    app.Startup();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Bench"));
    GameTick::Initialize();
    std::vector<Tickable> items(static_cast<std::size_t>(state.range(0)));
    for (Tickable& t : items) GameTick::AddTickable(&t);
    int owners[20];
    for (int& owner : owners)
        QEL::Core::Callbacks::CallbackManager::Add(&owner, 1.0f, QEL::Core::Callbacks::Action([] {}));
    for (auto _ : state) app.Frame();
    for (int& owner : owners) QEL::Core::Callbacks::CallbackManager::RemoveAll(&owner);
    GameTick::Clear();
}
BENCHMARK(BM_FrameWithTickables)->Arg(0)->Arg(100)->Arg(1000);

}  // namespace
