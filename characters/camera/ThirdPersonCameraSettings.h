/*
 * Holds the values the follow camera reads on each step, along with tables that give its fields
 * and enumerators their names. The input fields shape yaw, pitch and the zoom request, the follow
 * and zoom fields set how fast the camera closes its gaps, and the blocking fields shape the
 * sphere cast. The camera looks the values up again each time it uses them, so edits act while it
 * runs.
 */
#pragma once
// Tuning of the orbiting follow camera: a designer data asset. Note that the
// camera writes `distance` (its current zoom), so cameras sharing one asset
// share their zoom.
#include "characters/settings/KeyCode.h"
#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/components/LayerMaskField.h"

namespace Corvane::Settings {

class ThirdPersonCameraSettings : public Engine::DataAsset {
public:
    // Selects the callback that moves the camera: the frame update, the physics step or the late
    // update. LatePhysicsStep also moves in the late update, but only when a physics step has run
    // since, using the summed physics time.
    enum class UpdateMode : std::int32_t {
        EachFrame = 0,
        EachPhysicsStep = 1,
        LateFrame = 2,
        LatePhysicsStep = 3
    };
    // The button modes let the mouse turn the camera only while that button is held; otherwise the
    // rotate keys do. Always leaves the keys unused.
    enum class RotationMode : std::int32_t { LeftMouseButton = 0, RightMouseButton = 1, Always = 2 };

    UpdateMode updateMode = UpdateMode::LateFrame;
    bool lockCursor = true;
    float mouseSensitivity = 0.25f;  // zoom step of the scroll wheel
    KeyCode moveForwardKey = KeyCode::KeypadPlus;
    KeyCode moveBackKey = KeyCode::KeypadMinus;
    KeyCode rotateLeftKey = KeyCode::Keypad6;
    KeyCode rotateRightKey = KeyCode::Keypad4;
    KeyCode rotateUpKey = KeyCode::Keypad8;
    KeyCode rotateDownKey = KeyCode::Keypad2;
    // Divided by 100 before use, so 1 asks for a zoom step of 0.01 while a key is held.
    float keyboardMoveSensitivity = 1.0f;
    // Stands in for the mouse axis and is then multiplied by rotationSensitivity: 0.1 * 3.5 turns
    // 0.35 degrees per late update.
    float keyboardRotateSensitivity = 0.1f;
    KeyCode thing = KeyCode::None;  // not read
    RotationMode rotationMode = RotationMode::LeftMouseButton;
    Engine::Ref<Engine::Transform> rotationSpace;  // none: world up
    float rotationSensitivity = 3.5f;
    // Pitch limits, where positive looks down. The minimum must not be above the maximum, because
    // they go straight to std::clamp.
    float yMinLimit = -20.0f;  // degrees
    float yMaxLimit = 80.0f;
    bool smoothFollow = true;
    // Shifts the orbit's pivot in the camera's rotated axes, so the shift turns with the view
    // rather than with the target.
    glm::vec3 offset{0.0f, 1.5f, 0.5f};
    // Share of the remaining gap closed per second of step time; read only while smoothFollow is
    // on.
    float followSpeed = 10.0f;
    float distance = 10.0f;  // the current distance; the camera writes it
    // Wins over maxDistance when the two are set the wrong way round.
    float minDistance = 4.0f;
    float maxDistance = 10.0f;
    float zoomSpeed = 10.0f;
    Engine::Physics::LayerMask blockingLayers;  // none
    // Both the size of the swept sphere and the amount by which the sweep is shortened.
    float blockingRadius = 1.0f;
    float blockingSmoothTime = 0.1f;
    // Starts the sweep this far in front of the pivot; the camera takes it off the hit distance
    // again.
    float blockingOriginOffset = 0.0f;
    // Share of the radius held back from the obstacle: 1 stops at the sphere's centre at the hit,
    // 0 goes a full radius further.
    float blockedOffset = 0.5f;

    // Pairs each described field with its name. A new tuning field needs a row here to be
    // described; `thing` has none.
    static void DescribeFields(auto& t) {
        using S = ThirdPersonCameraSettings;
        t.Field("updateMode", &S::updateMode)
            .Field("lockCursor", &S::lockCursor)
            .Field("mouseSensitivity", &S::mouseSensitivity)
            .Field("moveForwardKey", &S::moveForwardKey)
            .Field("moveBackKey", &S::moveBackKey)
            .Field("rotateLeftKey", &S::rotateLeftKey)
            .Field("rotateRightKey", &S::rotateRightKey)
            .Field("rotateUpKey", &S::rotateUpKey)
            .Field("rotateDownKey", &S::rotateDownKey)
            .Field("keyboardMoveSensitivity", &S::keyboardMoveSensitivity)
            .Field("keyboardRotateSensitivity", &S::keyboardRotateSensitivity)
            .Field("rotationMode", &S::rotationMode)
            .Field("rotationSpace", &S::rotationSpace)
            .Field("rotationSensitivity", &S::rotationSensitivity)
            .Field("yMinLimit", &S::yMinLimit)
            .Field("yMaxLimit", &S::yMaxLimit)
            .Field("smoothFollow", &S::smoothFollow)
            .Field("offset", &S::offset)
            .Field("followSpeed", &S::followSpeed)
            .Field("distance", &S::distance)
            .Field("minDistance", &S::minDistance)
            .Field("maxDistance", &S::maxDistance)
            .Field("zoomSpeed", &S::zoomSpeed)
            .Field("blockingLayers", &S::blockingLayers)
            .Field("blockingRadius", &S::blockingRadius)
            .Field("blockingSmoothTime", &S::blockingSmoothTime)
            .Field("blockingOriginOffset", &S::blockingOriginOffset)
            .Field("blockedOffset", &S::blockedOffset);
    }
};

}  // namespace Corvane::Settings

// Gives the update modes their names; a new enumerator needs its own row.
template <>
struct Engine::EnumNames<Corvane::Settings::ThirdPersonCameraSettings::UpdateMode> {
    static const std::vector<
        std::pair<Corvane::Settings::ThirdPersonCameraSettings::UpdateMode, std::string_view>>&
    Get() {
        using M = Corvane::Settings::ThirdPersonCameraSettings::UpdateMode;
        // Built on the first call and kept for the program's life, so the returned reference stays
        // valid.
        static const std::vector<std::pair<M, std::string_view>> names{
            {M::EachFrame, "EachFrame"},
            {M::EachPhysicsStep, "EachPhysicsStep"},
            {M::LateFrame, "LateFrame"},
            {M::LatePhysicsStep, "LatePhysicsStep"}};
        return names;
    }
};

// The same kind of table for the rotation modes, likewise to be extended together with the
// enumeration.
template <>
struct Engine::EnumNames<Corvane::Settings::ThirdPersonCameraSettings::RotationMode> {
    static const std::vector<
        std::pair<Corvane::Settings::ThirdPersonCameraSettings::RotationMode, std::string_view>>&
    Get() {
        using M = Corvane::Settings::ThirdPersonCameraSettings::RotationMode;
        static const std::vector<std::pair<M, std::string_view>> names{
            {M::LeftMouseButton, "LeftMouseButton"},
            {M::RightMouseButton, "RightMouseButton"},
            {M::Always, "Always"}};
        return names;
    }
};
