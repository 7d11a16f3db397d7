/*
 * Queues a layout rebuild for the element's rectangle, if it has one.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

void LayoutElement::SetDirty() {
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace Engine::UI
