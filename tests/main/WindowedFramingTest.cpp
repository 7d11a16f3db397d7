// The match view frames the play wherever it goes: a windowed evaluation
// match (the program as `tarn --evaluation` builds it, on the stepped clock
// of a screenshot run) with the ball and the two pawns nearest it held near
// each wall and in two corners. Each frame is saved as a PNG and judged:
// nothing of the void behind the world shows (the camera's clear colour),
// the ball and the two figures are on the picture, the figures at least
// kMinFigurePixels tall and the ball at least kMinBallPixels across. Then an
// impact on the dome must light up the picture where it hit.
//
// The match plays in a child process: setting the program up installs
// process-wide hooks and seams. Needs a display (xvfb-run -a). With
// TARN_TEST_FRAMES set to a folder, the frames are kept there to look at.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "match/ball/Ball.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"
#include "match/vfx/ForceFieldVisuals.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A 1.8 m figure at 720 lines: about 60 px when the camera frames a wall
// run, a twelfth of the picture; less is a camera pulled too far away.
constexpr int kMinFigurePixels = 55;
constexpr int kMinBallPixels = 12;    // across
constexpr double kMaxVoidShare = 0.001;
constexpr float kFigureHeight = 1.8f;  // m, feet to head

struct Spot {
    const char* name;
    glm::vec3 ball;  // ground position the ball is held at
};
constexpr Spot kSpots[] = {
    {"south wall", {2.0f, 0.0f, -13.0f}},        {"north wall", {-3.0f, 0.0f, 13.0f}},
    {"west end", {-19.6f, 0.0f, 6.0f}},          {"east end", {19.6f, 0.0f, -6.0f}},
    {"north-east corner", {19.3f, 0.0f, 12.9f}}, {"south-west corner", {-19.3f, 0.0f, -12.9f}},
};
constexpr int kSpotCount = static_cast<int>(std::size(kSpots));

struct SpotReport {
    double voidShare = 1.0;
    int ballPixels = 0;                         // yellow pixels, across (the widest row)
    float figurePixels[2] = {0, 0};             // the held pawns' heights on the picture
    bool onPicture[3] = {false, false, false};  // ball, pawn, pawn
};
struct Report {
    bool ok = false;
    SpotReport spots[kSpotCount];
    int impactPixels = 0;  // pixels an impact on the dome lit up around it
    bool impactOnPicture = false;
    char error[256] = {};
};

[[noreturn]] void Finish(int fd, Report& report, const char* error = nullptr) {
    if (error) std::snprintf(report.error, sizeof report.error, "%s", error);
    const char* bytes = reinterpret_cast<const char*>(&report);
    std::size_t left = sizeof report;
    while (left > 0) {
        const ssize_t written = write(fd, bytes, left);
        if (written <= 0) break;
        bytes += written;
        left -= static_cast<std::size_t>(written);
    }
    _exit(error ? 1 : 0);
}

bool IsBall(const Engine::Color& p) {
    return p.r > 0.7f && p.g > 0.7f && p.b < 0.4f;
}

void Judge(const Engine::CapturedImage& image, const Engine::Color& clear, SpotReport& out) {
    long voidPixels = 0;
    for (int y = 0; y < image.height; ++y) {
        int run = 0;
        for (int x = 0; x < image.width; ++x) {
            const Engine::Color p = image.At(x, y);
            if (std::fabs(p.r - clear.r) < 0.02f && std::fabs(p.g - clear.g) < 0.02f &&
                std::fabs(p.b - clear.b) < 0.02f)
                ++voidPixels;
            run = IsBall(p) ? run + 1 : 0;
            out.ballPixels = std::max(out.ballPixels, run);
        }
    }
    out.voidShare = static_cast<double>(voidPixels) / (static_cast<double>(image.width) * image.height);
}

