/*
 * Changes to a fit mode only mark the rectangle for a layout rebuild; the size itself is set
 * later, one axis at a time, when the layout pass calls FitAlongAxis.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (_horizontalFit == m) return;
    _horizontalFit = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (_verticalFit == m) return;
    _verticalFit = m;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rect = GetRectTransform();
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis keeps the size it has.
    if (!rect || fit == FitMode::Unconstrained) return;
    // Any mode left here other than MinSize is PreferredSize, as Unconstrained has already
    // returned.
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                               : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Engine::UI
