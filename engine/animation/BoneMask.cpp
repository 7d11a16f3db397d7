/*
 * Turns bone names into one weight per skeleton bone, in bone order. Named subtrees are joined;
 * overlapping or repeated names change nothing, since a weight is set to 1, not added.
 */
#include "engine/animation/BoneMask.h"

#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"

namespace Engine {

std::vector<float> BoneMask::Resolve(const Skeleton& skeleton) const {
    const int count = static_cast<int>(skeleton.GetBoneCount());
    if (bones.empty()) return std::vector<float>(static_cast<std::size_t>(count), 1.0f);
    // If the skeleton has none of the names, this all-zero list is the result, the opposite of an
    // empty mask.
    std::vector<float> weights(static_cast<std::size_t>(count), 0.0f);
    for (const std::string& name : bones) {
        const int root = skeleton.FindBone(name);
        if (root < 0) {
            Log::Warning("bone mask names " + name + ", which the skeleton lacks");
            continue;
        }
        // Parents come first, so one pass from the root finds its subtree.
        for (int b = root; b < count; ++b)
            if (skeleton.IsInSubtree(b, root)) weights[static_cast<std::size_t>(b)] = 1.0f;
    }
    return weights;
}

}  // namespace Engine