// Puts the ball (free, at rest) and two pawns, one of each side, at the spot.
void Hold(TARN::Game::TARNGame& game, const Spot& spot, TARN::Player::PlayerForm* pawns[2]) {
    TARN::BallLogic::Ball* ball = game.ball();
    if (ball->possessingPlayer) ball->AttachToPlayer(nullptr);
    if (auto* body = ball->GetComponent<Engine::Rigidbody>()) {
        body->SetPosition(spot.ball + glm::vec3(0.0f, 0.25f, 0.0f));
        body->SetVelocity(glm::vec3(0.0f));
    }
    for (int i = 0; i < 2; ++i) {
        // Beside the ball along the wall, on the pitch's side of it.
        const float along = spot.ball.x > 0 ? -1.5f - 1.5f * i : 1.5f + 1.5f * i;
        glm::vec3 at(spot.ball.x + along, 0.0f, spot.ball.z - std::copysign(1.5f, spot.ball.z));
        if (auto* body = pawns[i]->RigidBody()) {
            body->SetPosition(at);
            body->SetVelocity(glm::vec3(0.0f));
        }
    }
    Engine::Physics::SyncTransforms();
}

[[noreturn]] void PlayInChild(int fd, const fs::path& output, const fs::path& frames) {
    auto report = std::make_unique<Report>();
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    TARN::CommandLine commandLine;
    commandLine.evaluation = true;
    commandLine.seed = 7;
    commandLine.output = output.string();
    // A screenshot run, for its stepped clock; its own frame is never reached.
    commandLine.frames = 1 << 30;
    commandLine.screenshot = (output / "unused.png").string();
    std::string error;
    const std::unique_ptr<TARN::Program> program = TARN::Program::Create(commandLine, error);
    if (!program) Finish(fd, *report, ("set-up error: " + error).c_str());
    if (!program->GetRenderSystem()) Finish(fd, *report, "no window with an OpenGL 3.3 core context");
    Engine::Application& application = program->GetApplication();
    application.Startup();
    for (int i = 0; i < 90; ++i)
        if (!application.Frame()) Finish(fd, *report, "the run ended before the kick-off");
    TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance();
    if (!game || !game->ball() || !game->teamA() || !game->teamB() || game->teamA()->activeDudAzezi.empty() ||
        game->teamB()->activeDudAzezi.empty())
        Finish(fd, *report, "no match with a ball and two sides");
    TARN::Player::PlayerForm* pawns[2] = {game->teamA()->activeDudAzezi.front(),
                                          game->teamB()->activeDudAzezi.front()};

    for (int s = 0; s < kSpotCount; ++s) {
        const Spot& spot = kSpots[s];
        // The camera's framing settles within a second; the spot is held all along.
        for (int i = 0; i < 75; ++i) {
            Hold(*game, spot, pawns);
            if (!application.Frame()) Finish(fd, *report, "the run ended while framing");
        }
        Hold(*game, spot, pawns);
        const fs::path png = frames / (std::string(spot.name) + ".png");
        Engine::ScreenCapture::CaptureToPNG(png.string());
        if (!application.Frame()) Finish(fd, *report, "the run ended at a capture");
        const Engine::Camera* camera = Engine::Camera::main();
        if (!camera) Finish(fd, *report, "no main camera");
        SpotReport& out = report->spots[s];
        Judge(Engine::ScreenCapture::ReadPNG(png.string()), camera->backgroundColor, out);
        const auto onPicture = [&](const glm::vec3& world) {
            const glm::vec3 p = camera->WorldToScreenPoint(world);
            return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= camera->GetPixelWidth() &&
                   p.y <= camera->GetPixelHeight();
        };
        out.onPicture[0] = onPicture(game->ball()->GetTransform()->GetPosition());
        for (int i = 0; i < 2; ++i) {
            const glm::vec3 feet = pawns[i]->GetTransform()->GetPosition();
            const glm::vec3 head = feet + glm::vec3(0.0f, kFigureHeight, 0.0f);
            out.onPicture[1 + i] = onPicture(feet) && onPicture(head);
            const glm::vec3 a = camera->WorldToScreenPoint(feet), b = camera->WorldToScreenPoint(head);
            out.figurePixels[i] = std::hypot(a.x - b.x, a.y - b.y);
        }
    }
    // An impact on the dome's far side, in view of a camera framing play
    // in the far half: its ripple and burst light the picture around it.
    const Spot farHalf{"far half", {0.0f, 0.0f, 6.0f}};
    for (int i = 0; i < 75; ++i) {
        Hold(*game, farHalf, pawns);
        if (!application.Frame()) Finish(fd, *report, "the run ended while framing");
    }
    const auto capture = [&](const char* name) {
        const fs::path png = frames / name;
        Engine::ScreenCapture::CaptureToPNG(png.string());
        Hold(*game, farHalf, pawns);
        if (!application.Frame()) Finish(fd, *report, "the run ended at a capture");
        return Engine::ScreenCapture::ReadPNG(png.string());
    };
    const Engine::CapturedImage before = capture("dome before impact.png");
    const glm::vec3 impact(3.0f, 2.5f, 15.15f);
    TARN::Visuals::ForceFieldVisuals* dome = nullptr;
    for (auto* visuals : Engine::FindObjectsOfType<TARN::Visuals::ForceFieldVisuals>()) dome = visuals;
    if (!dome) Finish(fd, *report, "no dome visuals");
    dome->ShowImpactVFX(impact, glm::vec3(0.0f, 0.0f, -1.0f));
    for (int i = 0; i < 14; ++i) {
        Hold(*game, farHalf, pawns);
        if (!application.Frame()) Finish(fd, *report, "the run ended after the impact");
    }
    const Engine::CapturedImage after = capture("dome impact.png");
    const Engine::Camera* camera = Engine::Camera::main();
    const glm::vec3 at = camera->WorldToScreenPoint(impact);
    // Screen y runs up, image rows down.
    const int cx = static_cast<int>(at.x), cy = after.height - static_cast<int>(at.y);
    report->impactOnPicture = at.z > 0 && cx >= 0 && cy >= 0 && cx < after.width && cy < after.height;
    for (int y = std::max(0, cy - 80); y < std::min(after.height, cy + 80); ++y)
        for (int x = std::max(0, cx - 80); x < std::min(after.width, cx + 80); ++x) {
            const Engine::Color a = before.At(x, y), b = after.At(x, y);
            if ((b.r + b.g + b.b) - (a.r + a.g + a.b) > 0.2f) ++report->impactPixels;
        }
    report->ok = true;
    Finish(fd, *report);
}

