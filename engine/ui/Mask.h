#pragma once
// A stencil mask: the graphic on the same object (an image, usually with a
// rounded or shaped sprite) becomes the shape its children are cut to.
// showMaskGraphic false writes only the stencil, so the shape itself is not
// seen. Masks nest: a child mask cuts within its parent's shape. Pointers
// outside the mask's rectangle do not reach the graphics under it.
#include "engine/kernel/FieldTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Mask final : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;

    // The graphic that gives the shape (null: the mask does nothing).
    Graphic* GetGraphic() const { return GetComponent<Graphic>(); }
    // Enabled, active, with an enabled graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(glm::vec2 screenPoint, Camera* eventCamera) override;
    bool IsMaskFilter() const override { return true; }

    static void DescribeFields(auto& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }
};

}  // namespace Engine::UI
