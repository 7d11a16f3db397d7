#pragma once
// Remembers the answer of a component lookup that is asked every step (the
// pawn a collider belongs to, a pawn's avatar), per object, so that the
// components are not walked and cast again while the answer cannot have
// changed. An answer stands while GameObject::GetHierarchyVersion is
// unchanged and the component found (if any) is alive: a lookup that ignores
// active flags gives the same answer under exactly those conditions.
//
// One per call site, on the main thread. Entries of destroyed objects are
// dropped as the cache grows.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/base/Object.h"
#include "engine/kernel/GameObject.h"

namespace Engine {

template <typename T>
class LookupCache {
public:
    // What `lookup()` answers for `object`, calling it only when that may
    // have changed since it was last asked.
    template <typename Lookup>
    T* Get(const GameObject& object, Lookup&& lookup) {
        const std::uint64_t version = GameObject::GetHierarchyVersion();
        auto it = _entries.find(object.GetInstanceID());
        if (it == _entries.end()) {
            if (_entries.size() >= _pruneAt) Prune();
            it = _entries.emplace(object.GetInstanceID(), Entry{Ref<const GameObject>(&object), Ref<T>(), 0}).first;
        } else if (it->second.version == version) {
            if (T* found = it->second.found.Get()) return found;
            if (!it->second.found.IsStale()) return nullptr;  // none then, and nothing attached since
        }
        T* found = lookup();
        it->second.found = found;
        it->second.version = version;
        return found;
    }

    std::size_t GetSize() const { return _entries.size(); }

private:
    struct Entry {
        Ref<const GameObject> object;  // to drop the entry once the object is gone
        Ref<T> found;                  // null: none found
        std::uint64_t version = 0;
    };

    void Prune() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.object; });
        _pruneAt = 2 * _entries.size() + 16;
    }

    std::unordered_map<std::uint64_t, Entry> _entries;  // by the object's instance id, never reused
    std::size_t _pruneAt = 16;
};

}  // namespace Engine
