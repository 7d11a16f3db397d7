#pragma once
// Rebuilds layouts that were marked dirty, once per frame before the
// canvases are drawn, or at once on request.
//
// Marking a rectangle walks up to the outermost enclosing layout group (a
// child's size feeds its parent's layout, so the whole chain must be rebuilt
// together) and queues that root once. A rebuild runs the width pass and
// then the height pass over the root's subtree (LayoutInterfaces.h). Marks
// made while a rebuild runs (the rebuild itself resizing rectangles) are
// dropped, so a layout cannot mark itself for ever.
#include <vector>

#include "engine/base/Object.h"

namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout of this rectangle and below now (the rectangle
    // itself taken as the root), e.g. after filling a list, so that sizes
    // are right in the same frame.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Rebuilds every queued root, outermost first. The canvas pass calls it
    // before drawing; it is cheap when nothing is queued.
    static void RebuildDirtyLayouts();
    static bool IsRebuilding();
    static std::size_t PendingCount();
};

}  // namespace Engine::UI
