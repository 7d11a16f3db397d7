#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/ScreenCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// A watched evaluation match: the real tarn binary opens a window (under
// Xvfb in the test run), plays two seconds and saves its last frame. The
// picture is judged by simple measures: the pitch's green, both sides'
// colours with team A left of team B at the start, the yellow ball, and the
// bluish dome over the dark background.
struct PixelCounts {
    int green = 0, blue = 0, red = 0, yellow = 0;
    double blueX = 0, redX = 0;  // mean column
    int distinct = 0;
};

PixelCounts Count(const Engine::CapturedImage& image) {
    PixelCounts c;
    bool seen[4096] = {};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Engine::Color p = image.At(x, y);
            const int key = static_cast<int>(p.r * 15) << 8 | static_cast<int>(p.g * 15) << 4 |
                            static_cast<int>(p.b * 15);
            if (!seen[key]) seen[key] = true, ++c.distinct;
            if (p.g > 0.4f && p.r < 0.35f && p.b < 0.5f && p.g > p.b) ++c.green;
            if (p.b > 0.6f && p.r < 0.3f && p.g < 0.5f) ++c.blue, c.blueX += x;
            if (p.r > 0.6f && p.g < 0.3f && p.b < 0.3f) ++c.red, c.redX += x;
            if (p.r > 0.7f && p.g > 0.7f && p.b < 0.4f) ++c.yellow;
        }
    if (c.blue) c.blueX /= c.blue;
    if (c.red) c.redX /= c.red;
    return c;
}

TEST(WindowedMatchScreenshotTest, AMatchInPlayShowsPitchTeamsBallAndDome) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    const char* content = std::getenv("TARN_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    const std::filesystem::path tarn = std::filesystem::path(content).parent_path() / "main" / "tarn";
    if (!std::filesystem::exists(tarn)) GTEST_SKIP() << "tarn is not built at " << tarn;

    TestSupport::TempFolder folder;
    const std::filesystem::path shot = folder.Path() / "match.png";
    const std::string command = tarn.string() + " --evaluation --seed 7 --frames 120 --output " +
                                folder.Path().string() + " --screenshot " + shot.string() + " > " +
                                (folder.Path() / "run.log").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Engine::CapturedImage image = Engine::ScreenCapture::ReadPNG(shot.string());
    ASSERT_FALSE(image.Empty());
    const int pixels = image.width * image.height;
    const PixelCounts c = Count(image);
    EXPECT_GT(c.distinct, 50);        // not a blank frame
    EXPECT_GT(c.green, pixels / 10);  // the pitch
    EXPECT_GT(c.blue, 200);           // team A's figures and rings
    EXPECT_GT(c.red, 200);            // team B's
    EXPECT_GT(c.yellow, 4);           // the ball
    EXPECT_LT(c.blueX, c.redX);       // each side in its own half
    // The dome's tint over the background at the top corners of the picture.
    const Engine::Color corner = image.At(image.width / 2, 4);
    EXPECT_GT(corner.b, corner.r);
}

}  // namespace
