/*
 * Turns the pixel size of a root canvas's target into a scale factor and hands it to the canvas on
 * the same object. Handle must run before the canvas is placed, since the placement uses the
 * factor; disabling sets it back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

float CanvasScaler::ComputeScaleFactor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Both sizes are raised to at least 1, so a 0x0 target gives no zero ratio and the logarithms
    // stay finite.
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    const glm::vec2 ratio = glm::max(screen, glm::vec2(1.0f)) / reference;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink:
            return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Averaged in log space, so a screen twice as wide and half as
            // tall as the reference at match 0.5 keeps scale 1.
            const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            const float logWidth = std::log2(ratio.x), logHeight = std::log2(ratio.y);
            // For reference 800x600 and screen 1600x600 at match 0.5, the logs are 1 and 0, and
            // 2^0.5 gives about 1.41.
            return std::exp2(logWidth + (logHeight - logWidth) * match);
        }
    }
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor(glm::vec2(canvas->GetTargetSize())));
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

}  // namespace Engine::UI
