#pragma once
// Runs decisions of one PolicyModel: observation in, 28 action scores out,
// synchronously, batch 1. The runner owns the scratch buffers the model's
// kernels write, sized at construction, so Run never allocates and a
// runner must not be used by two threads at once. Give every brain its own
// runner; they may all share one model.
#include "engine/ml/onnx/PolicyModel.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine::ML {

class PolicyRunner {
public:
    explicit PolicyRunner(std::shared_ptr<const PolicyModel> model);
    PolicyRunner(const PolicyRunner&) = delete;
    PolicyRunner& operator=(const PolicyRunner&) = delete;

    // observation: the 3 stacked vectors of 62 in the order the policy was
    // trained with; actions receives the 28 raw scores.
    void Run(std::span<const float, PolicyModel::kInputSize> observation,
             std::span<float, PolicyModel::kOutputSize> actions);
    void Run(const float* observation, float* actions);

    const PolicyModel& Model() const { return *_model; }

private:
    // A step with its buffers resolved to addresses once.
    struct Bound {
        const Step* step;
        std::vector<const float*> inputs;
        float* output;
    };

    std::shared_ptr<const PolicyModel> _model;
    AlignedFloats _scratch;
    std::vector<Bound> _steps;
    float* _input = nullptr;
    const float* _output = nullptr;
};

}  // namespace Engine::ML
