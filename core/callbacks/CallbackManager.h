#pragma once
// Callbacks that run every N seconds of real time, or once after N seconds,
// keyed by an owner object. Every CoreBehaviour drops its own when destroyed.
//
// Timing follows the frame loop's unscaled clock in milliseconds (doubles,
// so hours of play lose no precision): real monotonic time in a windowed run
// and the virtual clock in batchmode, so headless runs repeat exactly. The
// time scale and pauses do not affect it. The first run comes one interval
// after registration, later runs one interval after the previous run, tested
// once per frame: at most one run per registration per frame, no catch-up
// runs, and an interval of 0 runs every frame.
//
// An exception from a callback costs its owner all its registrations.
// Registrations removed during a pass (by RemoveAll, or because their owner
// was destroyed) are not called later in that pass.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/callbacks/Action.h"
#include "core/callbacks/TrackedObject.h"
#include "engine/kernel/Behaviour.h"

namespace QEL::Core::Callbacks {

class CallbackManager {
public:
    // Registers `onIntervalCallback` for `owner`. A registration of the same
    // owner with an equal callback is kept as it is (its interval and once
    // flag stay).
    template <typename O>
    static void Add(const O* owner, float intervalInSeconds, const Action& onIntervalCallback,
                    bool onlyOnce = false) {
        AddTracked(TrackedObject::Of(owner), intervalInSeconds, onIntervalCallback, onlyOnce);
    }
    // Removes that owner's registration of an equal callback.
    template <typename O>
    static void Remove(const O* owner, const Action& callback) {
        RemoveTracked(TrackedObject::Of(owner), callback);
    }
    // Removes every registration of that owner.
    template <typename O>
    static void RemoveAll(const O* owner) {
        RemoveAllTracked(TrackedObject::Of(owner));
    }

    // The update pass, run once per frame by the runner component.
    static void DoUpdate();

    static std::size_t Count();
    template <typename O>
    static std::size_t CountFor(const O* owner) {
        return CountTracked(TrackedObject::Of(owner));
    }
    // Drops every registration (shutdown and tests).
    static void Clear();

    // The hidden persistent component whose only work is the update pass.
    class CallbackRunner final : public Engine::Behaviour {
    private:
        void Start() override;
        void Update() override;
    };

private:
    struct CallbackDefinition {
        TrackedObject owner;  // the key for removal
        Action callback;
        bool onlyOnce = false;
        double intervalInMilliSeconds = 0;        // interval in seconds times 1000
        double lastInvokeTimeInMilliSeconds = 0;  // clock at registration, then at the end of each run
        bool removed = false;                     // taken out of the list; a pass under way skips it
        bool spent = false;                       // a one-time callback that has begun its run
    };
    using DefinitionPtr = std::shared_ptr<CallbackDefinition>;

    static void AddTracked(TrackedObject owner, float intervalInSeconds, const Action& callback,
                           bool onlyOnce);
    static void RemoveTracked(const TrackedObject& owner, const Action& callback);
    static void RemoveAllTracked(const TrackedObject& owner);
    static std::size_t CountTracked(const TrackedObject& owner);
    static std::vector<DefinitionPtr>& Definitions();
    static bool IsRunner(const CallbackRunner* runner);
    static void EnsureRunner();
    static double NowMilliseconds();
};

}  // namespace QEL::Core::Callbacks
