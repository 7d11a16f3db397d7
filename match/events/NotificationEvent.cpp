/*
 * Keeps the listeners in a vector in subscription order and calls them from a copy of it.
 */
#include "match/events/NotificationEvent.h"

#include <algorithm>
#include <utility>

namespace TARN::Game {

NotificationEvent::ListenerId NotificationEvent::AddListener(Listener listener) {
    if (!listener) return 0;
    // Ids count up from 1 and are not reused, even after Clear, so an old id cannot remove a newer
    // listener.
    _listeners.push_back({++_lastId, std::move(listener)});
    return _lastId;
}

void NotificationEvent::RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
}

void NotificationEvent::Invoke(const std::string& message, QEL::AI::Player::QELPlayer* player) const {
    // A snapshot, so listeners may change the list while it runs.
    const std::vector<Entry> snapshot = _listeners;
    for (const Entry& entry : snapshot) entry.listener(message, player);
}

}  // namespace TARN::Game
