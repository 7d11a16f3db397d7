#pragma once
// The objects that keep a headless run alive (the running match, the event
// log). When the last one is unregistered, onCleared is raised.
// Main thread only.
#include <functional>
#include <unordered_set>
#include <vector>

namespace TARN::Scripts::Misc {

class HanglingObjectsReferences {
public:
    static inline std::vector<std::function<void()>> onCleared;

    static void RegisterObject(const void* object);
    // Raises onCleared when the set is then empty, also when `object` was
    // not registered.
    static void UnregisterObject(const void* object);
    static bool IsRegistered(const void* object);
    static std::size_t Count();

private:
    static inline std::unordered_set<const void*> s_observables;
};

}  // namespace TARN::Scripts::Misc
