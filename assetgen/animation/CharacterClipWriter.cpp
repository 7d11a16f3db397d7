/*
 * Generates the character's animation clips from formulas and writes them, with the skeleton, as
 * one self-contained glTF file. BuildClips lists each clip with its length, flags, events and a
 * function that poses the bones at a given time. WriteAll samples that function at even steps,
 * turns the angles into quaternions and stores them through BufferBuilder, whose accessor indices
 * the animation samplers refer to. The binary data is embedded only after the last clip, when its
 * size is known. ClipNames reads the same list, so the names it gives match those in the file.
 */
#include "assetgen/animation/CharacterClipWriter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "assetgen/characters/HumanoidSkeleton.h"
#include "engine/crypto/Base64.h"

namespace TARN::AssetGen {

namespace {

using nlohmann::json;

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kKeysPerSecond = 30.0f;
// Bone index, index into Pose::euler and glTF node index are one and the same number throughout,
// so the order of kHumanoidBones ties them together.
constexpr std::size_t kBoneCount = kHumanoidBones.size();

// One sampled pose: per bone Euler angles (radians, applied z, then y, then
// x... see ToQuat) and the hips' offset from their bind position.
struct Pose {
    // Zero angles give the identity rotation, so a bone that a clip doesn't mention stays in its
    // bind orientation.
    std::array<glm::vec3, kBoneCount> euler{};
    glm::vec3 hips{0.0f};

