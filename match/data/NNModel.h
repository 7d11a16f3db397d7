#pragma once
// A policy model as the game hands it to a brain: the inference engine's
// converted model plus the name it was loaded under. NNModelUtil::Create
// makes one from an .onnx file; until LoadData fills it, `modelData` is null.
#include <memory>
#include <string>

#include "engine/ml/onnx/PolicyModel.h"

namespace QEL::AI::Data {

struct NNModel {
    std::string name;  // the .onnx file's name without its extension
    std::shared_ptr<const Engine::ML::PolicyModel>
        modelData;  // null until loaded; shareable by any number of runners
};

}  // namespace QEL::AI::Data
