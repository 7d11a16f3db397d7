// Frames of a league match with its HUD over it, in a 1280 x 720 window:
// the match, the HUD's score, clock, countdown and blend panel, drawn and
// presented, each frame timed on a monotonic clock once the HUD is up. The
// frames run back to back on the stepped clock. Reports the median and the
// worst frame, and the HUD's own share: the same frames with the HUD hidden.
//
// The match plays in a child process: the game's set-up installs
// process-wide hooks and seams. Needs a display: xvfb-run -a -s "-screen 0 1280x720x24".
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/screens/MainCanvas.h"
#include "app/screens/ScreensController.h"
#include "core/config/Configs.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/dummy/DummyResponses.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/interaction/EventSystem.h"
#include "main/GameStartup.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/game/TARNGame.h"
#include "match/vfx/MatchStage.h"
#include "screens/match/hud/Screen_LeagueHUD.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
// Sizes both arrays of the report and both measuring loops, so one run times 600 frames in all.
constexpr int MEASURED_FRAMES = 300;

// Travels through the pipe as raw bytes, so it must stay trivially copyable: no strings, vectors
// or pointers. With 300 frames it takes about 5 KB, more than a pipe promises to pass in one
// piece, which is why both ends loop. ok starts false, so a report counts as good only once the
// child has set it.
struct HudReport {
    bool ok = false;
    // Seconds per frame, in the order the frames were played.
    double withHud[MEASURED_FRAMES] = {};
    double withoutHud[MEASURED_FRAMES] = {};
    char error[256] = {};
};

