/*
 * Turns raw mouse and key input into an orbit around a target and writes the resulting pose to the
 * transform once per step. OnLateUpdate reads the input into yaw, pitch and a zoom request,
 * whatever the update mode; the mode decides which callback then calls UpdateTransform and with
 * how much time. A step works out the rotation first, because the pivot offset and the backward
 * direction of the position step are both taken from it. The current zoom lives in the settings
 * asset, while the wanted zoom, the smoothed pivot and the blocking state live in the component.
 * Without settings the callbacks do nothing.
 */
#include "characters/camera/ThirdPersonCamera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL2/SDL.h>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "characters/camera/SmoothDamp.h"
#include "characters/input/Keyboard.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/components/Physics.h"
#include "engine/render/Window.h"

namespace Corvane::Cameras {

using CharacterInput::Keyboard;

// Takes off at most one full turn before limiting, so -370 becomes -10 and stays -10 under limits
// of -20 to 80. min must not exceed max, since std::clamp is undefined then.
float ThirdPersonCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void ThirdPersonCamera::SetAngles(const glm::quat& rotation) {
    // Yaw and pitch of the forward axis, in degrees from 0 to 360.
    const glm::vec3 f = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // atan2 gives -180 to 180, so a forward axis of (-1, 0, 0) yields -90 and is stored as a yaw
    // of 270.
    const auto wrap = [](float degrees) { return degrees < 0.0f ? degrees + 360.0f : degrees; };
    // A positive pitch looks down, hence the negated y. The clamp keeps a component rounded
    // slightly past 1 from making asin return NaN.
    SetAngles(wrap(glm::degrees(std::atan2(f.x, f.z))),
              wrap(glm::degrees(std::asin(std::clamp(-f.y, -1.0f, 1.0f)))));
}

void ThirdPersonCamera::SetAngles(float yaw, float pitch) {
    XRotation = yaw;
    YRotation = pitch;
}

void ThirdPersonCamera::InitializeDependencies() {
    CoreBehaviour::InitializeDependencies();
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera) camera = GetGameObject()->AddComponent<Engine::Camera>();
    _camera = camera;
}

void ThirdPersonCamera::OnAwake() {
    CoreBehaviour::OnAwake();
    const Settings::ThirdPersonCameraSettings* settings = GetSettings();
    // The wanted distance starts at the asset's current one, so no zoom movement begins until
    // there is input or a limit applies.
    distanceTarget = settings ? settings->distance : 10.0f;
    const Engine::Transform* t = GetTransform();
    // Starting the smoothed pivot at the camera's own position makes a smooth follow glide in from
    // there on the first steps.
    _smoothPosition = _targetPosition = t->GetPosition();
    SetAngles(t->GetRotation());
    const Engine::Transform* space = settings ? settings->rotationSpace.Get() : nullptr;
    // Remembering the space's present up direction makes the first step apply only the tilt that
    // happens after waking, not the tilt already there.
    _lastUp = space ? space->GetRotation() * glm::vec3(0, 1, 0) : glm::vec3(0, 1, 0);
    _targetRotation = t->GetRotation();
}

void ThirdPersonCamera::OnUpdate() {
    const Settings::ThirdPersonCameraSettings* settings = GetSettings();
    if (!settings) return;
    // Set again on each update, so a change of lockCursor in the asset takes effect while running.
    if (Engine::Window::Current()) SDL_SetRelativeMouseMode(settings->lockCursor ? SDL_TRUE : SDL_FALSE);
    if (settings->updateMode == UpdateMode::EachFrame)
        UpdateTransform(static_cast<float>(Engine::Time::deltaTime()));
}

void ThirdPersonCamera::OnFixedUpdate() {
    const Settings::ThirdPersonCameraSettings* settings = GetSettings();
    if (!settings) return;
    const float step = static_cast<float>(Engine::Time::fixedDeltaTime());
    // Recorded in each mode, though only LatePhysicsStep reads the flag and the sum.
    _fixedFrame = true;
    _fixedDeltaTime += step;
    if (settings->updateMode == UpdateMode::EachPhysicsStep) UpdateTransform(step);
}

