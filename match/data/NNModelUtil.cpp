/*
 * Checks a path to an .onnx file, reads its bytes and has the inference engine convert them into a
 * policy model. Create makes an empty model and passes it to LoadData, which runs the checks, the
 * read and the conversion in turn and writes to the model last.
 */
#include "match/data/NNModelUtil.h"

#include <cstddef>
#include <exception>
#include <filesystem>
#include <span>

#include "core/util/FileUtil.h"
#include "engine/base/FileSystem.h"
#include "match/data/NNModelException.h"

namespace QEL::AI::Data {

std::shared_ptr<NNModel> NNModelUtil::Create(const std::string& onnxFilePath) {
    auto model = std::make_shared<NNModel>();
    LoadData(model.get(), onnxFilePath);
    return model;
}

void NNModelUtil::LoadData(NNModel* model, const std::string& onnxFilePath) {
    using Core::Util::FileUtil;
    if (!model) throw NNModelException("unable to load Data from onnx file to null model");

    // With an error code the test returns false instead of throwing, so a missing file and a
    // directory both end in the exception below.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(onnxFilePath, ec))
        throw NNModelException("unable to load data, Invalid path " + onnxFilePath);

    // The comparison is exact: "policy.ONNX" is refused like any other extension.
    const std::size_t dot = onnxFilePath.rfind('.');
    // The npos test must come first: npos + 1 wraps to 0, so a file called just "onnx" would pass.
    // For "a/policy.onnx" the dot is at 8 and the comparison starts at 9.
    if (dot == std::string::npos || onnxFilePath.compare(dot + 1, std::string::npos, "onnx") != 0)
        throw NNModelException("unable to load data, Invalid file extension (must be .onnx)");

    const std::string name = FileUtil::GetNameFromPath(onnxFilePath, false);
    const std::string convertError =
        "unable to convert data loaded from " + onnxFilePath + " to " + MODEL_FORMAT_NAME + ": ";
    Engine::FileReadResult read = Engine::FileSystem::ReadFile(onnxFilePath);
    if (!read) throw NNModelException(convertError + read.error);
    std::shared_ptr<const Engine::ML::PolicyModel> converted;
    try {
        converted = Engine::ML::PolicyModel::FromBytes(
            std::as_bytes(std::span(read.bytes->data(), read.bytes->size())), name);
    } catch (const std::exception& e) {
        // ModelLoadError for anything the engine refuses; a corrupt file must
        // reach the caller as this error, whatever the engine threw.
        throw NNModelException(convertError + e.what());
    }
    // Nothing above touches the model, so a failed load keeps its former name and data.
    model->name = name;
    model->modelData = std::move(converted);
}

}  // namespace QEL::AI::Data
