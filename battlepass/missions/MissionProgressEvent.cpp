/*
 * Calls listeners from a copy of the list, so one may add or remove listeners, itself included,
 * while an event is being raised.
 */
#include "battlepass/missions/MissionProgressEvent.h"

#include <utility>

namespace TARN::BattlePass {

MissionProgressEvent::ListenerId MissionProgressEvent::AddListener(Listener listener) {
    if (!listener) return 0;
    // Incremented before use, so the first id is 1.
    _listeners.push_back({++_lastId, std::move(listener)});
    return _lastId;
}

void MissionProgressEvent::RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
}

void MissionProgressEvent::Invoke(MissionType type, int amount) const {
    const std::vector<Entry> snapshot = _listeners;
    for (const Entry& entry : snapshot) entry.listener(type, amount);
}

}  // namespace TARN::BattlePass
