#pragma once
// What a behaviour acts with: the shape of its actions (ActionSpec) and one
// decision's values (ActionBuffers). The game's policies are continuous only
// (28 scores, no discrete branch); discrete branches are kept so a trainer
// or a designer can describe them, and arrive empty.
#include <cstddef>
#include <vector>

namespace Engine::ML {

struct ActionSpec {
    int numContinuousActions = 0;
    std::vector<int> branchSizes;  // one entry per discrete branch: how many choices it has

    static ActionSpec MakeContinuous(int count) { return ActionSpec{count, {}}; }
    int NumDiscreteBranches() const { return static_cast<int>(branchSizes.size()); }
    friend bool operator==(const ActionSpec&, const ActionSpec&) = default;

    static void DescribeFields(auto& t) {
        t.Field("numContinuousActions", &ActionSpec::numContinuousActions)
            .Field("branchSizes", &ActionSpec::branchSizes);
    }
};

struct ActionBuffers {
    std::vector<float> continuousActions;  // numContinuousActions values
    std::vector<int> discreteActions;      // one chosen index per branch

    ActionBuffers() = default;
    explicit ActionBuffers(const ActionSpec& spec)
        : continuousActions(
              static_cast<std::size_t>(spec.numContinuousActions > 0 ? spec.numContinuousActions : 0)),
          discreteActions(spec.branchSizes.size()) {}

    // Zeros every value, keeping the sizes.
    void Clear();
    bool IsEmpty() const { return continuousActions.empty() && discreteActions.empty(); }
};

}  // namespace Engine::ML
