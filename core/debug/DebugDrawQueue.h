#pragma once
// The shapes to draw in the current frame. Drawing requests add their shape
// once per frame they are shown; the renderer reads Shapes() in its render
// step. Shapes of earlier frames are dropped on their own, so nothing grows
// when no renderer reads the queue.
//
// Debug drawing is off in batchmode (headless runs draw nothing and should
// not pay for it) and on otherwise; tools and tests may switch it.
#include <optional>
#include <vector>

#include "core/debug/DebugShape.h"

class DebugDrawQueue {
public:
    static bool IsEnabled();
    // nullopt returns to the default (off in batchmode).
    static void SetEnabled(std::optional<bool> enabled);

    static void Submit(const DebugShape& shape);
    // The shapes submitted in the current frame.
    static const std::vector<DebugShape>& Shapes();
    static void Clear();
};
