// A whole 60-second evaluation match as the server runs it: the tarn binary
// started with --batchmode --evaluation, from spawn to exit. Reports the
// wall time of one match against its simulated time and the child's peak
// resident memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/FileSystem.h"
#include "tests/support/TempFolder.h"

// Launches the game binary as a child process for each iteration and times it from just before the
// spawn until it has been reaped. A small configuration file fixes the match length for all runs,
// while each run gets a fresh output folder. The child's console text goes to a file, from which
// the simulated time is read once it has exited. Totals gathered over the runs become the counters
// at the end.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int MATCH_SECONDS = 60;

// TARN_BINARY is returned unchecked; the caller tests that the file exists. Without it,
// /b/bench/prog leads to /b/main/tarn.
fs::path TarnBinary() {
    if (const char* binary = std::getenv("TARN_BINARY")) return binary;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "main" / "tarn";
}

void BM_EvaluationMatchProcess(benchmark::State& state) {
    const fs::path tarn = TarnBinary();
    if (!fs::exists(tarn)) {
        state.SkipWithError("no tarn binary beside the benchmarks (set TARN_BINARY)");
        return;
    }
    TestSupport::TempFolder configs;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any child reads it.
    std::ofstream(configs / "LaunchGameServer.json")
        << R"({"className": "TARN.Config.ConfigGameServer", "version": "0002", "matchDurationSeconds": )"
        << MATCH_SECONDS << "}";

    double simulated = 0.0, wall = 0.0, peakKiB = 0.0;
    for (auto _ : state) {
        TestSupport::TempFolder output;
        const std::string out = (output / "tarn.out").string();
        std::vector<std::string> args{
            tarn.string(),          "--batchmode", "--evaluation",         "--seed", "1", "--output",
            output.Path().string(), "--configs",   configs.Path().string()};
        // These pointers refer into the strings of args, which must stay alive and unchanged until
        // the spawn. The list has to end with a null pointer.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Must follow the open action: descriptor 2 copies what 1 refers to by then, so both
        // streams reach the same file.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);

        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns the error number itself, so zero is the success case.
        if (spawned != 0) {
            state.SkipWithError("tarn could not be started");
            return;
        }
        int status = 0;
        rusage usage{};
        // Reaps this child and returns its own resource usage, not a sum over earlier children.
        wait4(pid, &status, 0, &usage);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the evaluation run failed");
            return;
        }
        const std::string text = Engine::FileSystem::ReadFile(out).bytes.value_or("");
        std::smatch summary;
        // A line such as "score 2-1, 60.0 s simulated" adds 60.0. Without a match the total is
        // left as it was.
        if (std::regex_search(text, summary, std::regex(R"(score \d+-\d+, ([0-9.]+) s simulated)")))
            simulated += std::stod(summary[1]);
        wall += seconds;
        // Linux gives ru_maxrss in KiB. The largest run is kept, not an average, and 204800 would
        // be reported as 200 MiB.
        peakKiB = std::max(peakKiB, static_cast<double>(usage.ru_maxrss));
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["simulated_s"] = simulated / runs;
    state.counters["wall_s"] = wall / runs;
    state.counters["sim_per_wall"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["peak_rss_MiB"] = peakKiB / 1024.0;
}
BENCHMARK(BM_EvaluationMatchProcess)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
