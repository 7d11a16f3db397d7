#pragma once
// A character's movement, animation and collider tuning: a designer data
// asset ("Characters/CharacterSettings" is the default one). Every built
// VurAvur receives the same default instance, so the characters share it and
// never write it, apart from the ControllerType label.
//
// Several fields are tuning slots that no code reads (marked below); they
// keep their place and defaults so designer files round-trip unchanged.
#include <memory>

#include "characters/settings/ControllerType.h"
#include "characters/settings/KeyCode.h"
#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/components/LayerMaskField.h"

namespace Corvane::Characters::DudAzezi {
class VidAdurMotionMap;  // the animator's action table
}

namespace Corvane::Settings {

class CharacterSettings : public Engine::DataAsset {
public:
    enum class MoveMode : std::int32_t { Walk = 0, Run = 1 };
    // The frame in which inputs turn rotation/lateralMovement into move.
    enum class MoveOrigin : std::int32_t { Self = 0, MainCamera = 1, Custom = 2 };

    Settings::ControllerType ControllerType = Settings::ControllerType::Default;  // a label; see above
    KeyCode runKey = KeyCode::RightShift;
    KeyCode strafeKey = KeyCode::LeftShift;
    KeyCode jumpKey = KeyCode::Space;
    KeyCode crouchKey = KeyCode::Return;
    float movementSpeed = 2.0f;  // units per second at full input
    float RunThreshold = 0.5f;   // walking speed as a fraction of the full speed
    MoveMode moveMode = MoveMode::Walk;
    MoveOrigin moveOrigin = MoveOrigin::Self;
    Engine::Ref<Engine::Transform> customMoveOrigin;  // used when moveOrigin is Custom; may be none
    float RotationSpeed = 2.0f;                       // turning speed factor
    bool lookInCameraDirection = false;               // not read
    float turnSensitivity = 0.2f;                     // not read
    float stationaryTurnSpeedMlp = 1.0f;              // not read
    float animationSpeedMultiplier = 1.0f;            // locomotion playback speed factor
    float animationTransitionTime = 1.0f;             // cross-fade time, seconds
    Engine::Ref<Engine::Transform> gravityTarget;     // not read
    float gravityMultiplier = 2.0f;                   // not read
    float airborneThreshold = 0.6f;                   // not read
    float slopeStartAngle = 50.0f;                    // degrees; not read
    float slopeEndAngle = 85.0f;                      // degrees; not read
    float spherecastRadius = 0.1f;                    // not read
    Engine::Physics::LayerMask groundLayers;          // not read
    bool jumpEnabled = true;
    bool crouchEnabled = true;
    float colliderRadius = 1.5f;  // the physical controller's capsule
    float colliderHeight = 1.5f;
    // The animator's shared action settings, cached at run time; not designer data.
    std::shared_ptr<Corvane::Characters::DudAzezi::VidAdurMotionMap> CachedMotionMap;

    static void DescribeFields(auto& t) {
        using S = CharacterSettings;
        t.Field("ControllerType", &S::ControllerType)
            .Field("runKey", &S::runKey)
            .Field("strafeKey", &S::strafeKey)
            .Field("jumpKey", &S::jumpKey)
            .Field("crouchKey", &S::crouchKey)
            .Field("movementSpeed", &S::movementSpeed)
            .Field("RunThreshold", &S::RunThreshold)
            .Field("moveMode", &S::moveMode)
            .Field("moveOrigin", &S::moveOrigin)
            .Field("customMoveOrigin", &S::customMoveOrigin)
            .Field("RotationSpeed", &S::RotationSpeed)
            .Field("lookInCameraDirection", &S::lookInCameraDirection)
            .Field("turnSensitivity", &S::turnSensitivity)
            .Field("stationaryTurnSpeedMlp", &S::stationaryTurnSpeedMlp)
            .Field("animationSpeedMultiplier", &S::animationSpeedMultiplier)
            .Field("animationTransitionTime", &S::animationTransitionTime)
            .Field("gravityTarget", &S::gravityTarget)
            .Field("gravityMultiplier", &S::gravityMultiplier)
            .Field("airborneThreshold", &S::airborneThreshold)
            .Field("slopeStartAngle", &S::slopeStartAngle)
            .Field("slopeEndAngle", &S::slopeEndAngle)
            .Field("spherecastRadius", &S::spherecastRadius)
            .Field("groundLayers", &S::groundLayers)
            .Field("jumpEnabled", &S::jumpEnabled)
            .Field("crouchEnabled", &S::crouchEnabled)
            .Field("colliderRadius", &S::colliderRadius)
            .Field("colliderHeight", &S::colliderHeight);
    }
};

}  // namespace Corvane::Settings

template <>
struct Engine::EnumNames<Corvane::Settings::CharacterSettings::MoveMode> {
    static const std::vector<std::pair<Corvane::Settings::CharacterSettings::MoveMode, std::string_view>>&
    Get() {
        using M = Corvane::Settings::CharacterSettings::MoveMode;
        static const std::vector<std::pair<M, std::string_view>> names{{M::Walk, "Walk"}, {M::Run, "Run"}};
        return names;
    }
};

template <>
struct Engine::EnumNames<Corvane::Settings::CharacterSettings::MoveOrigin> {
    static const std::vector<std::pair<Corvane::Settings::CharacterSettings::MoveOrigin, std::string_view>>&
    Get() {
        using O = Corvane::Settings::CharacterSettings::MoveOrigin;
        static const std::vector<std::pair<O, std::string_view>> names{
            {O::Self, "Self"}, {O::MainCamera, "MainCamera"}, {O::Custom, "Custom"}};
        return names;
    }
};
