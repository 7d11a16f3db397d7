#pragma once
// One in-match notification: a message about a player (a goal, a shot, a
// tackle) for the action feed and the missions. Listeners run in the order
// they subscribed; one that unsubscribes or subscribes others while the
// event runs takes effect from the next Invoke.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace QEL::AI::Player {
class QELPlayer;
}

namespace TARN::Game {

class NotificationEvent {
public:
    using Listener = std::function<void(const std::string& message, QEL::AI::Player::QELPlayer* player)>;
    using ListenerId = std::uint64_t;  // 0 is never an id

    // An empty listener is ignored (0).
    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    bool HasListener() const { return !_listeners.empty(); }
    std::size_t ListenerCount() const { return _listeners.size(); }
    // Calls every listener; nothing without listeners.
    void Invoke(const std::string& message, QEL::AI::Player::QELPlayer* player) const;
    // Drops every listener.
    void Clear() { _listeners.clear(); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace TARN::Game
