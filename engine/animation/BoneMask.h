#pragma once
// Which bones a layer drives: a list of bones, each taken with everything
// below it ("Spine" = the whole upper body). An empty mask drives every bone.
// Designer data: read through its field table as {"bones": ["Spine", ...]}.
#include <string>
#include <vector>

namespace Engine {

class Skeleton;

struct BoneMask {
    std::vector<std::string> bones;  // subtree roots; empty = all bones

    // 1 for each bone of `skeleton` inside the mask, 0 otherwise. Names the
    // skeleton lacks are skipped with a warning.
    std::vector<float> Resolve(const Skeleton& skeleton) const;

    static void DescribeFields(auto& t) { t.Field("bones", &BoneMask::bones); }
};

}  // namespace Engine
