#pragma once
// Base of the toolkit's components: a Behaviour that hears what happens to
// the rectangle it lives on. Graphics, masks, fitters, layout groups and the
// interactive controls derive from it.
#include <cstdint>

#include "engine/base/Object.h"
#include "engine/kernel/Behaviour.h"

namespace Engine::UI {

class RectTransform;

class UIBehaviour : public Behaviour {
public:
    // The object's RectTransform (null on an object that has none); looked
    // up again only after a hierarchy change.
    RectTransform* GetRectTransform() const;

    // The size of the object's rectangle changed (heard when the rectangle
    // is next refreshed, at the latest in the canvas pass before drawing).
    virtual void OnRectTransformDimensionsChange() {}
    // A CanvasGroup above (or on) the object changed interactable,
    // blocksRaycasts or ignoreParentGroups, or was switched on or off.
    virtual void OnCanvasGroupChanged() {}
    // Runs each frame in the canvas pass's layout step while registered
    // with UISystem::AddLayoutComponent.
    virtual void PerformLayout() {}

private:
    mutable Ref<RectTransform> _rect;
    mutable std::uint64_t _rectLookupVersion = ~0ull;
};

}  // namespace Engine::UI
