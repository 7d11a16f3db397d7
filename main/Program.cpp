#include "main/Program.h"

#include "engine/base/Log.h"

namespace TARN {

int RunProgram(const CommandLine& commandLine) {
    // The frame loop arrives with the engine kernel.
    Engine::Log::Info("tarn started");
    return 0;
}

}  // namespace TARN
