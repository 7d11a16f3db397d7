/*
 * Enabled cameras sit in one shared registry, each stamped from a rising counter, and Live picks
 * among them by priority, then stamp. UpdateState rebuilds the placement from the targets on each
 * call and passes it through the extensions after each stage, without moving the virtual camera's
 * own transform.
 */
#include "match/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::Cameras {

namespace {

// A function-local static is built on first use, so it exists before the first camera registers.
std::vector<Engine::Ref<VirtualCamera>>& Registry() {
    static std::vector<Engine::Ref<VirtualCamera>> cameras;
    return cameras;
}

std::uint64_t s_nextStamp = 1;

glm::quat LookRotation(const glm::vec3& direction) {
    // A target at the camera's own position gives no direction; the identity rotation looks along
    // +z.
    if (glm::dot(direction, direction) < 1e-10f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (std::fabs(glm::dot(forward, up)) > 0.999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    // The engine's cameras look along +z: build the basis with +z forward.
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

}  // namespace

void VirtualCamera::OnEnable() {
    _stamp = s_nextStamp++;
    auto& cameras = Registry();
    // Drops dead entries and this camera's earlier one, so enabling again moves it to the end
    // without a duplicate.
    std::erase_if(cameras, [this](const Engine::Ref<VirtualCamera>& c) { return !c || c.Get() == this; });
    cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(Registry(), [this](const Engine::Ref<VirtualCamera>& c) { return !c || c.Get() == this; });
}

std::vector<VirtualCamera*> VirtualCamera::Enabled() {
    std::vector<VirtualCamera*> out;
    for (const auto& ref : Registry())
        if (VirtualCamera* camera = ref.Get(); camera && camera->IsActiveAndEnabled()) out.push_back(camera);
    return out;
}

// Of two cameras at priority 10 with stamps 3 and 7, the second wins; one at priority 11 beats
// both whatever its stamp.
VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Enabled())
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->_stamp > live->_stamp))
            live = camera;
    return live;
}

CameraState VirtualCamera::UpdateState(float deltaTime) {
    const Engine::Transform* own = GetTransform();
    const std::vector<CameraExtension*> extensions = GetComponents<CameraExtension>();
    _state.rawPosition = follow ? follow->GetPosition() + followOffset : own->GetPosition();
    for (CameraExtension* extension : extensions)
        if (extension->IsActiveAndEnabled())
            extension->PostPipelineStageCallback(*this, CameraStage::Body, _state, deltaTime);
    // Aimed from the position the body extensions left, so a camera they moved still looks at its
    // target.
    _state.rawOrientation =
        lookAt ? LookRotation(lookAt->GetPosition() - _state.rawPosition) : own->GetRotation();
    for (CameraExtension* extension : extensions)
        if (extension->IsActiveAndEnabled())
            extension->PostPipelineStageCallback(*this, CameraStage::Aim, _state, deltaTime);
    return _state;
}

}  // namespace TARN::Cameras