TEST(WindowedFraming, PlayNearEveryWallAndInTheCornersIsFramedWithoutVoidAndTheDomeShowsAnImpact) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    TestSupport::TempFolder output;
    const char* keep = std::getenv("TARN_TEST_FRAMES");
    const fs::path frames = keep ? fs::path(keep) : output.Path() / "frames";
    fs::create_directories(frames);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        PlayInChild(fds[1], output.Path() / "run", frames);
    }
    close(fds[1]);
    auto report = std::make_unique<Report>();
    char* bytes = reinterpret_cast<char*>(report.get());
    std::size_t got = 0;
    while (got < sizeof *report) {
        const ssize_t n = read(fds[0], bytes + got, sizeof *report - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_EQ(got, sizeof *report) << "the child sent no report";
    ASSERT_TRUE(report->ok) << report->error;

    for (int s = 0; s < kSpotCount; ++s) {
        const SpotReport& r = report->spots[s];
        SCOPED_TRACE(std::string(kSpots[s].name) + ", frame " + (frames / kSpots[s].name).string() + ".png");
        EXPECT_LE(r.voidShare, kMaxVoidShare) << "the camera sees past the world";
        EXPECT_TRUE(r.onPicture[0]) << "the ball is off the picture";
        EXPECT_GE(r.ballPixels, kMinBallPixels);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(r.onPicture[1 + i]) << "figure " << i << " is off the picture";
            EXPECT_GE(r.figurePixels[i], kMinFigurePixels) << "figure " << i;
        }
    }
    EXPECT_TRUE(report->impactOnPicture);
    EXPECT_GE(report->impactPixels, 150) << "an impact on the dome shows no ripple or burst";
}

}  // namespace
