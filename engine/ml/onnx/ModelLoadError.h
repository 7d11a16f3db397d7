#pragma once
// Every reason a policy model cannot be loaded: unreadable or corrupt file,
// an operator or a use of one the engine does not run, no observation input
// or action output of the expected size. The message says which, in words a
// log reader can act on; the game wraps it with its own context.
#include <stdexcept>
#include <string>

namespace Engine::ML {

class ModelLoadError : public std::runtime_error {
public:
    explicit ModelLoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine::ML
