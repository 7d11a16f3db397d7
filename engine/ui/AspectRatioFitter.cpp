/*
 * Resizes a rectangle so that its width divided by its height equals a set ratio, working from one
 * of its own sides or from the parent's rectangle. Enabling registers the component for layout
 * passes and lays out once straight away; disabling unregisters it. Nothing is remembered between
 * passes: each one reads the current rectangles again.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

void AspectRatioFitter::OnEnable() {
    UISystem::Get().AddLayoutComponent(this);
    PerformLayout();
}

void AspectRatioFitter::OnDisable() {
    if (UISystem* system = UISystem::Current()) system->RemoveLayoutComponent(this);
}

void AspectRatioFitter::PerformLayout() {
    RectTransform* rect = GetRectTransform();
    if (!rect || aspectMode == AspectMode::None) return;
    const float ratio = std::max(aspectRatio, 1e-4f);
    switch (aspectMode) {
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(1, rect->GetRect().width / ratio);
            return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(0, rect->GetRect().height * ratio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            RectTransform* parent = rect->GetParentRect();
            if (!parent) return;
            const glm::vec2 parentSize = parent->GetRect().size();
            // Starts from the parent's full width. With a 200x100 parent and ratio 1 this is
            // 200x200, which is too tall: fit switches to 100x100, envelope keeps 200x200.
            glm::vec2 size(parentSize.x, parentSize.x / ratio);
            const bool tooTall = size.y > parentSize.y;
            // Fit shrinks to the parent's height when too tall; envelope grows to it when too short.
            if ((aspectMode == AspectMode::FitInParent) == tooTall) size = {parentSize.y * ratio, parentSize.y};
            // The anchors are stretched over the parent, so the size is stored as a difference:
            // 100x100 in 200x100 gives (-100, 0).
            const glm::vec2 sizeDelta = size - parentSize;
            if (rect->GetAnchorMin() != glm::vec2(0.0f) || rect->GetAnchorMax() != glm::vec2(1.0f))
                rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
            if (rect->GetAnchoredPosition() != glm::vec2(0.0f)) rect->SetAnchoredPosition(glm::vec2(0.0f));
            if (rect->GetSizeDelta() != sizeDelta) rect->SetSizeDelta(sizeDelta);
            return;
        }
        case AspectMode::None:
            return;
    }
}

}  // namespace Engine::UI