    // Returns a reference, which is what lets clips chain assignments to two bones. The name must
    // be one that FindHumanoidBone knows, since its result is used as an index without a range
    // check.
    glm::vec3& operator[](std::string_view bone) {
        return euler[static_cast<std::size_t>(FindHumanoidBone(bone))];
    }
};

// Clips are built with positional braces, so the order of these fields is part of how BuildClips
// works. A looping clip needs a pose function that gives the same pose at 0 and at `length`,
// because both ends are stored as keys; otherwise it jumps at each wrap.
struct ClipSpec {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    // Like `loop`, this changes nothing in the sampling; it is only passed on in the animation's
    // extras.
    bool inPlace = true;
    // Called once per key with a fresh zero pose, so it sets only what it moves. It runs after
    // BuildClips has returned and must therefore hold its parameters by value.
    std::function<void(float t, Pose&)> pose;  // t in seconds, 0 to length
    // Pairs of event name and time in seconds from the clip's start.
    std::vector<std::pair<std::string, float>> events;
};

// As a product acting on a vector, this turns about z first, then x, then y, all in the parent's
// axes. Changing the order alters every bone that has more than one angle set.
glm::quat ToQuat(const glm::vec3& e) {
    // Yaw about y, then pitch about x, then roll about z: a limb's swing (x)
    // stays in its own plane whatever the body's turn.
    return glm::angleAxis(e.y, glm::vec3(0, 1, 0)) * glm::angleAxis(e.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(e.z, glm::vec3(0, 0, 1));
}

float Smooth(float x) {
    // Envelope passes values outside 0 to 1 and relies on this clamp to get a flat 0 before a ramp
    // and a flat 1 after it.
    x = std::fmin(1.0f, std::fmax(0.0f, x));
    // Eases in and out with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75
    // gives about 0.84.
    return x * x * (3.0f - 2.0f * x);
}

// Rises over [a, b], holds, falls over [c, d] (0 outside).
float Envelope(float t, float a, float b, float c, float d) {
    // Expects a <= b <= c <= d. The small floor keeps a ramp of no length from dividing by zero.
    // With (0, 0.2, 1.3, 1.6), t = 0.1 is halfway up the rise and gives 0.5.
    if (t < b) return Smooth((t - a) / std::fmax(1e-4f, b - a));
    if (t <= c) return 1.0f;
    // The fall mirrors the rise: in the same example t = 1.45 gives 0.5 again, and from 1.6 on the
    // result is 0.
    return 1.0f - Smooth((t - c) / std::fmax(1e-4f, d - c));
}

// The defaults are the plain walk, and the other gaits name just the fields they change.
// Designated initialisers must follow the order of declaration, so moving a field here breaks the
// callers.
struct Gait {
    float stride = 0.45f;  // leg swing, radians
    float knee = 0.5f;     // knee bend at the back swing
    float arms = 0.35f;    // arm swing
    float bounce = 0.03f;  // hips' rise and fall, m
    float lean = 0.05f;    // chest forward lean
    float side = 0.0f;     // body lean into a turn (+ left)
    float yaw = 0.0f;      // hips yaw (+ left)
    bool strafe = false;   // legs swing sideways
    float strafeSign = 1.0f;
};

// Poses one full stride for `phase` 0 to 1. Everything varies through s and c, which repeat after
// 1, so the cycle closes. At phase 0 the thighs are level with each other, the left knee is fully
// bent and the hips are lowest; at 0.25 the thighs are furthest apart and the hips are back at
// bind height.
void ApplyGait(const Gait& g, float phase, Pose& p) {
    const float s = std::sin(kTwoPi * phase);
    const float c = std::cos(kTwoPi * phase);
    if (g.strafe) {
        // Shifts the sine to 0..1 so that a thigh swings out and back without crossing its rest
        // angle. With stride 0.5 and sign 1, the left thigh moves between 0 and 0.25 while the
        // right one moves between -0.25 and 0, one out while the other is in.
        p["UpperLeg_L"].z = g.strafeSign * g.stride * 0.5f * (s + 1.0f) * 0.5f;
        p["UpperLeg_R"].z = -g.strafeSign * g.stride * 0.5f * (1.0f - s) * 0.5f;
        p["LowerLeg_L"].x = g.knee * 0.5f * std::fmax(0.0f, s);
        p["LowerLeg_R"].x = g.knee * 0.5f * std::fmax(0.0f, -s);
    } else {
        p["UpperLeg_L"].x = -g.stride * s;
        p["UpperLeg_R"].x = g.stride * s;
        // Driven by the cosine, a quarter cycle off the thigh, so each knee bends during the half
        // cycle in which its thigh angle is falling and stays straight in the other half.
        p["LowerLeg_L"].x = g.knee * std::fmax(0.0f, c);
        p["LowerLeg_R"].x = g.knee * std::fmax(0.0f, -c);
        // The foot adds a fifth of the thigh's angle, with the same sign.
        p["Foot_L"].x = -0.2f * g.stride * s;
        p["Foot_R"].x = 0.2f * g.stride * s;
    }
    // Each arm swings against the leg on its own side, whose angle is -stride * s.
    p["UpperArm_L"].x = g.arms * s;
    p["UpperArm_R"].x = -g.arms * s;
    p["UpperArm_L"].z = -0.12f;
    p["UpperArm_R"].z = 0.12f;
    p["LowerArm_L"].x = -0.3f - 0.2f * g.arms;
    p["LowerArm_R"].x = -0.3f - 0.2f * g.arms;
    // The twist scales with the arm swing: at most 0.042 rad for the walk (0.12 * 0.35) and 0.084
    // for the run.
    p["Spine"].y = 0.12f * s * g.arms;
    p["Chest"].x = g.lean;
    p["Chest"].z = g.side;
    p["Hips"].y = g.yaw;
    // The absolute value makes the hips dip twice per stride, once per step, and the minus sign
    // keeps them at or below bind height.
    p.hips.y = -g.bounce * std::fabs(c);
}

// Wraps a gait as a looping clip without events. Dividing by `length` maps the clip onto one
// stride, so the last key, at t = length, repeats the first; a shorter length means faster steps.
ClipSpec GaitClip(std::string name, float length, Gait gait) {
    return {std::move(name),
            length,
            true,
            true,
            [gait, length](float t, Pose& p) { ApplyGait(gait, t / length, p); },
            {}};
}

// Quiet standing: breathing and a head that looks about; `n` varies it.
void Idle(float t, float length, int n, Pose& p) {
    // Two breaths per clip whatever its length, so the loop closes: Idle_01 lasts 2.2 s and
    // breathes every 1.1 s.
    const float breath = std::sin(kTwoPi * t / (length / 2.0f));
    p["Chest"].x = 0.03f * breath;
    p["UpperArm_L"].z = -0.1f - 0.02f * breath;
    p["UpperArm_R"].z = 0.1f + 0.02f * breath;
    p["LowerArm_L"].x = -0.2f;
    p["LowerArm_R"].x = -0.2f;
    // `n` is a phase offset in radians. It makes the variants start with the head at different
    // angles, and being constant it leaves the loop closed.
    const float look = std::sin(kTwoPi * t / length + static_cast<float>(n));
    // The turn's reach grows from 0.15 to 0.3 rad with n % 4.
    p["Body_Head_Ctrl"].y = (0.15f + 0.05f * static_cast<float>(n % 4)) * look;
    p["Body_Head_Ctrl"].x = 0.05f * std::sin(kTwoPi * 2.0f * t / length + static_cast<float>(n));
    // Variants with n divisible by 3 get no hip sway, the others one or two parts of it.
    p["Hips"].z = 0.03f * std::sin(kTwoPi * t / length) * static_cast<float>(n % 3);
    // This applies to variants 5 and 10 and the next line to 1, 5 and 9, so variant 5 does both.
    if (n % 5 == 0) p["UpperArm_R"].x = -0.4f * std::fmax(0.0f, look);  // scratches the head
    if (n % 4 == 1) p["Spine"].y = 0.2f * look;                         // turns to look behind
    // breath + 1 runs from 0 to 2, so the hips sink by up to 2 cm and don't rise above the bind
    // position.
    p.hips.y = -0.01f * (breath + 1.0f);
}

// Builds the whole list anew on every call. Its order is the order of the names in ClipNames and
// of the animations in the file.
std::vector<ClipSpec> BuildClips() {
    std::vector<ClipSpec> clips;
    // Each clip name starts with this prefix, so whoever looks a clip up has to include it.
    const std::string rig = "Character_Rig|";

    for (int n = 1; n <= 10; ++n) {
        // Lengths run from 2.2 s to 4 s, so the variants also differ in pace.
        const float length = 2.0f + 0.2f * static_cast<float>(n);
        char name[32];
        std::snprintf(name, sizeof name, "Idle_%02d", n);
        clips.push_back(
            {rig + name, length, true, true, [n, length](float t, Pose& p) { Idle(t, length, n, p); }, {}});
    }
    clips.push_back({rig + "IdlePuffed",
                     1.0f,
                     true,
                     true,
                     [](float t, Pose& p) {
                         // Two full breaths in the clip's 1 s. The frequency has to fit the length
                         // a whole number of times for the loop to close.
                         const float breath = std::sin(kTwoPi * t * 2.0f);
                         p["Chest"].x = 0.3f + 0.06f * breath;
                         p["Body_Head_Ctrl"].x = -0.2f;
                         p["UpperArm_L"].x = -0.5f;
                         p["UpperArm_R"].x = -0.5f;
                         p["LowerArm_L"].x = -0.4f;
                         p["LowerArm_R"].x = -0.4f;
                         p.hips.y = -0.05f;
                     },
                     {}});
    clips.push_back({rig + "IdleExhasted",
                     1.4f,
                     true,
                     true,
                     [](float t, Pose& p) {
                         // A period of 0.7 s fits twice into the 1.4 s clip. Only the chest moves;
                         // the other angles hold a fixed, bent-over stance.
                         const float breath = std::sin(kTwoPi * t / 0.7f);
                         p["Spine"].x = 0.35f;
                         p["Chest"].x = 0.3f + 0.08f * breath;
                         p["Body_Head_Ctrl"].x = 0.3f;
                         p["UpperArm_L"].x = -0.9f;
                         p["UpperArm_R"].x = -0.9f;
                         p["UpperLeg_L"].x = -0.5f;
                         p["UpperLeg_R"].x = -0.5f;
                         p["LowerLeg_L"].x = 0.8f;
                         p["LowerLeg_R"].x = 0.8f;
                         p.hips.y = -0.15f;
                     },
                     {}});

    clips.push_back(GaitClip(rig + "Walk", 1.0f, {}));
    // For turns, `side` and `yaw` share a sign, positive to the left, and the right-hand clip
    // negates both.
    clips.push_back(GaitClip(rig + "WalkLeft", 1.0f, {.side = 0.12f, .yaw = 0.25f}));
    clips.push_back(GaitClip(rig + "WalkRight", 1.0f, {.side = -0.12f, .yaw = -0.25f}));
    const Gait run{.stride = 0.8f, .knee = 1.2f, .arms = 0.7f, .bounce = 0.06f, .lean = 0.25f};
    clips.push_back(GaitClip(rig + "Run", 0.66f, run));
    // Copies of the run, so a change to `run` reaches both turning clips as well.
    Gait runLeft = run, runRight = run;
    runLeft.side = 0.2f, runLeft.yaw = 0.3f;
    runRight.side = -0.2f, runRight.yaw = -0.3f;
    clips.push_back(GaitClip(rig + "RunLeft", 0.66f, runLeft));
    clips.push_back(GaitClip(rig + "RunRight", 0.66f, runRight));
    // Almost no stride but a clear knee lift, with the hips turned. Fields not named here, such as
    // bounce and lean, keep the walk's values.
    clips.push_back(
        GaitClip(rig + "WalkOnSpotLeft", 0.9f, {.stride = 0.15f, .knee = 0.6f, .arms = 0.1f, .yaw = 0.35f}));
    clips.push_back(GaitClip(rig + "WalkOnSpotRight", 0.9f,
                             {.stride = 0.15f, .knee = 0.6f, .arms = 0.1f, .yaw = -0.35f}));
    // Left and right strafes differ only in strafeSign; the right-hand one keeps the default of 1.
    clips.push_back(GaitClip(rig + "WalkStrafeLeft", 1.0f,
                             {.stride = 0.5f, .arms = 0.1f, .strafe = true, .strafeSign = -1.0f}));
    clips.push_back(GaitClip(rig + "WalkStrafeRight", 1.0f, {.stride = 0.5f, .arms = 0.1f, .strafe = true}));
    clips.push_back(GaitClip(rig + "RunStrafeLeft", 0.7f,
                             {.stride = 0.8f,
                              .knee = 1.0f,
                              .arms = 0.2f,
                              .bounce = 0.05f,
                              .lean = 0.15f,
                              .strafe = true,
                              .strafeSign = -1.0f}));
    clips.push_back(GaitClip(
        rig + "RunStrafeRight", 0.7f,
        {.stride = 0.8f, .knee = 1.0f, .arms = 0.2f, .bounce = 0.05f, .lean = 0.15f, .strafe = true}));

    // --- the twelve actions ---
    clips.push_back({rig + "Dizzy",
                     1.6f,
                     false,
                     true,
                     [](float t, Pose& p) {
                         // One envelope scales the whole pose, so the clip starts and ends in the
                         // bind pose. The action clips below fade their movement out in the same
                         // way, which lets them join other clips without a leftover offset.
                         const float w = Envelope(t, 0.0f, 0.2f, 1.3f, 1.6f);
                         p["Body_Head_Ctrl"].z = 0.35f * w * std::sin(kTwoPi * t * 1.5f);
                         p["Body_Head_Ctrl"].x = 0.25f * w * std::cos(kTwoPi * t * 1.5f);
                         p["Spine"].z = 0.15f * w * std::sin(kTwoPi * t * 0.75f);
                         p["UpperArm_L"].z = -0.6f * w;
                         p["UpperArm_R"].z = 0.6f * w;
                         p.hips.y = -0.1f * w;
                     },
                     {{"KNOCK_FINISHED", 1.6f}}});
    clips.push_back({rig + "IdleJump",
                     0.8f,
                     false,
                     true,
                     [](float t, Pose& p) {
                         // Two separate crouches, the take-off until 0.3 s and the landing from
                         // 0.6 s. They don't overlap, so their sum stays within 0 to 1.
                         const float crouch =
                             Envelope(t, 0.0f, 0.15f, 0.2f, 0.3f) + Envelope(t, 0.6f, 0.7f, 0.72f, 0.8f);
                         // Half a sine wave from 0.25 s to 0.65 s, highest at 0.45 s, where the
                         // hips are 0.45 m up. It overlaps the end of the first crouch and the
                         // start of the second, so the legs go from one into the other without
                         // straightening abruptly.
                         const float air =
                             (t > 0.25f && t < 0.65f) ? std::sin(kPi * (t - 0.25f) / 0.4f) : 0.0f;
                         p.hips.y = -0.15f * crouch + 0.45f * air;
                         p["UpperLeg_L"].x = p["UpperLeg_R"].x = -0.6f * (crouch + air);
                         p["LowerLeg_L"].x = p["LowerLeg_R"].x = 1.0f * (crouch + air);
                         p["UpperArm_L"].x = p["UpperArm_R"].x = -2.2f * air;
                     },
                     {}});
    clips.push_back({rig + "IdleCrouch",
                     0.8f,
                     false,
                     true,
                     [](float t, Pose& p) {
                         const float w = Envelope(t, 0.0f, 0.25f, 0.55f, 0.8f);
                         p.hips.y = -0.35f * w;
                         // Thigh, knee and foot angles add up to just 0.1 * w (-1.1 + 1.8 - 0.6),
                         // which keeps the foot near its bind pitch while the leg folds and the
                         // hips sink.
                         p["UpperLeg_L"].x = p["UpperLeg_R"].x = -1.1f * w;
                         p["LowerLeg_L"].x = p["LowerLeg_R"].x = 1.8f * w;
                         p["Foot_L"].x = p["Foot_R"].x = -0.6f * w;
                         p["Chest"].x = 0.4f * w;
                     },
                     {}});
    // Makes the pose function shared by Pass and Shoot. `length` must equal the clip's own length:
    // with a larger value the clip would end before the follow-through has faded.
    const auto kick = [](float strength, float length) {
        return [strength, length](float t, Pose& p) {
            // Works in fractions of the clip, so a short pass and a longer shot have the same
            // timing within the movement.
            const float u = t / length;
            // The wind-up peaks at 0.35 with no hold, exactly where the follow-through begins, and
            // is gone by 0.5; in between the two blend.
            const float back = Envelope(u, 0.0f, 0.35f, 0.35f, 0.5f);
            const float through = Envelope(u, 0.35f, 0.55f, 0.6f, 1.0f);
            // For Shoot (strength 1) the thigh goes from 0.7 back to -1.2 through the ball; for
            // Pass (0.6) from 0.42 to -0.72. The knee bend on the next line doesn't depend on
            // strength.
            p["UpperLeg_R"].x = strength * (0.7f * back - 1.2f * through);
            p["LowerLeg_R"].x = 1.3f * back + 0.2f * through;
            p["UpperArm_L"].x = -0.8f * strength * through;
            p["UpperArm_R"].z = 0.5f * strength * (back + through);
            p["Chest"].x = -0.15f * strength * through;
            // Changes sign between wind-up and follow-through, so the trunk twists one way and
            // then unwinds past the middle.
            p["Spine"].y = 0.3f * strength * (back - through);
        };
    };
    clips.push_back({rig + "Pass", 0.6f, false, true, kick(0.6f, 0.6f), {}});
    clips.push_back({rig + "Charging",
                     0.9f,
                     false,
                     true,
                     [](float t, Pose& p) {
                         const float w = Envelope(t, 0.0f, 0.3f, 0.6f, 0.9f);
                         p["Chest"].x = 0.5f * w;
                         p["Spine"].x = 0.2f * w;
                         p["UpperArm_L"].x = p["UpperArm_R"].x = 0.9f * w;
                         p["UpperLeg_L"].x = -0.4f * w;
                         p["LowerLeg_L"].x = 0.5f * w;
                         p.hips.y = -0.1f * w;
                     },
                     {}});
    clips.push_back({rig + "Stealing",
                     0.7f,
                     false,
                     true,
                     [](float t, Pose& p) {
                         const float w = Envelope(t, 0.0f, 0.25f, 0.4f, 0.7f);
                         p["UpperLeg_R"].x = -1.0f * w;
                         p["LowerLeg_R"].x = 0.2f * w;
                         p["UpperLeg_L"].x = 0.4f * w;
                         p["LowerLeg_L"].x = 0.9f * w;
                         p["Chest"].x = 0.35f * w;
                         p["UpperArm_L"].z = -0.9f * w;
                         p.hips.y = -0.2f * w;
                     },
                     {}});
    clips.push_back({rig + "Blocking",
                     0.8f,
                     false,
                     true,
                     [](float t, Pose& p) {
                         const float w = Envelope(t, 0.0f, 0.2f, 0.55f, 0.8f);
                         p["UpperArm_L"].z = -1.4f * w;
                         p["UpperArm_R"].z = 1.4f * w;
                         p["UpperLeg_L"].z = -0.25f * w;
                         p["UpperLeg_R"].z = 0.25f * w;
                         p.hips.y = -0.08f * w;
                     },
                     {}});
    clips.push_back({rig + "Tackle",
                     1.0f,
                     false,
                     true,
                     [](float t, Pose& p) {
                         // The slide is at full reach from 0.3 s to 0.7 s. The TACKLE event below
                         // sits at the start of that hold and TACKLE_FINISHED at the clip's end,
                         // so moving these times means moving the events too.
                         const float w = Envelope(t, 0.05f, 0.3f, 0.7f, 1.0f);
                         p.hips.y = -0.55f * w;
                         p["Hips"].x = -0.5f * w;
                         p["UpperLeg_R"].x = -1.1f * w;
                         p["UpperLeg_L"].x = -0.2f * w;
                         p["LowerLeg_L"].x = 1.4f * w;
                         p["Chest"].x = 0.3f * w;
                         p["UpperArm_L"].z = -1.0f * w;
                         p["UpperArm_R"].x = 0.8f * w;
                     },
                     {{"TACKLE", 0.3f}, {"TACKLE_FINISHED", 1.0f}}});
    clips.push_back({rig + "Shoot", 0.75f, false, true, kick(1.0f, 0.75f), {}});
    clips.push_back({rig + "PowerUp",
                     1.2f,
                     false,
                     true,
                     [](float t, Pose& p) {
                         // Gathering fades until 0.6 s while the burst rises from 0.5 s, so the
                         // crouch flows into the release instead of passing through the rest pose.
                         const float gather = Envelope(t, 0.0f, 0.4f, 0.45f, 0.6f);
                         const float burst = Envelope(t, 0.5f, 0.65f, 0.95f, 1.2f);
                         p.hips.y = -0.25f * gather + 0.05f * burst;
                         p["UpperLeg_L"].x = p["UpperLeg_R"].x = -0.7f * gather;
                         p["LowerLeg_L"].x = p["LowerLeg_R"].x = 1.2f * gather;
                         p["Chest"].x = 0.4f * gather - 0.25f * burst;
                         p["UpperArm_L"].z = -0.3f * gather - 2.2f * burst;
                         p["UpperArm_R"].z = 0.3f * gather + 2.2f * burst;
                         p["Body_Head_Ctrl"].x = -0.4f * burst;
                     },
                     {}});

    // Celebrations: arms up with hops, fist pumps, spins and a dance; the
    // number picks the kind and its rhythm.
    const auto celebration = [](int n, float length) {
        return [n, length](float t, Pose& p) {
            const float w = Envelope(t, 0.0f, 0.2f, length - 0.3f, length);
            // Beats per second, from 1.5 to 2.5.
            const float beat = 1.5f + 0.25f * static_cast<float>(n % 5);
            const float s = std::sin(kTwoPi * beat * t);
            switch (n % 4) {
                case 0:  // hops with both arms up
                    // The absolute value turns each sine period into two hops: at 1.5 beats that
                    // is three a second, none of them below the bind height.
                    p.hips.y = 0.2f * w * std::fabs(s);
                    p["UpperArm_L"].z = -2.5f * w;
                    p["UpperArm_R"].z = 2.5f * w;
                    p["LowerLeg_L"].x = p["LowerLeg_R"].x = 0.6f * w * std::fabs(s);
                    break;
                case 1:  // fist pumps
                    p["UpperArm_R"].x = -w * (2.0f + 0.6f * s);
                    p["LowerArm_R"].x = -w * (1.0f + 0.8f * s);
                    p["Chest"].x = -0.15f * w;
                    p["UpperLeg_L"].x = -0.3f * w;
                    break;
                case 2:  // a spin with arms out
                    // Not scaled by w: a whole turn ends facing the way it began, while fading it
                    // would spin the body back. Variants 2, 10 and 18 turn one way, 6, 14 and 22
                    // the other. At 30 keys a second each step is only some five or six degrees,
                    // so interpolation follows the turn.
                    p["Hips"].y = kTwoPi * (t / length) * (n % 8 < 4 ? 1.0f : -1.0f);
                    p["UpperArm_L"].z = -1.5f * w;
                    p["UpperArm_R"].z = 1.5f * w;
                    p.hips.y = 0.05f * w * s;
                    break;
                default:  // a swaying dance
                    p["Hips"].z = 0.2f * w * s;
                    p["Chest"].z = -0.3f * w * s;
                    // The arms move in opposition: at s = 1 the left is at -2.0 and the right at
                    // 0.4, and at s = -1 they swap sizes.
                    p["UpperArm_L"].z = -w * (1.2f + 0.8f * s);
                    p["UpperArm_R"].z = w * (1.2f - 0.8f * s);
                    p["Body_Head_Ctrl"].z = 0.2f * w * s;
                    // The positive half of the beat moves the left leg and the negative half the
                    // right, so they take turns.
                    p["UpperLeg_L"].z = -0.2f * w * std::fmax(0.0f, s);
                    p["UpperLeg_R"].z = 0.2f * w * std::fmax(0.0f, -s);
                    break;
            }
        };
    };
    clips.push_back({rig + "Celebrate", 1.6f, false, true, celebration(0, 1.6f), {}});
    // Note the argument order, length before n, the reverse of `celebration`. `n` raises the rate
    // of the head shake, n = 0 giving one per second.
    const auto sad = [](float length, int n) {
        return [length, n](float t, Pose& p) {
            const float w = Envelope(t, 0.0f, 0.4f, length - 0.4f, length);
            p["Body_Head_Ctrl"].x = 0.5f * w;
            p["Chest"].x = 0.25f * w;
            // The arms are not scaled by w, so this small angle is there from the first key to the
            // last.
            p["UpperArm_L"].z = -0.02f;
            p["UpperArm_R"].z = 0.02f;
            p["Body_Head_Ctrl"].y = 0.2f * w * std::sin(kTwoPi * t * (1.0f + static_cast<float>(n)));
            p.hips.y = -0.03f * w;
        };
    };
    clips.push_back({rig + "Sad", 1.6f, false, true, sad(1.6f, 0), {}});

    for (int n = 1; n <= 22; ++n) {
        // n % 6 spreads the lengths over 2.0 s to 2.5 s, out of step with the kinds and rhythms.
        const float length = 2.0f + 0.1f * static_cast<float>(n % 6);
        char name[32];
        std::snprintf(name, sizeof name, "Celebrate_%02d", n);
        clips.push_back({rig + name, length, false, true, celebration(n, length), {}});
    }
    // Tantrums: stamping, head shaking, flailing arms, kneeling.
    for (int n = 1; n <= 4; ++n) {
        const float length = 2.0f;
        char name[32];
        std::snprintf(name, sizeof name, "Tantrum_%02d", n);
        clips.push_back({rig + name,
                         length,
                         false,
                         true,
                         [n, length](float t, Pose& p) {
                             const float w = Envelope(t, 0.0f, 0.2f, length - 0.3f, length);
                             // Three cycles a second, six in the clip. In the stamping case only
                             // the positive halves lift the leg, which makes six stamps.
                             const float s = std::sin(kTwoPi * 3.0f * t);
                             switch (n) {
                                 case 1:  // stamping
                                     p["UpperLeg_R"].x = -0.7f * w * std::fmax(0.0f, s);
                                     p["LowerLeg_R"].x = 0.9f * w * std::fmax(0.0f, s);
                                     p["UpperArm_L"].x = p["UpperArm_R"].x = 0.4f * w;
                                     p["Chest"].x = 0.2f * w;
                                     break;
                                 case 2:  // shaking the head, hands on hips
                                     p["Body_Head_Ctrl"].y = 0.5f * w * s;
                                     p["UpperArm_L"].z = -0.7f * w;
                                     p["UpperArm_R"].z = 0.7f * w;
                                     // The forearms turn against the upper arms, which folds the
                                     // hands back in.
                                     p["LowerArm_L"].z = 1.3f * w;
                                     p["LowerArm_R"].z = -1.3f * w;
                                     break;
                                 case 3:  // flailing
                                     // The arms swing between 0.5 and 2.5 rad in size, one at its
                                     // widest while the other is at its narrowest.
                                     p["UpperArm_L"].z = -w * (1.5f + s);
                                     p["UpperArm_R"].z = w * (1.5f - s);
                                     p["Chest"].x = -0.2f * w;
                                     p["Body_Head_Ctrl"].x = -0.4f * w;
                                     break;
                                 default:  // on the knees, fists down
                                     p.hips.y = -0.45f * w;
                                     p["UpperLeg_L"].x = p["UpperLeg_R"].x = -0.2f * w;
                                     p["LowerLeg_L"].x = p["LowerLeg_R"].x = 1.5f * w;
                                     p["Chest"].x = 0.5f * w;
                                     p["UpperArm_L"].x = p["UpperArm_R"].x = -w * (1.0f + 0.4f * s);
                                     break;
                             }
                         },
                         {}});
    }
    return clips;
}

// The binary part of the file and the accessors into it.
class BufferBuilder {
public:
    // Appends floats as one accessor (with its own buffer view); answers its index.
    int Add(const std::vector<float>& values, const char* type, int components, json& gltf,
            bool minMax = false) {
        while (_bytes.size() % 4) _bytes.push_back(0);
        // Taken after the padding, so it is a multiple of 4, as glTF asks for float data.
        const std::size_t offset = _bytes.size();
        _bytes.resize(offset + values.size() * sizeof(float));
        // Copies the floats in the host's byte order; glTF data is little-endian, so this presumes
        // a little-endian machine.
        std::memcpy(_bytes.data() + offset, values.data(), values.size() * sizeof(float));
        // Read before the push, so it is the index of the view about to be added.
        const int view = static_cast<int>(gltf["bufferViews"].size());
        gltf["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", values.size() * sizeof(float)}});
        // 5126 is glTF's code for 32-bit floats. The count is in elements, not floats: 21
        // rotations are 84 values and, with 4 components, a count of 21.
        json accessor{{"bufferView", view},
                      {"componentType", 5126},
                      {"count", values.size() / static_cast<std::size_t>(components)},
                      {"type", type}};
        // glTF requires min and max on the key times of an animation. One value for each is right
        // for SCALAR data only; vector types would need one per component.
        if (minMax && !values.empty()) {
            float lo = values.front(), hi = values.front();
            for (float v : values) lo = std::fmin(lo, v), hi = std::fmax(hi, v);
            accessor["min"] = {lo};
            accessor["max"] = {hi};
        }
        gltf["accessors"].push_back(accessor);
        return static_cast<int>(gltf["accessors"].size()) - 1;
    }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace

// Goes through the full clip list but evaluates no pose, so it is cheap next to WriteAll and needs
// no file.
std::vector<std::string> CharacterClipWriter::ClipNames() {
    std::vector<std::string> names;
    for (const ClipSpec& clip : BuildClips()) names.push_back(clip.name);
    return names;
}

bool CharacterClipWriter::WriteAll() {
    json gltf{{"asset", {{"version", "2.0"}, {"generator", "tarn_assetgen"}}},
              {"scene", 0},
              {"nodes", json::array()},
              {"bufferViews", json::array()},
              {"accessors", json::array()},
              {"animations", json::array()}};
    // Node i is bone i, which lets the channels below use a bone index as their node. Only a
    // translation is given, so every bind rotation is the identity.
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        const HumanoidBoneDef& bone = kHumanoidBones[i];
        gltf["nodes"].push_back({{"name", bone.name}, {"translation", {bone.x, bone.y, bone.z}}});
    }
    json roots = json::array();
    // A second pass, because a parent's node must exist before children are attached, whatever the
    // order of the bone table. Bones with a negative parent become the scene's roots.
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        const int parent = kHumanoidBones[i].parent;
        if (parent < 0) {
            roots.push_back(i);
            continue;
        }
        json& node = gltf["nodes"][static_cast<std::size_t>(parent)];
        // Created on demand, since glTF doesn't allow an empty children list on leaf nodes.
        if (!node.contains("children")) node["children"] = json::array();
        node["children"].push_back(i);
    }
    gltf["scenes"] = json::array({{{"nodes", roots}}});
    gltf["extras"] = {{"rootMotionBone", kHumanoidRootMotionBone}};

