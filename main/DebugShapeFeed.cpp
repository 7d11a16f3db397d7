/*
 * Goes through the queued debug shapes and adds those marked InGame to the line batch, choosing
 * the batch call by the shape's kind.
 */
#include "main/DebugShapeFeed.h"

#include "core/debug/DebugDrawQueue.h"
#include "engine/render/DebugLineBatch.h"

namespace TARN {

void FeedInGameDebugShapes(Engine::DebugLineBatch& batch) {
    for (const DebugShape& s : DebugDrawQueue::Shapes()) {
        if (s.mode != DebugDrawMode::InGame) continue;
        switch (s.kind) {
            case DebugShapeKind::Line: batch.AddLine(s.from, s.to, s.color); break;
            case DebugShapeKind::WireCylinder: batch.AddWireCylinder(s.from, s.to, s.radius, s.color); break;
            // Spheres and boxes pass from as their only position; to matters for lines and
            // cylinders.
            case DebugShapeKind::WireSphere: batch.AddWireSphere(s.from, s.radius, s.color); break;
            case DebugShapeKind::SolidBox: batch.AddSolidBox(s.from, s.size, s.color); break;
        }
    }
}

}  // namespace TARN
