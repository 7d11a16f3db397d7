#pragma once
// An orbiting follow camera for a character: mouse or keypad input turns it
// around its target, the scroll wheel or keypad zooms it between the
// settings' minimum and maximum distance, it follows the target smoothly
// with an offset, and a sphere cast pulls it in front of blocking geometry.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "characters/camera/ThirdPersonCameraSettings.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "engine/render/Camera.h"

namespace Corvane::Cameras {

class ThirdPersonCamera : public QEL::Core::CoreBehaviour {
public:
    using UpdateMode = Settings::ThirdPersonCameraSettings::UpdateMode;
    using RotationMode = Settings::ThirdPersonCameraSettings::RotationMode;

    glm::vec3 _targetDistance{0.0f};  // not read
    glm::vec3 _smoothPosition{0.0f};  // the smoothed target position
    float _blockedDistance = 10.0f;
    float _blockedDistanceV = 0.0f;  // smoothing velocity of the blocked distance
    glm::quat _rotationForSpace{1.0f, 0.0f, 0.0f, 0.0f};
    bool _fixedFrame = false;      // a physics step was seen since the last late step
    float _fixedDeltaTime = 0.0f;  // physics time summed since then
    glm::vec3 _lastUp{0.0f, 1.0f, 0.0f};
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _targetPosition{0.0f};
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Camera> _camera;
    float distanceTarget = 0.0f;
    glm::vec3 MoveDirection{0.0f};
    float XRotation = 0.0f;  // yaw, degrees
    float YRotation = 0.0f;  // pitch, degrees

    virtual Settings::ThirdPersonCameraSettings* GetSettings() const { return _settings.Get(); }
    virtual void SetSettings(Settings::ThirdPersonCameraSettings* settings) { _settings = settings; }

    static float ClampAngle(float angle, float min, float max);
    void SetAngles(const glm::quat& rotation);
    void SetAngles(float yaw, float pitch);
    void ResetSettings() { _settings = nullptr; }

    void UpdateInput();
    glm::vec2 GetRotationInput() const;
    void SetRotation(const glm::vec2& input);
    float GetMovementInput() const;
    void SetMoveDirection(float amount);
    void CalculateTargetRotation(float deltaTime);
    virtual void CalculateTargetPosition(float deltaTime);
    virtual void UpdateTransform(float deltaTime);

    static void DescribeFields(auto& t) {
        t.Field("_target", &ThirdPersonCamera::_target).Field("Settings", &ThirdPersonCamera::_settings);
    }

protected:
    void InitializeDependencies() override;
    void OnAwake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

private:
    Engine::Ref<Settings::ThirdPersonCameraSettings> _settings;
};

}  // namespace Corvane::Cameras
