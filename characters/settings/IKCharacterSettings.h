/*
 * Extends the character settings with plain public values that start at the defaults written
 * beside them. DescribeFields passes a table object the base class's fields, then a name and
 * member pointer for the values added here. The class has no logic of its own and checks no
 * ranges, so a value is kept as it was set.
 */
#pragma once
// Settings of the inverse-kinematics controller: the character settings plus
// locomotion, jump and wall-run tuning. No code reads the added fields yet;
// they are kept so designer assets carry them.
#include "characters/settings/CharacterSettings.h"
#include "characters/settings/MovementType.h"

namespace Corvane::Settings {

// A value added here also needs an entry in DescribeFields, or the field table does not know it.
class IKCharacterSettings : public CharacterSettings {
public:
    // EnumNames in MovementType.h supplies the written names, "RotateInDirection" and "Strafe".
    LateralMoveType lateralMoveMode = LateralMoveType::RotateInDirection;
    bool smoothMovement = false;
    float smoothMoveSpeed = 20.0f;
    float runCycleLegOffset = 0.2f;
    float smoothAccelerationTime = 0.2f;
    float linearAccelerationSpeed = 3.0f;
    float platformFriction = 7.0f;
    float groundStickyEffect = 4.0f;
    float maxVerticalVelocityOnGround = 3.0f;
    float velocityToGroundTangentWeight = 0.0f;
    bool smoothJump = true;
    float airSpeed = 6.0f;
    float airControl = 2.0f;
    float jumpPower = 12.0f;
    float jumpRepeatDelayTime = 0.0f;
    bool doubleJumpEnabled = false;
    float doubleJumpPowerMlp = 1.0f;
    // Has no initializer here, so it starts as LayerMask's own default.
    Engine::Physics::LayerMask wallRunLayers;
    float wallRunMaxLength = 1.0f;
    float wallRunMinMoveMag = 0.6f;
    float wallRunMinVelocityY = -1.0f;
    float wallRunRotationSpeed = 1.5f;
    float wallRunMaxRotationAngle = 70.0f;  // degrees
    float wallRunWeightSpeed = 5.0f;
    float crouchCapsuleScaleMlp = 0.6f;

    // Works with any table type whose Field calls can be chained. The quoted names are separate
    // from the member names: renaming a member leaves them unchanged, while editing a string
    // changes the name the table sees.
    static void DescribeFields(auto& t) {
        using S = IKCharacterSettings;
        // Without this call the table would receive none of the inherited fields.
        CharacterSettings::DescribeFields(t);
        t.Field("lateralMoveMode", &S::lateralMoveMode)
            .Field("smoothMovement", &S::smoothMovement)
            .Field("smoothMoveSpeed", &S::smoothMoveSpeed)
            .Field("runCycleLegOffset", &S::runCycleLegOffset)
            .Field("smoothAccelerationTime", &S::smoothAccelerationTime)
            .Field("linearAccelerationSpeed", &S::linearAccelerationSpeed)
            .Field("platformFriction", &S::platformFriction)
            .Field("groundStickyEffect", &S::groundStickyEffect)
            .Field("maxVerticalVelocityOnGround", &S::maxVerticalVelocityOnGround)
            .Field("velocityToGroundTangentWeight", &S::velocityToGroundTangentWeight)
            .Field("smoothJump", &S::smoothJump)
            .Field("airSpeed", &S::airSpeed)
            .Field("airControl", &S::airControl)
            .Field("jumpPower", &S::jumpPower)
            .Field("jumpRepeatDelayTime", &S::jumpRepeatDelayTime)
            .Field("doubleJumpEnabled", &S::doubleJumpEnabled)
            .Field("doubleJumpPowerMlp", &S::doubleJumpPowerMlp)
            .Field("wallRunLayers", &S::wallRunLayers)
            .Field("wallRunMaxLength", &S::wallRunMaxLength)
            .Field("wallRunMinMoveMag", &S::wallRunMinMoveMag)
            .Field("wallRunMinVelocityY", &S::wallRunMinVelocityY)
            .Field("wallRunRotationSpeed", &S::wallRunRotationSpeed)
            .Field("wallRunMaxRotationAngle", &S::wallRunMaxRotationAngle)
            .Field("wallRunWeightSpeed", &S::wallRunWeightSpeed)
            .Field("crouchCapsuleScaleMlp", &S::crouchCapsuleScaleMlp);
    }
};

}  // namespace Corvane::Settings
