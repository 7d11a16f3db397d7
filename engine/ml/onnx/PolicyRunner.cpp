/*
 * Construction turns the program's slots into raw addresses, so a decision is one copy in, the
 * kernels in list order, and one copy out.
 */
#include "engine/ml/onnx/PolicyRunner.h"

#include "engine/ml/onnx/Kernels.h"

#include <cstring>
#include <stdexcept>

namespace Engine::ML {

PolicyRunner::PolicyRunner(std::shared_ptr<const PolicyModel> model) : _model(std::move(model)) {
    if (!_model) throw std::invalid_argument("PolicyRunner needs a model");
    const PolicyProgram& program = _model->_program;
    // Must come before any address is taken: resizing _scratch later would leave the bound
    // pointers dangling.
    _scratch.assign(program.scratchFloats, 0.0f);
    auto address = [&](const Slot& slot) -> float* {
        // The cast only gives both branches one type. The pool belongs to a model other runners
        // may share, so nothing may write through a constant slot.
        return slot.constant ? const_cast<float*>(program.pool.data()) + slot.offset
                             : _scratch.data() + slot.offset;
    };
    for (const ProgramStep& ps : program.steps) {
        Bound bound{&ps.step, {}, address(ps.output)};
        for (const Slot& in : ps.inputs) bound.inputs.push_back(address(in));
        _steps.push_back(std::move(bound));
    }
    _input = address(program.input);
    _output = address(program.output);
}

void PolicyRunner::Run(std::span<const float, PolicyModel::kInputSize> observation,
                       std::span<float, PolicyModel::kOutputSize> actions) {
    Run(observation.data(), actions.data());
}

void PolicyRunner::Run(const float* observation, float* actions) {
    std::memcpy(_input, observation, PolicyModel::kInputSize * sizeof(float));
    // Order matters, since a step may read scratch that an earlier one wrote.
    for (const Bound& b : _steps) Execute(*b.step, b.inputs.data(), b.output);
    std::memcpy(actions, _output, PolicyModel::kOutputSize * sizeof(float));
}

}  // namespace Engine::ML
