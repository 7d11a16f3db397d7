#pragma once
// A virtual camera: a placement that the director (CameraDirector) may show
// through the real camera. Each frame the live one is placed in two stages:
// Body (its raw position: the follow target plus followOffset, or its own
// position without one) and Aim (its orientation: looking at the look-at
// target, or its own rotation without one). After each stage every
// extension on its object may change the result.
//
// Of the enabled virtual cameras the one of highest priority is live; among
// equals, the one enabled last.
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Transform.h"

namespace TARN::Cameras {

struct CameraState {
    glm::vec3 rawPosition{0.0f};
    glm::quat rawOrientation{1.0f, 0.0f, 0.0f, 0.0f};
};

enum class CameraStage { Body = 0, Aim = 1 };

class VirtualCamera;

// The per-camera extension hook: called after each stage of the placement.
class CameraExtension : public Engine::Behaviour {
public:
    virtual void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                           float deltaTime) = 0;
};

class VirtualCamera final : public Engine::Behaviour {
public:
    int priority = 10;
    glm::vec3 followOffset{0.0f, 10.0f, -15.0f};  // world offset from the follow target
    Engine::Ref<Engine::Transform> follow;        // none: the camera's own position
    Engine::Ref<Engine::Transform> lookAt;        // none: the camera's own rotation

    // Places the camera for this frame (stages and extensions) and answers it.
    CameraState UpdateState(float deltaTime);
    const CameraState& State() const { return _state; }

    // Enabled virtual cameras on active objects, in the order they were enabled.
    static std::vector<VirtualCamera*> Enabled();
    // The live one by priority and enable order, or null.
    static VirtualCamera* Live();
    std::uint64_t ActivationStamp() const { return _stamp; }

    static void DescribeFields(auto& t) {
        t.Field("priority", &VirtualCamera::priority)
            .Field("followOffset", &VirtualCamera::followOffset)
            .Field("follow", &VirtualCamera::follow)
            .Field("lookAt", &VirtualCamera::lookAt);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraState _state;
    std::uint64_t _stamp = 0;
};

}  // namespace TARN::Cameras
