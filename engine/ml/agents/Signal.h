#pragma once
// A list of listeners the Academy calls at fixed points of its step. Ids are
// unique for the whole process, so a component that subscribed to one
// Academy can safely unsubscribe after it was replaced. Listeners added or
// removed while the signal is being raised take effect from the next raise;
// a removed listener is not called again even in the current one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::ML {

namespace detail {
inline std::uint64_t NextSignalId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace detail

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Listener listener) {
        const Id id = detail::NextSignalId();
        _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
        return id;
    }
    void Remove(Id id) {
        for (auto& e : _entries)
            if (e->id == id) e->live = false;
        std::erase_if(_entries, [id](const auto& e) { return e->id == id; });
    }
    void Clear() {
        for (auto& e : _entries) e->live = false;
        _entries.clear();
    }
    void Raise(Args... args) const {
        // One listener is the usual case (a brain's pawn): held alone, it
        // needs no copied list.
        if (_entries.size() == 1) {
            const std::shared_ptr<Entry> only = _entries.front();
            if (only->live) only->listener(args...);
            return;
        }
        const auto snapshot = _entries;
        for (const auto& e : snapshot)
            if (e->live) e->listener(args...);
    }
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        Id id;
        Listener listener;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Engine::ML