    BufferBuilder buffer;
    const int hipsIndex = FindHumanoidBone("Hips");
    for (const ClipSpec& clip : BuildClips()) {
        // One more key than intervals, rounded up so the spacing is at most 1/30 s: a 0.66 s run
        // gives ceil(19.8) + 1 = 21 keys. The minimum of 2 keeps the division by keyCount - 1
        // valid.
        const int keyCount = std::max(2, static_cast<int>(std::ceil(clip.length * kKeysPerSecond)) + 1);
        std::vector<float> times;
        std::vector<std::vector<float>> rotations(kBoneCount);
        std::vector<float> hips;
        for (int k = 0; k < keyCount; ++k) {
            // Spreads the keys evenly from 0 to the clip's very end, so the last pose is always
            // stored.
            const float t = clip.length * static_cast<float>(k) / static_cast<float>(keyCount - 1);
            times.push_back(t);
            // A new pose for each key, so no angle carries over from the previous one.
            Pose pose;
            clip.pose(t, pose);
            for (std::size_t b = 0; b < kBoneCount; ++b) {
                const glm::quat q = glm::normalize(ToQuat(pose.euler[b]));
                rotations[b].insert(rotations[b].end(), {q.x, q.y, q.z, q.w});  // glTF order
            }
            // An animated translation replaces the node's own, so the bind position has to be
            // added to the offset; without it the hips would drop to their parent's origin.
            const HumanoidBoneDef& bind = kHumanoidBones[static_cast<std::size_t>(hipsIndex)];
            hips.insert(hips.end(), {bind.x + pose.hips.x, bind.y + pose.hips.y, bind.z + pose.hips.z});
        }
        // All samplers of the clip share this one list of times, so each output must hold exactly
        // keyCount elements.
        const int input = buffer.Add(times, "SCALAR", 1, gltf, true);
        json samplers = json::array(), channels = json::array();
        // Every other bone gets a channel even if the clip leaves it still, so playing one clip
        // after another resets what the earlier one had moved.
        for (std::size_t b = 1; b < kBoneCount; ++b) {  // the root stays put
            const int output = buffer.Add(rotations[b], "VEC4", 4, gltf);
            // samplers.size() is the index of the sampler pushed just after; swapping the two
            // pushes would make each channel point one too far.
            channels.push_back(
                {{"sampler", samplers.size()}, {"target", {{"node", b}, {"path", "rotation"}}}});
            samplers.push_back({{"input", input}, {"output", output}, {"interpolation", "LINEAR"}});
        }
        // The hips get a second channel, for translation, beside their rotation from the loop
        // above. It is the only bone whose position is animated.
        const int hipsOutput = buffer.Add(hips, "VEC3", 3, gltf);
        channels.push_back(
            {{"sampler", samplers.size()}, {"target", {{"node", hipsIndex}, {"path", "translation"}}}});
        samplers.push_back({{"input", input}, {"output", hipsOutput}, {"interpolation", "LINEAR"}});

        json events = json::array();
        for (const auto& [name, time] : clip.events) events.push_back({{"name", name}, {"time", time}});
        // glTF has no fields for looping or events, so they travel in `extras`, where the reader
        // of the file must look for them. A clip without events carries an empty list.
        gltf["animations"].push_back(
            {{"name", clip.name},
             {"samplers", samplers},
             {"channels", channels},
             {"extras", {{"loop", clip.loop}, {"inPlace", clip.inPlace}, {"events", events}}}});
    }
    // Has to come after the clip loop: the length and the encoded text cover everything the buffer
    // has gathered. Embedding it as a data URI leaves no second file to ship.
    gltf["buffers"] = json::array(
        {{{"byteLength", buffer.Bytes().size()},
          {"uri", "data:application/octet-stream;base64," + Engine::Crypto::Base64Encode(buffer.Bytes())}}});

    std::error_code ec;
    // The error code isn't examined here; if the folder can't be made, opening the temporary file
    // fails and the stream test below reports it.
    std::filesystem::create_directories(_folder, ec);
    const std::filesystem::path path = _folder / "Character_Rig.gltf";
    // Written under a temporary name in the same folder and then renamed, so a failed write leaves
    // an earlier Character_Rig.gltf untouched.
    const std::filesystem::path temp = _folder / "Character_Rig.gltf.tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << gltf.dump();
        // Also catches a file that couldn't be opened, since writing to such a stream fails. The
        // enclosing block closes the file before the rename.
        if (!out) {
            _error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        _error = "cannot write " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace TARN::AssetGen
