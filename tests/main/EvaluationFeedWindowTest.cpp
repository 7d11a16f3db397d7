// A watched evaluation match shows the action feed: `tarn --evaluation
// --seed 7 --frames 900 --screenshot` (the stepped clock of a screenshot
// run) is run as a user would, and the picture, saved as
// evaluation_feed.png in the working directory, must hold at least one feed
// entry in its side's colour with a figure in its portrait. Needs a display
// (xvfb-run -a).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ScreenCapture.h"
#include "tests/main/TarnProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(EvaluationFeedWindowTest, TheWatchedMatchShowsItsActionsWithPortraits) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    TestSupport::TempFolder temp;
    const fs::path picture = fs::current_path() / "evaluation_feed.png";
    fs::remove(picture);
    const auto run = TestSupport::RunTarn({"--evaluation", "--seed", "7", "--frames", "900", "--screenshot",
                                           picture.string(), "--output", (temp / "out").string()},
                                          temp / "run.log");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Engine::CapturedImage image = Engine::ScreenCapture::ReadPNG(picture.string());
    ASSERT_FALSE(image.Empty()) << run.output;

    // The feed's entries stand at the top left (reference units: 48 from the
    // left, 160 from the top, 108 high, 12 apart; 2408 across the window).
    const float unit = static_cast<float>(image.width) / 2408.0f;
    int entries = 0, withPortrait = 0;
    for (int row = 0; row < 4; ++row) {
        const int y = static_cast<int>((160 + row * 120 + 54) * unit);
        const Engine::Color c = image.At(static_cast<int>((48 + 700) * unit), y);
        const bool own = c.b > c.r + 0.25f && c.b > c.g + 0.2f;
        const bool opponent = c.r > c.b + 0.25f && c.r > c.g + 0.25f;
        if (!own && !opponent) continue;
        ++entries;
        int lit = 0;
        const int cx = static_cast<int>((48 + 58) * unit);
        for (int dx = -18; dx <= 18; dx += 2)
            for (int dy = -18; dy <= 18; dy += 2) {
                const Engine::Color p = image.At(cx + dx, y + dy);
                lit += (p.r + p.g + p.b) > 0.9f;
            }
        withPortrait += lit > 20;
    }
    EXPECT_GE(entries, 1) << "no feed entry in view";
    EXPECT_EQ(withPortrait, entries) << "an entry without a figure in its portrait";
}

}  // namespace
