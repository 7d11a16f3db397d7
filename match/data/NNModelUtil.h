#pragma once
// Turns an .onnx file into a model the brains can run. The file is read
// once and converted by the inference engine (engine/ml/onnx) straight from
// its bytes; nothing is written next to the file.
#include <memory>
#include <string>

#include "match/data/NNModel.h"

namespace QEL::AI::Data {

class NNModelUtil {
public:
    // A new model filled by LoadData. Throws NNModelException.
    static std::shared_ptr<NNModel> Create(const std::string& onnxFilePath);

    // Fills `model` from the file. Each failure throws NNModelException, in
    // this order: no model, no such file, a name whose text after the last
    // '.' is not exactly "onnx", bytes the inference engine cannot convert
    // (the engine's reason follows the path). `model` is left untouched on
    // failure.
    static void LoadData(NNModel* model, const std::string& onnxFilePath);

    // The inference engine's model format, as error messages name it.
    static constexpr const char* MODEL_FORMAT_NAME = "PolicyModel";
};

}  // namespace QEL::AI::Data
