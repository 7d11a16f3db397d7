// Dispatch cost of the event bus with ten listeners: the purge, the typed
// pass and the global pass each scan the whole registration list.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/events/EventManager.h"

namespace {

using namespace QEL::Core::Events;

// Measures how long the event bus takes to deliver one event to ten listeners, without data and
// with a vector of floats. Half the listeners are bound to the sending agent and half listen to
// the event from any dispatcher, so a single dispatch exercises both kinds. Listeners are added
// before the timed loop and removed after it, because the bus is reached through static calls and
// its registrations would carry over into the next run.
struct BenchAgent : Engine::Object, IEventDispatcher {};
struct BenchOwner : Engine::Object {};

struct BenchIds {
    static inline QEL_EVENT_ID(Plain);
    static inline QEL_EVENT_ID(WithPayload, std::vector<float>);
};

constexpr int kListeners = 10;

void BM_DispatchWithoutPayload(benchmark::State& state) {
    BenchAgent agent;
    // Owners are allocated one by one so their addresses stay fixed when the vector grows; the
    // listeners are registered with those raw pointers.
    std::vector<std::unique_ptr<BenchOwner>> owners;
    int calls = 0;
    for (int i = 0; i < kListeners; ++i) {
        owners.push_back(std::make_unique<BenchOwner>());
        // Even indices 0 to 8 bind to agent and odd ones 1 to 9 do not. The agent is the sender,
        // so all ten are called.
        if (i % 2 == 0)
            EventManager::AddListener<BenchAgent>(owners.back().get(), &agent, BenchIds::Plain,
                                                  [&](const Event<BenchAgent>&) { ++calls; });
        else
            EventManager::AddListener(owners.back().get(), BenchIds::Plain,
                                      [&](const Event<IEventDispatcher>&) { ++calls; });
    }
    for (auto _ : state) EventManager::Dispatch(&agent, BenchIds::Plain);
    benchmark::DoNotOptimize(calls);
    EventManager::RemoveAllListeners(BenchIds::Plain);
}
BENCHMARK(BM_DispatchWithoutPayload);

// The payload is the size of one observation vector, copied into every record.
void BM_DispatchWithPayload(benchmark::State& state) {
    BenchAgent agent;
    std::vector<std::unique_ptr<BenchOwner>> owners;
    float sum = 0;
    for (int i = 0; i < kListeners; ++i) {
        owners.push_back(std::make_unique<BenchOwner>());
        if (i % 2 == 0)
            EventManager::AddListener<BenchAgent, std::vector<float>>(
                owners.back().get(), &agent, BenchIds::WithPayload,
                [&](const Event<BenchAgent, std::vector<float>>& e) { sum += e.Data[0]; });
        else
            EventManager::AddListener<std::vector<float>>(
                owners.back().get(), BenchIds::WithPayload,
                [&](const Event<IEventDispatcher, std::vector<float>>& e) { sum += e.Data[0]; });
    }
    const std::vector<float> observation(62, 1.0f);
    for (auto _ : state) EventManager::Dispatch(&agent, BenchIds::WithPayload, observation);
    benchmark::DoNotOptimize(sum);
    // The handlers hold a reference to the local sum, so they must be gone before this function
    // returns.
    EventManager::RemoveAllListeners(BenchIds::WithPayload);
}
BENCHMARK(BM_DispatchWithPayload);

}  // namespace
