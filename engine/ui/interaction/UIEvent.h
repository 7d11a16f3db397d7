#pragma once
// The multicast event of the UI controls (a button's click, a toggle's or
// slider's value change). Listeners run in the order they were added, over a
// copy of the list, so a listener may add or remove listeners (itself too)
// while the event is raised; a listener removed during a raise that has not
// run yet is skipped. An exception from a listener is logged and the others
// still run.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace Engine::UI {

// Identifies one added listener, for removal.
using ListenerId = std::uint64_t;

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++_nextId;
        _listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : _listeners) e->removed = true;
        _listeners.clear();
    }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            try {
                e->listener(args...);
            } catch (const std::exception& ex) {
                Log::Exception(ex);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _listeners;
    ListenerId _nextId = 0;
};

}  // namespace Engine::UI