void ThirdPersonCamera::OnLateUpdate() {
    const Settings::ThirdPersonCameraSettings* settings = GetSettings();
    if (!settings) return;
    // Input comes before the step, so in the two late modes the pose already reflects what was
    // read in this call.
    UpdateInput();
    if (settings->updateMode == UpdateMode::LateFrame) {
        UpdateTransform(static_cast<float>(Engine::Time::deltaTime()));
    } else if (settings->updateMode == UpdateMode::LatePhysicsStep && _fixedFrame) {
        // Covers the physics steps since the last late step together: two steps of 0.02 s give one
        // camera step of 0.04 s. A frame without a physics step leaves the camera where it is.
        UpdateTransform(_fixedDeltaTime);
        _fixedDeltaTime = 0.0f;
        _fixedFrame = false;
    }
}

void ThirdPersonCamera::UpdateInput() {
    if (!_camera || !_camera->IsEnabled()) return;
    SetRotation(GetRotationInput());
    SetMoveDirection(GetMovementInput());
}

// The mouse and the keys exclude each other: while the mode lets the mouse turn the camera, the
// keys are not looked at. If opposite keys are held, rotateRightKey and rotateUpKey win.
glm::vec2 ThirdPersonCamera::GetRotationInput() const {
    const Settings::ThirdPersonCameraSettings& s = *GetSettings();
    const bool mouse = s.rotationMode == RotationMode::Always ||
                       (s.rotationMode == RotationMode::LeftMouseButton && Keyboard::GetMouseButton(0)) ||
                       (s.rotationMode == RotationMode::RightMouseButton && Keyboard::GetMouseButton(1));
    if (mouse) return {Keyboard::GetAxisRaw("Mouse X"), Keyboard::GetAxisRaw("Mouse Y")};
    const float k = s.keyboardRotateSensitivity;
    const float x = Keyboard::GetKey(s.rotateRightKey) ? k : Keyboard::GetKey(s.rotateLeftKey) ? -k : 0.0f;
    const float y = Keyboard::GetKey(s.rotateUpKey) ? k : Keyboard::GetKey(s.rotateDownKey) ? -k : 0.0f;
    return {x, y};
}

void ThirdPersonCamera::SetRotation(const glm::vec2& input) {
    const Settings::ThirdPersonCameraSettings& s = *GetSettings();
    XRotation += input.x * s.rotationSensitivity;
    // Subtracting makes a positive y input look up. At a pitch of 78 with sensitivity 3.5, an
    // input of -1 gives 81.5, which the default limit cuts to 80. Yaw is left unlimited.
    YRotation = ClampAngle(YRotation - input.y * s.rotationSensitivity, s.yMinLimit, s.yMaxLimit);
}

float ThirdPersonCamera::GetMovementInput() const {
    const Settings::ThirdPersonCameraSettings& s = *GetSettings();
    const float scroll = Keyboard::GetAxisRaw("Mouse ScrollWheel");
    // Only the sign of the scroll counts, not its size; with the default sensitivity a step is
    // 0.0625. Scrolling takes precedence over the zoom keys.
    if (scroll != 0.0f) return s.mouseSensitivity * (scroll > 0.0f ? -0.25f : 0.25f);
    if (Keyboard::GetKey(s.moveForwardKey)) return s.keyboardMoveSensitivity / 100.0f;
    if (Keyboard::GetKey(s.moveBackKey)) return -s.keyboardMoveSensitivity / 100.0f;
    return 0.0f;
}

void ThirdPersonCamera::SetMoveDirection(float amount) {
    MoveDirection = GetTransform()->Forward() * amount;
}

