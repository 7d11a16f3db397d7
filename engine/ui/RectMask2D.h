#pragma once
// Rectangular clipping without the stencil: graphics under it draw only
// inside its rectangle (a scissor rectangle in target pixels; nested ones
// intersect). It clips by the rectangle's bounds in pixels, so a rotated
// RectMask2D clips to its axis-aligned box. Pointers outside it do not reach
// the graphics under it.
#include "engine/kernel/FieldTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class RectMask2D final : public UIBehaviour, public ICanvasRaycastFilter {
public:
    // The rectangle's bounds in target pixels.
    Rect GetPixelRect();

    bool IsRaycastLocationValid(glm::vec2 screenPoint, Camera* eventCamera) override;
    bool IsMaskFilter() const override { return true; }

    static void DescribeFields(auto& t) {}
};

}  // namespace Engine::UI
