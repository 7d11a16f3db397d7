#include "core/callbacks/OneTimeEvent.h"

#include <algorithm>

bool OneTimeEvent::Contains(const Action& callback) const {
    return std::find(_allActions.begin(), _allActions.end(), callback) != _allActions.end();
}

void OneTimeEvent::AddOneTimeCallback(const Action& callback) {
    if (!callback) return;
    if (_triggered) {
        callback();
        return;
    }
    if (!Contains(callback)) _allActions.push_back(callback);
}

void OneTimeEvent::RemoveListener(const Action& callback) {
    auto it = std::find(_allActions.begin(), _allActions.end(), callback);
    if (it != _allActions.end()) _allActions.erase(it);
}

void OneTimeEvent::Dispatch() {
    _triggered = true;
    // Each callback leaves the list before it runs: one removed by an earlier
    // callback never runs, none is skipped or run twice, and after an
    // exception exactly the ones not yet run stay stored.
    while (!_allActions.empty()) {
        Action next = std::move(_allActions.front());
        _allActions.erase(_allActions.begin());
        next();
    }
}

void OneTimeEvent::Reset() {
    _allActions.clear();
    _triggered = false;
}

void OneTimeEvent::RemoveAllListeners() {
    _allActions.clear();
}