// write() may take only part of the bytes, so the rest is sent from where it stopped: after 4096
// of 5064 bytes, 968 are left. On an error it gives up, and the parent notices the short report by
// its size.
void Send(int fd, const HudReport& report) {
    const char* bytes = reinterpret_cast<const char*>(&report);
    std::size_t left = sizeof report;
    while (left > 0) {
        const ssize_t written = write(fd, bytes, left);
        if (written <= 0) break;
        bytes += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Leaves ok false, which makes the parent show this text. Messages over 255 characters are cut to
// fit the buffer. _exit() skips the exit handlers and static destructors inherited from the parent
// through fork().
[[noreturn]] void Fail(int fd, HudReport& report, const std::string& error) {
    std::snprintf(report.error, sizeof report.error, "%s", error.c_str());
    Send(fd, report);
    _exit(1);
}

// Gives each character of the team the same two neighbouring skills at level 1, blended half and
// half. The indices wrap round the list: with three ids, first = 2 picks ids 2 and 0. The list
// must not be empty, since its size is the divisor.
void GiveSkills(TARN::UserProfileBaseResult& profile, std::size_t first) {
    const auto& ids = TARN::API::DummyResponses::SkillIds();
    for (const auto& record : profile.team) {
        record->skills = std::make_shared<TARN::DudAzezIkillsBlend>();
        record->skills->blend = 0.5f;
        record->skills->skill1->id = ids[first % ids.size()];
        record->skills->skill2->id = ids[(first + 1) % ids.size()];
        record->skills->skill1->level = record->skills->skill2->level = 1;
    }
}

// Never returns: each path ends in _exit(), so the child cannot run on into the parent's benchmark
// code. For the same reason the locals here, the application and renderer among them, are not
// destroyed.
[[noreturn]] void PlayInChild(int fd, const fs::path& data) {
    auto report = std::make_unique<HudReport>();
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    Engine::FileSystem::SetDataDirOverride(data);
    TARN::InstallGameServices();
    Engine::ApplicationSettings settings;
    settings.batchmode = false;
    settings.firstScene = -1;
    // The game's time follows the stepped clock, while the measurements below read a real one.
    settings.steppedClock = true;
    Engine::Application app(settings);
    Engine::PhysicsSystem physics(&app);
    const std::unique_ptr<Engine::RenderSystem> render = Engine::RenderSystem::Create();
    if (!render) Fail(fd, *report, "no window with an OpenGL 3.3 core context");
    Engine::UI::EventSystem::AttachTo(*render);
    app.Startup();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Football"));
    Engine::UI::EventSystem::EnsureExists();
    TARN::Visuals::MatchStage::InstallForWindowedRun();
    if (!TARN::UI::MainCanvas::Instance()) Fail(fd, *report, "no main canvas");
    TARN::API::APIManager::Install(std::make_shared<TARN::API::TARNGameAPIDummy>());
    using QEL::AI::Training::Config::Configs;
    Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
    Configs::LoadFromFile<QEL::AI::Training::Config::ConfigTraining>("LaunchTraining.json");

    // The offline player against the canned rival, as a league match.
    TARN::GlobalData::SelectedSeason = std::make_shared<TARN::SeasonData>();
    TARN::GlobalData::SelectedSeason->seasonId = "s1";
    // Set by the callback, which may come some frames later, so frames are run until it does, 300
    // at most. The callback holds a reference to this local, which stays alive because the
    // function never returns.
    bool loaded = false;
    TARN::GlobalData::Instance()->UpdateProfileData([&](auto) { loaded = true; });
    for (int i = 0; i < 300 && !loaded; ++i) app.Frame();
    if (!loaded) Fail(fd, *report, "no offline profile");
    // The rival is a copy of the local profile under another name, so the profile must have been
    // loaded by now. The record is handed over before the skills are given, as the second
    // GiveSkills() call dereferences the opponent's profile.
    auto record = std::make_shared<TARN::TournamentResult>();
    record->opponent = std::make_shared<TARN::UserProfileBaseResult>(*TARN::GlobalData::LocalUserProfile);
    record->opponent->username = "Rival";
    TARN::GlobalData::SetCurrentTournamentData(record);
    GiveSkills(*TARN::GlobalData::LocalUserProfile, 0);
    GiveSkills(*TARN::GlobalData::CurrentOpponentProfile, 2);
    Engine::GameObject* stored = Engine::Resources::LoadTemplate("Match/TARNGame");
    if (!stored) Fail(fd, *report, "no match template");
    auto* game = Engine::Instantiate(stored)->GetComponentInChildren<TARN::Game::TARNGame>(true);
    auto config = std::make_shared<TARN::Config::ConfigGameServer>();
    // The wait for the HUD and both measurements take at most 2600 frames, which fit into 600 s as
    // long as the clock steps less than about 0.23 s a frame.
    config->matchDurationSeconds = 600;
    game->Initialize(config, QEL::AI::Game::GameMode::Gameplay);
    game->StartGame();

    auto* screens = TARN::UI::ScreensController::instance();
    // Asks anew at each call because the current screen changes while the match starts; any other
    // screen gives null.
    auto hud = [&] { return dynamic_cast<TARN::Screens::Screen_LeagueHUD*>(screens->Current()); };
    for (int i = 0; i < 2000 && !(hud() && game->isMatchRunning()); ++i) app.Frame();
    if (!hud()) Fail(fd, *report, "no HUD at the kick-off");

    using Clock = std::chrono::steady_clock;
    // Covers the game's frame, the drawing and the presenting, so a wait inside Present() counts
    // as well.
    auto measure = [&](double* into) {
        for (int i = 0; i < MEASURED_FRAMES; ++i) {
            const auto start = Clock::now();
            app.Frame();
            render->DrawFrame();
            render->Present();
            into[i] = std::chrono::duration<double>(Clock::now() - start).count();
        }
    };
    measure(report->withHud);
    // Only the HUD's object is switched off. The match plays on, so the second series follows
    // directly on the first.
    hud()->GetGameObject()->SetActive(false);
    measure(report->withoutHud);
    report->ok = true;
    Send(fd, *report);
    _exit(0);
}

// Returns false with a reason in error, and the report is meaningful only on true. The temporary
// folder belongs to the parent and outlives the child, which is waited for before this function
// returns.
bool PlayMatch(HudReport& report, std::string& error) {
    TestSupport::TempFolder data;
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe";
        return false;
    }
    // Text still in the stdio buffers would be copied by fork() and could then be printed by both
    // processes.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        error = "no child process";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        PlayInChild(fds[1], data.Path());
    }
    // The parent's copy of the writing end has to go: while it is open, read() would never see the
    // end of the pipe, and a child that died early would leave the loop below hanging.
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
    // Comes after the pipe is drained. The other way round, a report larger than the pipe's buffer
    // would block the child in write() and the parent here.
    waitpid(pid, &status, 0);
    // Tested first because a failed child also exits with 1; the check below would then replace
    // its own message with the general one.
    if (got == sizeof report && !report.ok) {
        error = report.error;
        return false;
    }
    if (got != sizeof report || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // The raw wait status, not the exit code: an exit with 1 shows as 256, a plain kill by
        // signal 9 as 9.
        error = "the match process died (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

// Takes a copy, so the caller's frames keep their order. For an even count it averages the middle
// two: of 300 frames, those at 149 and 150 after sorting. The vector must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

void BM_MatchHudFrame(benchmark::State& state) {
    if (!Engine::Window::IsDisplayAvailable()) {
        state.SkipWithError("no display (run under xvfb-run -a -s \"-screen 0 1280x720x24\")");
        return;
    }
    // A value already set wins. Otherwise the folder is found from the executable: build/bench/x
    // leads to build/content. It is set before the fork, so the child inherits it.
    if (!std::getenv("TARN_CONTENT_DIR")) {
        const auto exe = fs::read_symlink("/proc/self/exe");
        setenv("TARN_CONTENT_DIR", (exe.parent_path().parent_path() / "content").c_str(), 1);
    }
    std::vector<double> withHud, withoutHud;
    for (auto _ : state) {
        auto report = std::make_unique<HudReport>();
        std::string error;
        if (!PlayMatch(*report, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Only the frames with the HUD count as the iteration's time; the child's start-up and the
        // frames without the HUD stay out.
        state.SetIterationTime(std::accumulate(std::begin(report->withHud), std::end(report->withHud), 0.0));
        withHud.insert(withHud.end(), std::begin(report->withHud), std::end(report->withHud));
        withoutHud.insert(withoutHud.end(), std::begin(report->withoutHud), std::end(report->withoutHud));
    }
    // Reached only when each iteration succeeded, so both vectors hold frames. Those of all
    // iterations are pooled, then turned from seconds into milliseconds.
    state.counters["median_ms"] = Median(withHud) * 1e3;
    state.counters["worst_ms"] = *std::max_element(withHud.begin(), withHud.end()) * 1e3;
    state.counters["no_hud_median_ms"] = Median(withoutHud) * 1e3;
}
// One iteration is one match: the frames with the HUD up are its time.
BENCHMARK(BM_MatchHudFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
