/*
 * Both ways of building a model, from a path or from bytes in memory, end in ImportOnnxModel,
 * whose program is moved into an object handed out only as shared and const.
 */
#include "engine/ml/onnx/PolicyModel.h"

#include "engine/ml/onnx/OnnxImporter.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace Engine::ML {

// PolicyRunner copies by the class's sizes through slots the importer filled in, so the two pairs
// of constants must change together or the build stops.
static_assert(PolicyModel::kInputSize == kObservationFloats && PolicyModel::kOutputSize == kActionFloats);

std::shared_ptr<const PolicyModel> PolicyModel::Load(const std::filesystem::path& file) {
    const std::string where = file.string();
    std::error_code error;
    // The error_code overload returns false instead of throwing. A directory sets no error, hence
    // the fallback text.
    if (!std::filesystem::is_regular_file(file, error))
        throw ModelLoadError(where + ": " + (error ? error.message() : std::string("not a file")));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ModelLoadError(where + ": cannot open (" + std::strerror(errno) + ")");
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ModelLoadError(where + ": read failed");
    PolicyProgram program = ImportOnnxModel(std::as_bytes(std::span(bytes)), where);
    // The private constructor rules out make_shared. A path ending in walk.onnx gives the name
    // "walk".
    return std::shared_ptr<const PolicyModel>(new PolicyModel(std::move(program), file.stem().string()));
}

std::shared_ptr<const PolicyModel> PolicyModel::FromBytes(std::span<const std::byte> bytes,
                                                          std::string sourceName) {
    PolicyProgram program = ImportOnnxModel(bytes, sourceName);
    return std::shared_ptr<const PolicyModel>(new PolicyModel(std::move(program), std::move(sourceName)));
}

const std::vector<float>* PolicyModel::ConstantOutput(std::string_view name) const {
    for (const NamedConstant& output : _program.constantOutputs)
        if (output.name == name) return &output.values;
    return nullptr;
}

}  // namespace Engine::ML
