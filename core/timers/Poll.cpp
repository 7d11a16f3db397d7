#include "core/timers/Poll.h"

#include <cmath>
#include <vector>

namespace TARN::Util {

namespace {

// The routines hold the state and the callback themselves, so they never
// reach back into the Poll object.
Engine::Routine EveryFrame(std::shared_ptr<bool> running, std::function<void()> update) {
    do {
        co_await Engine::WaitForNextFrame{};
        update();
    } while (*running);
}

Engine::Routine AtRate(double seconds, std::shared_ptr<bool> running, std::function<void()> update) {
    do {
        co_await Engine::WaitForSeconds{seconds};
        update();
    } while (*running);
}

}  // namespace

Poll::Poll(Engine::Behaviour* owner) : _mono(owner) {}

Poll::Poll(float rate, Engine::Behaviour* owner) : _mono(owner) {
    if (rate != 0.0f) _timeScale = 1.0 / std::fabs(static_cast<double>(rate));
}

Poll::~Poll() {
    Stop();
}

void Poll::Start(std::function<void()> update) {
    _state->isRunning = true;
    Engine::Behaviour* owner = _mono.Get();
    if (!owner || !update) return;
    // An aliasing pointer to the flag keeps the whole state alive.
    std::shared_ptr<bool> running(_state, &_state->isRunning);
    Engine::RoutineHandle handle =
        _timeScale ? owner->StartCoroutine(AtRate(*_timeScale, running, std::move(update)))
                   : owner->StartCoroutine(EveryFrame(running, std::move(update)));
    std::erase_if(_pollRoutines, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    if (handle) _pollRoutines.push_back(handle);
}

void Poll::Stop() {
    _state->isRunning = false;
    // Handles are weak: stopping one that ended with its owner is harmless.
    for (const Engine::RoutineHandle& handle : _pollRoutines) handle.Stop();
    _pollRoutines.clear();
}

}  // namespace TARN::Util
