/*
 * Holds a set of scored nodes until LateUpdate submits one box per node to the debug draw queue
 * and empties the set. Calling SetMoveVisualNodes again before that pass replaces the earlier set.
 */
#include "core/debug/DebugVisuals.h"

#include <algorithm>

#include "core/debug/DebugDrawQueue.h"
#include "engine/kernel/TypeRegistry.h"

DebugVisuals::~DebugVisuals() = default;

void DebugVisuals::SetMoveVisualNodes(const std::vector<DebugNodeVisual>& visuals) {
    nodes = visuals;
}

Engine::Color DebugVisuals::NodeColor(float score) {
    // Scores of 1.7 and 1.0 both give white; -0.3 gives black.
    const float grey = std::clamp(score, 0.0f, 1.0f);
    return {grey, grey, grey, 1.0f};
}

void DebugVisuals::LateUpdate() {
    if (DebugDrawQueue::IsEnabled()) {
        for (const DebugNodeVisual& node : nodes) {
            DebugShape box;
            box.kind = DebugShapeKind::SolidBox;
            box.mode = DebugDrawMode::InGame;
            box.from = node.position;
            box.to = node.position;
            box.size = glm::vec3(0.4f);
            box.color = NodeColor(node.score);
            DebugDrawQueue::Submit(box);
        }
    }
    // Runs even while drawing is off, so that old nodes do not appear when it is switched on
    // again.
    nodes.clear();
}

TARN_REGISTER_TYPE(DebugVisuals, "DebugVisuals")
