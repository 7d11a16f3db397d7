#pragma once
// Runs the built tarn binary as a user would, with a time limit, and keeps
// what it printed.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/FileSystem.h"
#include "engine/base/Process.h"

namespace TestSupport {

struct TarnRun {
    int exitCode = -1;  // -1: killed (a signal, or the time limit)
    bool timedOut = false;
    std::string output;  // stdout and stderr together
};

// Starts tarn with `arguments`, its output appended to `outputFile`, and
// waits at most `limit`.
inline TarnRun RunTarn(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                       std::chrono::seconds limit = std::chrono::seconds(240)) {
    std::vector<std::string> argv{TARN_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    TarnRun run;
    auto started = Engine::Process::Start({argv, outputFile, false});
    if (!started) {
        run.output = started.error;
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!started.process->HasExited()) {
        if (std::chrono::steady_clock::now() > deadline) {
            started.process->Terminate();
            started.process->WaitForExit();
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitCode = started.process->Exit() ? started.process->Exit()->exitCode : -1;
    run.output = Engine::FileSystem::ReadFile(outputFile).bytes.value_or("");
    return run;
}

}  // namespace TestSupport
