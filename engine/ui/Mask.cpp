/*
 * Decides when a mask applies and which pointers pass; pointers are judged by the rectangle, not
 * the graphic's shape.
 */
#include "engine/ui/Mask.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

bool Mask::MaskEnabled() const {
    Graphic* g = GetGraphic();
    return IsActiveAndEnabled() && g && g->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint, Camera*) {
    RectTransform* rect = GetRectTransform();
    return !rect || rect->ContainsScreenPoint(screenPoint);
}

}  // namespace Engine::UI
