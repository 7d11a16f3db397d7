#pragma once
// The bone hierarchy of a rig: names, parents, the bind pose and the inverse
// bind matrices that skinning needs. Shared, read-only, by every Animator and
// skinned mesh of the rig; clips refer to bones by name, so one clip plays on
// any skeleton that has bones of those names.
//
// Bones are stored parents first (a bone's parent has a smaller index), so a
// single forward pass computes world matrices.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/animation/BonePose.h"

namespace Engine {

struct Bone {
    std::string name;
    int parent = -1;              // index of the parent bone; -1 for a root
    BonePose bindPose;            // local pose the mesh was skinned in
    glm::mat4 inverseBind{1.0f};  // mesh space -> bone space at bind time
};

class Skeleton {
public:
    Skeleton() = default;

    // Appends a bone and returns its index. The parent must already exist
    // (or be -1) and names must be unique: breaking either is a set-up error
    // (std::invalid_argument). Without `inverseBind` it is computed from the
    // bind poses of the bone and its ancestors.
    int AddBone(std::string name, int parent, const BonePose& bindPose,
                std::optional<glm::mat4> inverseBind = std::nullopt);

    // Index of the bone with this exact name, -1 when there is none.
    int FindBone(std::string_view name) const;

    std::size_t GetBoneCount() const { return _bones.size(); }
    const Bone& GetBone(int index) const { return _bones.at(static_cast<std::size_t>(index)); }
    std::span<const Bone> GetBones() const { return _bones; }

    // True when `bone` is `ancestor` or lies below it.
    bool IsInSubtree(int bone, int ancestor) const;

    // The bone whose horizontal translation in-place clips remove: the first
    // root bone unless set (usually the hips or a "Root" bone).
    int GetRootMotionBone() const { return _rootMotionBone; }
    void SetRootMotionBone(int index);

    // Model-space bind matrices (bone -> skeleton root space), parents first.
    std::vector<glm::mat4> ComputeBindModelMatrices() const;

private:
    std::vector<Bone> _bones;
    std::unordered_map<std::string, int> _byName;
    std::vector<glm::mat4> _bindModel;  // per bone, kept for inverse-bind defaults
    int _rootMotionBone = 0;
};

}  // namespace Engine
