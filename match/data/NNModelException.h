#pragma once
// A model file that cannot be read or converted: no model to fill, a
// missing file, a name that is not ".onnx", or bytes the inference engine
// refuses. The message says which, with the path.
#include <stdexcept>
#include <string>

namespace QEL::AI::Data {

class NNModelException : public std::runtime_error {
public:
    explicit NNModelException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace QEL::AI::Data
