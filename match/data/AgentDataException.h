#pragma once
// A policy model of a training or evaluation run that is missing or cannot
// be loaded, or a model id that cannot be a file name. The message names the
// model id.
#include <stdexcept>
#include <string>

namespace QEL::AI::Data {

class AgentDataException : public std::runtime_error {
public:
    explicit AgentDataException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace QEL::AI::Data
