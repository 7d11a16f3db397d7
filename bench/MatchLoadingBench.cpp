// From the kick-off to the match: the time from ShowLoadingScreen() to the
// first drawn frame of the football scene with its match set up (the intro
// over the arena), and on to the frame in which the menus are gone, as a
// signed-in guest on the offline backend meets it in the 1280 x 720 window
// on the real clock. The menus' 5 s of settling are part of the second
// figure by design.
//
// Each run is a child process (the program installs process-wide hooks);
// it signs in as a guest, starts a match record and times its frames.
// Needs a display: xvfb-run -a -s "-screen 0 1280x720x24".
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/auth/AuthController.h"
#include "app/auth/screens/Screen_Auth.h"
#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/ScreensController.h"
#include "data/backend/api/APIManager.h"
#include "data/global/ArenaData.h"
#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Window.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "match/game/TARNGame.h"
#include "tests/support/TempFolder.h"

namespace {

struct LoadingReport {
    bool ok = false;
    double toMatchFrame = 0.0;  // s from the call to the first frame drawn with the match set up
    double toMenusGone = 0.0;   // s to the frame after the menu scene was unloaded
    char error[256] = {};
};

[[noreturn]] void Finish(int fd, LoadingReport& report, const std::string& error = {}) {
    std::snprintf(report.error, sizeof report.error, "%s", error.c_str());
    report.ok = error.empty();
    [[maybe_unused]] const ssize_t written = write(fd, &report, sizeof report);
    _exit(report.ok ? 0 : 1);
}

template <typename F>
bool FramesUntil(Engine::Application& app, F done, double seconds = 60.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done())
        if (std::chrono::steady_clock::now() > deadline || !app.Frame()) return false;
    return true;
}

[[noreturn]] void LoadInChild(int fd, const std::filesystem::path& data) {
    LoadingReport report;
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    Engine::FileSystem::SetDataDirOverride(data);
    ::setenv("TARN_DATA_DIR", data.c_str(), 1);
    std::string error;
    const std::unique_ptr<TARN::Program> program = TARN::Program::Create(TARN::CommandLine{}, error);
    if (!program) Finish(fd, report, "set-up error: " + error);
    Engine::Application& app = program->GetApplication();
    app.Startup();
    auto* screens = TARN::UI::ScreensController::instance();
    using TARN::Scenes::SceneIndex;
    using TARN::Scenes::ScenesController;
    if (!FramesUntil(app, [&] {
            screens = TARN::UI::ScreensController::instance();
            return screens && dynamic_cast<TARN::Screens::Screen_Auth*>(screens->Current());
        }))
        Finish(fd, report, "no sign-in screen");
    TARN::Auth::AuthController::SetFirstTimeLaunch(false);
    TARN::Auth::AuthController::Instance()->GuestSignIn(false);
    if (!FramesUntil(app, [&] {
            return ScenesController::GetActiveScene() == SceneIndex::mainMenu &&
                   !ScenesController::isLoadingScene() && screens->LoadingScreen();
        }))
        Finish(fd, report, "no main menu");

    auto* arenas = Engine::Resources::Load<TARN::ArenaData>("Match/ArenaData");
    if (!arenas || arenas->arenas.empty()) Finish(fd, report, "no arenas");
    TARN::GlobalData::SelectedArena = arenas->arenas.front();
    auto api = TARN::API::APIManager::instance()->gameAPI;
    std::shared_ptr<TARN::TournamentResult> record, started;
    api->RequestTournamentMatch("", [&](const auto& result) { record = result.data; });
    if (!FramesUntil(app, [&] { return record != nullptr; })) Finish(fd, report, "no match record");
    api->StartTournamentEvent(record->seasonId, record->id, TARN::GlobalData::LocalUserProfile->team,
                              [&](const auto& result) { started = result.data; });
    if (!FramesUntil(app, [&] { return started != nullptr; })) Finish(fd, report, "the match did not start");
    TARN::GlobalData::SetCurrentTournamentData(started);
    for (int i = 0; i < 30; ++i) app.Frame();

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    screens->ShowLoadingScreen();
    if (!FramesUntil(app, [] {
            return ScenesController::GetActiveScene() == SceneIndex::footballGame &&
                   TARN::Game::TARNGame::initialized();
        }))
        Finish(fd, report, "no match");
    app.Frame();  // drawn with the match in it
    report.toMatchFrame = std::chrono::duration<double>(Clock::now() - start).count();
    if (!FramesUntil(app, [] { return !Engine::SceneManager::GetSceneByBuildIndex(SceneIndex::mainMenu); }))
        Finish(fd, report, "the menus stayed");
    app.Frame();
    report.toMenusGone = std::chrono::duration<double>(Clock::now() - start).count();
    Finish(fd, report);
}

void BM_KickOffToFirstMatchFrame(benchmark::State& state) {
    if (!Engine::Window::IsDisplayAvailable()) {
        state.SkipWithError("no display (run under xvfb-run -a -s \"-screen 0 1280x720x24\")");
        return;
    }
    double toMatch = 0.0, toMenus = 0.0;
    for (auto _ : state) {
        TestSupport::TempFolder data;
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            LoadInChild(fds[1], data.Path());
        }
        close(fds[1]);
        LoadingReport report;
        const ssize_t got = read(fds[0], &report, sizeof report);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (got != static_cast<ssize_t>(sizeof report) || !report.ok) {
            state.SkipWithError(got == static_cast<ssize_t>(sizeof report) ? report.error : "the child died");
            return;
        }
        state.SetIterationTime(report.toMatchFrame);
        toMatch += report.toMatchFrame;
        toMenus += report.toMenusGone;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["to_match_frame_ms"] = toMatch / runs * 1e3;
    state.counters["to_menus_gone_ms"] = toMenus / runs * 1e3;
}

}  // namespace

BENCHMARK(BM_KickOffToFirstMatchFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
