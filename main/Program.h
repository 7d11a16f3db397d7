#pragma once
#include "main/CommandLine.h"

namespace TARN {

// Starts the engine with the game's start-up hooks and runs the frame loop
// until the game quits or the frame limit is reached. Returns the exit code.
int RunProgram(const CommandLine& commandLine);

}  // namespace TARN
