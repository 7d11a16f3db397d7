/*
 * Reduces the element's world corners to an axis-aligned box and tests pointers against that box.
 */
#include "engine/ui/RectMask2D.h"

#include <glm/common.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Rect RectMask2D::GetPixelRect() {
    RectTransform* rect = GetRectTransform();
    if (!rect) return {};
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // A 100 by 100 square turned 45 degrees gives a box about 141 on each side.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::MinMax(lo, hi);
}

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint, Camera*) {
    return GetPixelRect().Contains(screenPoint);
}

}  // namespace Engine::UI
