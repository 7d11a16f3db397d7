#pragma once
// A trained policy loaded from an .onnx file: observation in, action scores
// out. Loading converts the graph once into a flat list of float32 kernels
// with every buffer planned (see OnnxImporter.h for which tensors are the
// policy's and what is supported); running it is PolicyRunner's job.
//
// A PolicyModel never changes after Load, so any number of runners, on any
// threads, may share one. Several brains with the same policy load it once
// and each take their own PolicyRunner.
#include "engine/ml/onnx/ModelLoadError.h"
#include "engine/ml/onnx/PolicyProgram.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::ML {

class PolicyModel {
public:
    static constexpr std::size_t kInputSize = 186;  // 3 stacked observation vectors of 62
    static constexpr std::size_t kOutputSize = 28;  // one continuous score per action

    // Throws ModelLoadError when the file cannot be read or is not a policy
    // this engine can run; the message names the file and the reason.
    static std::shared_ptr<const PolicyModel> Load(const std::filesystem::path& file);
    // Same from bytes already in memory; `sourceName` is used in messages.
    static std::shared_ptr<const PolicyModel> FromBytes(std::span<const std::byte> bytes,
                                                        std::string sourceName);

    // The file name without its extension (or the given source name).
    const std::string& Name() const { return _name; }
    // Graph names of the tensors used as observation and action scores.
    const std::string& InputName() const { return _program.inputName; }
    const std::string& OutputName() const { return _program.outputName; }
    // Kernels one decision runs, after folding and fusion.
    std::size_t StepCount() const { return _program.steps.size(); }

    // A graph output that depends on nothing at run time ("version_number",
    // "memory_size", "continuous_action_output_shape", ...), as floats; null
    // when the model has no constant output of that name.
    const std::vector<float>* ConstantOutput(std::string_view name) const;

private:
    friend class PolicyRunner;

    PolicyModel(PolicyProgram program, std::string name)
        : _program(std::move(program)), _name(std::move(name)) {}

    PolicyProgram _program;
    std::string _name;
};

}  // namespace Engine::ML
