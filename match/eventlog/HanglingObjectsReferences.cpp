/*
 * Keeps a process-wide set of object addresses, used as keys and not dereferenced, and calls the
 * onCleared listeners when an unregistration leaves the set empty.
 */
#include "match/eventlog/HanglingObjectsReferences.h"

namespace TARN::Scripts::Misc {

void HanglingObjectsReferences::RegisterObject(const void* object) {
    // A set: an object registered twice is gone after one UnregisterObject.
    s_observables.insert(object);
}

void HanglingObjectsReferences::UnregisterObject(const void* object) {
    s_observables.erase(object);
    if (!s_observables.empty()) return;
    // A copy: a listener may add or remove listeners.
    for (const auto& listener : std::vector(onCleared))
        if (listener) listener();
}

bool HanglingObjectsReferences::IsRegistered(const void* object) {
    return s_observables.count(object) != 0;
}

std::size_t HanglingObjectsReferences::Count() {
    return s_observables.size();
}

}  // namespace TARN::Scripts::Misc
