#pragma once
// The one humanoid skeleton shared by the match rig and the UI rig. Clips are
// written against these bone names, so every clip plays on both rigs.
//
// Space: y up, the figure faces +z, its right hand is on +x. Offsets are the
// bind-pose translation of a bone from its parent, in metres; bind rotations
// are identity, so a bone's model-space bind position is the sum of the
// offsets from the root. The figure stands about 1.8 m tall with its feet on
// y = 0 and its arms held down at a slight angle.
//
// Bones are listed parents first; `parent` is an index into the same list.
#include <array>
#include <cstddef>
#include <string_view>

namespace TARN::AssetGen {

struct HumanoidBoneDef {
    std::string_view name;
    int parent;     // index in kHumanoidBones, -1 for the root
    float x, y, z;  // bind offset from the parent
};

// "Body_Head_Ctrl" is the head bone the avatar turns towards a look-at target.
inline constexpr std::array<HumanoidBoneDef, 18> kHumanoidBones{{
    {"Root", -1, 0.0f, 0.0f, 0.0f},
    {"Hips", 0, 0.0f, 0.95f, 0.0f},
    {"Spine", 1, 0.0f, 0.15f, 0.0f},
    {"Chest", 2, 0.0f, 0.22f, 0.0f},
    {"Neck", 3, 0.0f, 0.22f, 0.0f},
    {"Body_Head_Ctrl", 4, 0.0f, 0.10f, 0.0f},
    {"UpperArm_L", 3, -0.20f, 0.16f, 0.0f},
    {"LowerArm_L", 6, -0.04f, -0.28f, 0.0f},
    {"Hand_L", 7, -0.02f, -0.26f, 0.0f},
    {"UpperArm_R", 3, 0.20f, 0.16f, 0.0f},
    {"LowerArm_R", 9, 0.04f, -0.28f, 0.0f},
    {"Hand_R", 10, 0.02f, -0.26f, 0.0f},
    {"UpperLeg_L", 1, -0.11f, -0.05f, 0.0f},
    {"LowerLeg_L", 12, 0.0f, -0.42f, 0.0f},
    {"Foot_L", 13, 0.0f, -0.40f, 0.0f},
    {"UpperLeg_R", 1, 0.11f, -0.05f, 0.0f},
    {"LowerLeg_R", 15, 0.0f, -0.42f, 0.0f},
    {"Foot_R", 16, 0.0f, -0.40f, 0.0f},
}};

// Index of a bone by name, -1 when there is none (usable at compile time).
constexpr int FindHumanoidBone(std::string_view name) {
    for (int i = 0; i < static_cast<int>(kHumanoidBones.size()); ++i)
        if (kHumanoidBones[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

// The bone whose horizontal motion in-place clips remove.
inline constexpr std::string_view kHumanoidRootMotionBone = "Hips";

}  // namespace TARN::AssetGen
