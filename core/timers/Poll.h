#pragma once
// A repeating routine on an owner behaviour that calls an update callback
// every frame, or every 1 / |rate| seconds of scaled game time, until
// stopped. The first call comes one frame (or one period) after Start. It
// runs as a routine of its owner, so it also ends when the owner is disabled
// or destroyed (IsRunning then stays true).
//
// Start does not stop an earlier Start: two Starts without a Stop call the
// update twice per period. Stop ends every routine this poll started, so no
// update runs after Stop returns, and destroying the Poll stops it too (its
// update usually captures whatever holds the poll).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace TARN::Util {

class Poll {
public:
    // Every frame.
    explicit Poll(Engine::Behaviour* owner);
    // Every 1 / |rate| seconds of scaled time; rate 0 polls every frame.
    Poll(float rate, Engine::Behaviour* owner);
    ~Poll();
    Poll(const Poll&) = delete;
    Poll& operator=(const Poll&) = delete;

    void Start(std::function<void()> update);
    void Stop();
    bool IsRunning() const { return _state->isRunning; }

private:
    struct State {
        bool isRunning = false;
    };

    Engine::Ref<Engine::Behaviour> _mono;
    std::optional<double> _timeScale;                           // seconds between calls; none = every frame
    std::shared_ptr<State> _state = std::make_shared<State>();  // shared with the routines
    std::vector<Engine::RoutineHandle> _pollRoutines;           // every routine started and not stopped
};

}  // namespace TARN::Util
