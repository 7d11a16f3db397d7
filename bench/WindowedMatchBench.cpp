// Frames of the windowed evaluation match, as `tarn --evaluation --seed 7`
// plays it: the same program in its 1280 x 720 window on the real clock,
// each Application frame timed on a monotonic clock after a short warm-up.
// The frames run back to back, without the loop's pacing to 60 per second,
// and the window swaps without waiting for the vertical blank, so neither
// caps the figures. Reports the median and the worst of the measured frames.
//
// The match plays in a child process: setting the program up installs
// process-wide hooks and seams, and the final whistle ends the process.
// Needs a display: xvfb-run -a -s "-screen 0 1280x720x24".
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Time.h"
#include "engine/render/Window.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int WARM_UP_FRAMES = 60;
constexpr int MEASURED_FRAMES = 600;
constexpr std::uint64_t SEED = 7;

// What the child sends back over its pipe.
struct FrameReport {
    bool ok = false;
    double frameSeconds[MEASURED_FRAMES] = {};
    double matchSeconds = 0.0;  // scaled match time the measured frames covered
    double fixedSteps = 0.0;    // physics steps in the measured frames
    char error[256] = {};
};

void Send(int fd, const FrameReport& report) {
    const char* bytes = reinterpret_cast<const char*>(&report);
    std::size_t left = sizeof report;
    while (left > 0) {
        const ssize_t written = write(fd, bytes, left);
        if (written <= 0) break;
        bytes += written;
        left -= static_cast<std::size_t>(written);
    }
}

[[noreturn]] void Fail(int fd, FrameReport& report, const std::string& error) {
    std::snprintf(report.error, sizeof report.error, "%s", error.c_str());
    Send(fd, report);
    _exit(1);
}

[[noreturn]] void PlayInChild(int fd, const fs::path& output) {
    auto report = std::make_unique<FrameReport>();
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    TARN::CommandLine commandLine;
    commandLine.evaluation = true;
    commandLine.seed = SEED;
    commandLine.output = output.string();
    std::string error;
    const std::unique_ptr<TARN::Program> program = TARN::Program::Create(commandLine, error);
    if (!program) Fail(fd, *report, "set-up error: " + error);
    if (!program->GetRenderSystem()) Fail(fd, *report, "no window with an OpenGL 3.3 core context");

    Engine::Application& application = program->GetApplication();
    application.Startup();
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        if (!application.Frame()) Fail(fd, *report, "the run ended during the warm-up");
    const double matchStart = Engine::Time::time();
    const double fixedStart = Engine::Time::fixedTime();
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < MEASURED_FRAMES; ++i) {
        const auto start = Clock::now();
        const bool more = application.Frame();
        report->frameSeconds[i] = std::chrono::duration<double>(Clock::now() - start).count();
        if (!more) Fail(fd, *report, "the run ended after " + std::to_string(i + 1) + " measured frames");
    }
    report->matchSeconds = Engine::Time::time() - matchStart;
    report->fixedSteps =
        std::round((Engine::Time::fixedTime() - fixedStart) / Engine::Time::fixedDeltaTime());
    report->ok = true;
    Send(fd, *report);
    // No shutdown: the process goes, and the parent removes the output folder.
    _exit(0);
}

// Plays one match in a child process; false with `error` set when it failed.
bool PlayMatch(FrameReport& report, std::string& error) {
    TestSupport::TempFolder output;
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe";
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        error = "no child process";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        PlayInChild(fds[1], output.Path());
    }
    close(fds[1]);
    char* bytes = reinterpret_cast<char*>(&report);
    std::size_t got = 0;
    while (got < sizeof report) {
        const ssize_t n = read(fds[0], bytes + got, sizeof report - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got == sizeof report && !report.ok) {
        error = report.error;
        return false;
    }
    if (got != sizeof report || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the match process died (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

void BM_WindowedMatchFrame(benchmark::State& state) {
    if (!Engine::Window::IsDisplayAvailable()) {
        state.SkipWithError("no display (run under xvfb-run -a -s \"-screen 0 1280x720x24\")");
        return;
    }
    if (!std::getenv("TARN_CONTENT_DIR")) {
        const auto exe = fs::read_symlink("/proc/self/exe");
        setenv("TARN_CONTENT_DIR", (exe.parent_path().parent_path() / "content").c_str(), 1);
    }
    std::vector<double> frames;
    double matchSeconds = 0.0, fixedSteps = 0.0;
    for (auto _ : state) {
        auto report = std::make_unique<FrameReport>();
        std::string error;
        if (!PlayMatch(*report, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double total =
            std::accumulate(std::begin(report->frameSeconds), std::end(report->frameSeconds), 0.0);
        state.SetIterationTime(total);
        frames.insert(frames.end(), std::begin(report->frameSeconds), std::end(report->frameSeconds));
        matchSeconds += report->matchSeconds;
        fixedSteps += report->fixedSteps;
    }
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    const auto worst = std::max_element(frames.begin(), frames.end());
    state.counters["worst_ms"] = *worst * 1e3;
    state.counters["worst_at"] = static_cast<double>((worst - frames.begin()) % MEASURED_FRAMES);
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t mid = sorted.size() / 2;
    state.counters["median_ms"] =
        (sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2) * 1e3;
    state.counters["fps"] = static_cast<double>(frames.size()) / total;
    state.counters["match_s"] = matchSeconds / static_cast<double>(state.iterations());
    state.counters["steps_per_frame"] = fixedSteps / static_cast<double>(frames.size());
}
// One iteration is one match: the warm-up, then the measured frames (the
// time column is their sum).
BENCHMARK(BM_WindowedMatchFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
