/*
 * Caches the component's RectTransform lookup against a hierarchy version number.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* UIBehaviour::GetRectTransform() const {
    const std::uint64_t version = GameObject::GetHierarchyVersion();
    // A stale reference forces a new lookup even at an unchanged version.
    if (version != _rectLookupVersion || _rect.IsStale()) {
        _rectLookupVersion = version;
        _rect = GetComponent<RectTransform>();
    }
    return _rect.Get();
}

}  // namespace Engine::UI