// The rotation must be settled before the position, which reads _targetRotation. With no target
// the position step returns early, so the camera still turns but stays at its last
// _targetPosition.
void ThirdPersonCamera::UpdateTransform(float deltaTime) {
    if (!_camera || !_camera->IsEnabled() || !GetSettings()) return;
    CalculateTargetRotation(deltaTime);
    CalculateTargetPosition(deltaTime);
    GetTransform()->SetPositionAndRotation(_targetPosition, _targetRotation);
}

void ThirdPersonCamera::CalculateTargetRotation(float) {
    const glm::quat yaw = glm::angleAxis(glm::radians(XRotation), glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(glm::radians(YRotation), glm::vec3(1, 0, 0));
    // Pitch is applied first, about the camera's own x axis, and yaw then turns the result about
    // the vertical, so the view never rolls.
    _targetRotation = yaw * pitch;
    if (const Engine::Transform* space = GetSettings()->rotationSpace.Get()) {
        const glm::vec3 up = space->GetRotation() * glm::vec3(0, 1, 0);
        // Adds the smallest turn from the last up direction to the present one, so the orbit
        // follows a tilting space gradually. glm::rotation expects unit vectors, hence the
        // normalizing.
        _rotationForSpace = glm::rotation(glm::normalize(_lastUp), glm::normalize(up)) * _rotationForSpace;
        _targetRotation = _rotationForSpace * _targetRotation;
        _lastUp = up;
    }
}

void ThirdPersonCamera::CalculateTargetPosition(float deltaTime) {
    const Engine::Transform* target = _target.Get();
    if (!target) return;
    Settings::ThirdPersonCameraSettings& s = *GetSettings();
    // The minimum wins when a designer sets it above the maximum.
    distanceTarget = std::max(s.minDistance, std::min(distanceTarget + MoveDirection.z, s.maxDistance));
    // Covers a share of the remaining gap: from 10 towards 8 with zoomSpeed 10 and a step of 0.02
    // s, the distance moves by 0.4 to 9.6.
    s.distance += (distanceTarget - s.distance) * s.zoomSpeed * deltaTime;

    // The share of the gap closed is limited to 1, so a long step lands on the target instead of
    // passing it; followSpeed 10 reaches that limit at 0.1 s.
    if (s.smoothFollow)
        _smoothPosition +=
            (target->GetPosition() - _smoothPosition) * std::clamp(s.followSpeed * deltaTime, 0.0f, 1.0f);
    else
        _smoothPosition = target->GetPosition();

    const glm::vec3 p = _smoothPosition + _targetRotation * s.offset;
    const glm::vec3 back = _targetRotation * glm::vec3(0.0f, 0.0f, -1.0f);
    if (s.blockingLayers.value != Engine::Physics::LayerMask::All().value) {
        std::array<Engine::RaycastHit, 8> hits;
        // Shortened by the radius so that the sphere's far side, not its centre, ends at the
        // wanted distance: 0 + 10 - 1 sweeps 9 units.
        const float length = s.blockingOriginOffset + distanceTarget - s.blockingRadius;
        const int count =
            Engine::Physics::SphereCastNonAlloc(p - back * s.blockingOriginOffset, s.blockingRadius, back,
                                                hits, std::max(0.0f, length), s.blockingLayers);
        if (count > 0) {
            // Converts the sweep distance back to one from the pivot. A hit at 3 with radius 1,
            // blockedOffset 0.5 and no origin offset gives 3.5.
            const float wanted =
                hits[0].distance + s.blockingRadius * (1.0f - s.blockedOffset) - s.blockingOriginOffset;
            _blockedDistance = SmoothDamp(_blockedDistance, wanted, _blockedDistanceV, s.blockingSmoothTime,
                                          static_cast<float>(Engine::Time::deltaTime()));
        } else {
            _blockedDistance = distanceTarget;
        }
        // Blocking can only shorten the distance. Once the way is free, the zoom easing above
        // carries the camera back out from here.
        s.distance = std::min(s.distance, _blockedDistance);
    }
    _targetPosition = p + back * s.distance;
    GetTransform()->SetPosition(_targetPosition);
}

}  // namespace Corvane::Cameras
