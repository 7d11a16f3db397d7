// The UI-rectangle insets of EngineExtensions.
#include "core/extensions/EngineExtensions.h"
#include "engine/ui/RectTransform.h"

// The offset is set as a pair, so the other axis is read back and passed on unchanged. The setters
// below do the same.
void EngineExtensions::SetLeft(Engine::UI::RectTransform* rect, float left) {
    if (!rect) return;
    rect->SetOffsetMin({left, rect->GetOffsetMin().y});
}

void EngineExtensions::SetRight(Engine::UI::RectTransform* rect, float right) {
    if (!rect) return;
    // Insets count inwards from the upper-right corner, hence the minus: right = 10 stores x =
    // -10.
    rect->SetOffsetMax({-right, rect->GetOffsetMax().y});
}

void EngineExtensions::SetTop(Engine::UI::RectTransform* rect, float top) {
    if (!rect) return;
    rect->SetOffsetMax({rect->GetOffsetMax().x, -top});
}

void EngineExtensions::SetBottom(Engine::UI::RectTransform* rect, float bottom) {
    if (!rect) return;
    rect->SetOffsetMin({rect->GetOffsetMin().x, bottom});
}
