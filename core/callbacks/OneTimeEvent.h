#pragma once
// A latched one-shot event: callbacks stored before it fires run when it
// fires; callbacks added after it fired run at once. Reset un-fires it.
// The shared game state and the match each own one for "initialised".
#include <cstddef>
#include <vector>

#include "core/callbacks/Action.h"

class OneTimeEvent {
public:
    using Action = QEL::Core::Callbacks::Action;

    // Null is ignored. After the event fired the callback runs at once and is
    // not stored; before, it is stored unless an equal one is.
    void AddOneTimeCallback(const Action& callback);
    // Removes a stored equal callback.
    void RemoveListener(const Action& callback);
    // Fires: runs the stored callbacks in the order added (callbacks added
    // meanwhile run at once), then forgets them. When one throws, the
    // exception leaves Dispatch; the ones already run are forgotten and the
    // rest stay stored for the next Dispatch.
    void Dispatch();
    // Forgets every callback and un-fires the event.
    void Reset();
    // Forgets every callback; the fired state stays.
    void RemoveAllListeners();

    bool IsTriggered() const { return _triggered; }
    std::size_t ListenerCount() const { return _allActions.size(); }

private:
    bool Contains(const Action& callback) const;

    std::vector<Action> _allActions;  // in the order added; Action equality keeps them unique
    bool _triggered = false;
};
