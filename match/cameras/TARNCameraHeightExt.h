#pragma once
// Lifts and shifts a virtual camera as the ball moves away from it across
// the pitch (z): beyond minZ, each axis gets axisMultipliers x the distance,
// at most maxExtents, reached by critically damped smoothing.
#include <glm/vec3.hpp>

#include "engine/kernel/Routine.h"
#include "match/cameras/VirtualCamera.h"

namespace TARN::Cameras {

class TARNCameraHeightExt final : public CameraExtension {
public:
    Engine::Ref<Engine::Transform> target;  // the ball, once the match is initialised
    float minZ = 10.0f;
    glm::vec3 axisMultipliers{0.0f};
    glm::vec3 maxExtents{0.0f};
    float smoothTime = 0.3f;
    float currentXOffset = 0.0f, currentYOffset = 0.0f, currentZOffset = 0.0f;
    float currentXVelocity = 0.0f, currentYVelocity = 0.0f, currentZVelocity = 0.0f;
    float lastZDist = 0.0f;

    void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) override;

    static void DescribeFields(auto& t) {
        using E = TARNCameraHeightExt;
        t.Field("minZ", &E::minZ)
            .Field("axisMultipliers", &E::axisMultipliers)
            .Field("maxExtents", &E::maxExtents)
            .Field("smoothTime", &E::smoothTime);
    }

protected:
    void OnEnable() override;

private:
    static Engine::Routine TakeBallWhenReady(Engine::Ref<TARNCameraHeightExt> self);
};

}  // namespace TARN::Cameras
