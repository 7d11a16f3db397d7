#pragma once
// A cloud of scored positions (the move action's candidate cells) drawn once:
// at the next drawing pass (late in the frame) each node shows as a solid
// 0.4 m box in the grey level of its score clamped to [0, 1], then the set is
// cleared.
#include <vector>

#include <glm/vec3.hpp>

#include "core/singletons/MonoSingleton.h"

struct DebugNodeVisual {
    float score = 0.0f;  // any value; drawn clamped to [0, 1] (0 black, 1 white)
    glm::vec3 position{0.0f};
};

class DebugVisuals final : public QEL::Core::MonoSingleton<DebugVisuals> {
public:
    std::vector<DebugNodeVisual> nodes;

    // Replaces the nodes with a copy of `visuals`.
    void SetMoveVisualNodes(const std::vector<DebugNodeVisual>& visuals);

    // The colour a node of this score is drawn in.
    static Engine::Color NodeColor(float score);

    ~DebugVisuals() override;

private:
    // The drawing pass of the frame, after the routines and before rendering.
    void LateUpdate() override;
};
