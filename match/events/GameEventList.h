#pragma once
// A list of listeners that one match happening is announced to, with the
// happening's payload as arguments. Listeners run synchronously, in the
// order they were added.
//
// Listeners may add and remove listeners, or destroy their own objects,
// while the list is being invoked: a listener removed meanwhile is skipped,
// one added meanwhile first runs on the next Invoke. A listener added with an
// owner is dropped, never called, once that engine object is destroyed, so a
// screen that forgot to unsubscribe cannot be called after it is gone. An
// exception from a listener leaves Invoke (the match does not expect any).
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Object.h"
#include "match/game/TeamID.h"

namespace QEL::AI::Player {
class QELPlayer;
}

namespace TARN::Game {

template <typename... Args>
class GameEventList {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;  // 0 is never an id

    // Adds a listener and returns the id that removes it; an empty listener
    // is ignored (0).
    ListenerId AddListener(Listener listener) { return Add(std::move(listener), nullptr); }
    // The same, tied to `owner`: skipped and dropped once owner is destroyed.
    ListenerId AddListener(const Engine::Object* owner, Listener listener) {
        return Add(std::move(listener), owner);
    }
    void RemoveListener(ListenerId id) {
        for (auto& entry : _entries)
            if (entry.id == id) entry.removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : _entries) entry.removed = true;
        Compact();
    }
    // Listeners still to be called (removed and orphaned ones not counted).
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& entry : _entries)
            if (entry.IsCallable()) ++count;
        return count;
    }

    void Invoke(Args... args) {
        // Listeners added during this call sit past `end` and wait for the next.
        const std::size_t end = _entries.size();
        InvokeScope scope(*this);
        for (std::size_t i = 0; i < end; ++i) {
            if (!_entries[i].IsCallable()) continue;
            // A copy: the listener may add listeners and so move the vector.
            Listener listener = _entries[i].listener;
            listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        Listener listener;
        bool owned = false;                       // added with an owner
        std::shared_ptr<Engine::Liveness> owner;  // that owner's liveness
        bool removed = false;

        bool IsCallable() const { return !removed && (!owned || (owner && owner->target)); }
    };

    // Entries are only erased outside Invoke, so indices stay valid in it.
    class InvokeScope {
    public:
        explicit InvokeScope(GameEventList& list) : _list(list) { ++_list._invoking; }
        ~InvokeScope() {
            --_list._invoking;
            _list.Compact();
        }

    private:
        GameEventList& _list;
    };

    ListenerId Add(Listener listener, const Engine::Object* owner) {
        if (!listener) return 0;
        Entry entry;
        entry.id = ++_lastId;
        entry.listener = std::move(listener);
        if (owner) {
            entry.owned = true;
            entry.owner = owner->GetLiveness();
        }
        _entries.push_back(std::move(entry));
        return _lastId;
    }

    void Compact() {
        if (_invoking > 0) return;
        std::erase_if(_entries, [](const Entry& entry) { return !entry.IsCallable(); });
    }

    std::vector<Entry> _entries;
    ListenerId _lastId = 0;
    int _invoking = 0;  // nesting depth of Invoke
};

using QEL::AI::Teams::TeamID;
using QELPlayer = QEL::AI::Player::QELPlayer;

// The typed lists of the match.
using PlainGameEvent = GameEventList<>;
using GoalScoredEvent = GameEventList<TeamID>;                  // the scoring side
using GoalTriggerScored = GameEventList<TeamID>;                // the side whose goal it is
using PlayerEvent = GameEventList<QELPlayer*>;                  // the acting player
using PlayerEventArg1 = GameEventList<QELPlayer*, bool>;        // shooter, super shot
using ShotBlockedEvent = GameEventList<QELPlayer*, TeamID>;     // declared for the tools; unused
using OnDomeImpactEvent = GameEventList<glm::vec3, glm::vec3>;  // impact position, surface normal
using RunningStateEvent = GameEventList<bool>;                  // the new running state

}  // namespace TARN::Game
