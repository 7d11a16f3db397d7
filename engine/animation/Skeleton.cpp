/*
 * Builds and queries a bone tree stored as a flat list in which a parent precedes its children.
 * AddBone keeps that order and fills the bones, their model-space bind matrices and the name
 * lookup in step, so one index serves all three.
 */
#include "engine/animation/Skeleton.h"

#include <stdexcept>

namespace Engine {

int Skeleton::AddBone(std::string name, int parent, const BonePose& bindPose,
                      std::optional<glm::mat4> inverseBind) {
    const int index = static_cast<int>(_bones.size());
    if (parent < -1 || parent >= index)
        throw std::invalid_argument("bone " + name + " names parent " + std::to_string(parent) +
                                    ", which is not an earlier bone");
    if (name.empty()) throw std::invalid_argument("a bone needs a name");
    if (_byName.contains(name)) throw std::invalid_argument("bone name " + name + " is used twice");

    // The checks come before the first store changes, so a refused bone leaves the skeleton as it
    // was.
    const glm::mat4 local = bindPose.ToMatrix();
    _bindModel.push_back(parent < 0 ? local : _bindModel[static_cast<std::size_t>(parent)] * local);
    // The map copies the name here, before the next statement moves it away.
    _byName.emplace(name, index);
    _bones.push_back(
        {std::move(name), parent, bindPose, inverseBind.value_or(glm::inverse(_bindModel.back()))});
    return index;
}

int Skeleton::FindBone(std::string_view name) const {
    const auto it = _byName.find(std::string(name));
    return it == _byName.end() ? -1 : it->second;
}

bool Skeleton::IsInSubtree(int bone, int ancestor) const {
    // Parent indices strictly decrease, so the climb ends at -1 at the latest.
    while (bone >= 0) {
        if (bone == ancestor) return true;
        bone = _bones[static_cast<std::size_t>(bone)].parent;
    }
    return false;
}

void Skeleton::SetRootMotionBone(int index) {
    if (index < 0 || index >= static_cast<int>(_bones.size()))
        throw std::invalid_argument("root motion bone " + std::to_string(index) + " does not exist");
    _rootMotionBone = index;
}

std::vector<glm::mat4> Skeleton::ComputeBindModelMatrices() const {
    return _bindModel;
}

}  // namespace Engine
