#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// A watched evaluation match: the real tarn binary opens a window (under
// Xvfb in the test run), plays to the kick-off and saves that frame, when
// the camera frames the centre and both sides stand in their halves. The
// picture is judged by simple measures: the pitch's green, both sides'
// colours with team A left of team B, the yellow ball, the bluish dome over
// the stands, and the figures on the marker rings dressed in their side's
// kit. A second run of the same seed and frame must draw the same picture.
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

// One watched run serves every test of the file (it takes seconds).
struct MatchShot {
    std::string skip;     // why the run cannot be made here
    std::string failure;  // the command when the run failed
    Engine::CapturedImage image;
    Engine::CapturedImage again;  // a second run of the same seed and frame
};

const MatchShot& Shot() {
    static const MatchShot shot = [] {
        MatchShot s;
        if (!std::getenv("DISPLAY")) {
            s.skip = "no display (run under xvfb-run -a)";
            return s;
        }
        const char* content = std::getenv("TARN_CONTENT_DIR");
        if (!content) {
            s.failure = "TARN_CONTENT_DIR is not set";
            return s;
        }
        const std::filesystem::path tarn = std::filesystem::path(content).parent_path() / "main" / "tarn";
        if (!std::filesystem::exists(tarn)) {
            s.skip = "tarn is not built at " + tarn.string();
            return s;
        }
        TestSupport::TempFolder folder;
        for (int run = 0; run < 2; ++run) {
            const std::filesystem::path png = folder.Path() / ("match" + std::to_string(run) + ".png");
            const std::string command = tarn.string() + " --evaluation --seed 7 --frames 30 --output " +
                                        (folder.Path() / std::to_string(run)).string() + " --screenshot " +
                                        png.string() + " > " + (folder.Path() / "run.log").string() + " 2>&1";
            if (std::system(command.c_str()) != 0) {
                s.failure = command;
                return s;
            }
            (run == 0 ? s.image : s.again) = Engine::ScreenCapture::ReadPNG(png.string());
        }
        return s;
    }();
    return shot;
}

#define REQUIRE_SHOT()                                 \
    const MatchShot& shot = Shot();                    \
    if (!shot.skip.empty()) GTEST_SKIP() << shot.skip; \
    ASSERT_TRUE(shot.failure.empty()) << shot.failure; \
    ASSERT_FALSE(shot.image.Empty());                  \
    const Engine::CapturedImage& image = shot.image

TEST(WindowedMatchScreenshotTest, AMatchInPlayShowsPitchTeamsBallAndDome) {
    REQUIRE_SHOT();
    const int pixels = image.width * image.height;
    const PixelCounts c = Count(image);
    EXPECT_GT(c.distinct, 50);        // not a blank frame
    EXPECT_GT(c.green, pixels / 10);  // the pitch
    EXPECT_GT(c.blue, 200);           // team A's figures and rings
    EXPECT_GT(c.red, 200);            // team B's
    EXPECT_GT(c.yellow, 4);           // the ball
    EXPECT_LT(c.blueX, c.redX);       // each side in its own half
    // The dome's tint over the stands at the top of the picture.
    const Engine::Color top = image.At(image.width / 2, 4);
    EXPECT_GT(top.b, top.r);
}

// A screenshot run steps a fixed frame time, so a person filing a bug and
// the tests get the same picture for the same seed and frame.
TEST(WindowedMatchScreenshotTest, TwoRunsOfOneSeedAndFrameDrawTheSamePicture) {
    REQUIRE_SHOT();
    ASSERT_EQ(shot.again.width, image.width);
    ASSERT_EQ(shot.again.height, image.height);
    EXPECT_TRUE(shot.again.rgba == image.rgba);
}

// The figures, measured above each marker ring. A ring is drawn unlit, so all
// its pixels share one colour: the commonest colour of its side's hue. The
// figure standing on it is the box over the ring, as wide as the ring and
// reaching twice the ring's height above it.
bool Bluish(const Engine::Color& p) {
    return p.b > p.r + 0.25f && p.b > p.g + 0.2f;
}
bool Reddish(const Engine::Color& p) {
    return p.r > p.g + 0.3f && p.r > p.b + 0.3f;
}
// The kits' white (secondary colour, stripes), which no plain figure has.
// A white is as blue as it is red or bluer; skin, even lit to its brightest,
// is warmer.
bool KitWhite(const Engine::Color& p) {
    return p.r > 0.6f && p.g > 0.6f && p.b > 0.6f && p.b >= p.r - 0.02f;
}

struct Figure {
    bool blueSide = false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // the ring's box
    int own = 0, other = 0, white = 0;           // figure pixels above it
    double ownX = 0;                             // their mean column
};

std::vector<Figure> Figures(const Engine::CapturedImage& image) {
    auto key = [](const Engine::Color& p) {
        return static_cast<int>(p.r * 255 + 0.5f) << 16 | static_cast<int>(p.g * 255 + 0.5f) << 8 |
               static_cast<int>(p.b * 255 + 0.5f);
    };
    std::map<int, int> blues, reds, whites;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Engine::Color p = image.At(x, y);
            if (Bluish(p)) ++blues[key(p)];
            if (Reddish(p)) ++reds[key(p)];
            if (KitWhite(p)) ++whites[key(p)];
        }
    auto mode = [](const std::map<int, int>& counts) {
        return counts.empty() ? -1 : std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                         return a.second < b.second;
                                     })->first;
    };
    const int ringKey[2] = {mode(reds), mode(blues)};
    const int lineKey = mode(whites);  // the pitch's lines, lit flat

    std::vector<Figure> figures;
    std::vector<char> seen(static_cast<std::size_t>(image.width * image.height), 0);
    for (int side = 0; side < 2; ++side)
        for (int y0 = 0; y0 < image.height; ++y0)
            for (int x0 = 0; x0 < image.width; ++x0) {
                const std::size_t at0 = static_cast<std::size_t>(y0 * image.width + x0);
                if (seen[at0] || key(image.At(x0, y0)) != ringKey[side]) continue;
                Figure f{side == 1, x0, x0, y0, y0};
                int area = 0;
                std::vector<std::pair<int, int>> stack{{x0, y0}};
                seen[at0] = 1;
                while (!stack.empty()) {
                    const auto [x, y] = stack.back();
                    stack.pop_back();
                    ++area;
                    f.minX = std::min(f.minX, x), f.maxX = std::max(f.maxX, x);
                    f.minY = std::min(f.minY, y), f.maxY = std::max(f.maxY, y);
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
                        const std::size_t at = static_cast<std::size_t>(ny * image.width + nx);
                        if (seen[at] || key(image.At(nx, ny)) != ringKey[side]) continue;
                        seen[at] = 1;
                        stack.push_back({nx, ny});
                    }
                }
                if (area < 150) continue;  // a sliver of a ring behind a figure
                for (int y = std::max(0, f.minY - 2 * (f.maxY - f.minY)); y <= f.maxY; ++y)
                    for (int x = f.minX; x <= f.maxX; ++x) {
                        const Engine::Color p = image.At(x, y);
                        if (key(p) == ringKey[0] || key(p) == ringKey[1]) continue;
                        const bool own = f.blueSide ? Bluish(p) : Reddish(p);
                        const bool other = f.blueSide ? Reddish(p) : Bluish(p);
                        f.own += own, f.other += other, f.white += KitWhite(p) && key(p) != lineKey;
                        if (own) f.ownX += x;
                    }
                if (f.own) f.ownX /= f.own;
                figures.push_back(f);
            }
    return figures;
}

TEST(WindowedMatchScreenshotTest, EachSideWearsItsOwnDressedKit) {
    REQUIRE_SHOT();
    struct Side {
        int rings = 0, inOwnColour = 0, dressed = 0, pixels = 0;
        double x = 0;  // mean column of its figures' own-colour pixels
    } blue, red;
    for (const Figure& f : Figures(image)) {
        Side& side = f.blueSide ? blue : red;
        ++side.rings;
        // Figures close together overlap a little; each shows mostly its own side's colour.
        if (f.own >= 8 && f.own > f.other) ++side.inOwnColour;
        // Dressed, not a plain figure in one colour: the kit's white shows on it too.
        if (f.own >= 8 && f.white >= 3) ++side.dressed;
        side.pixels += f.own;
        side.x += f.ownX * f.own;
    }
    for (Side* side : {&blue, &red}) {
        SCOPED_TRACE(side == &blue ? "team A (blue)" : "team B (red)");
        ASSERT_GE(side->rings, 2);
        EXPECT_GE(side->inOwnColour, side->rings * 3 / 4);
        EXPECT_GE(side->dressed, side->rings * 3 / 4);
        ASSERT_GT(side->pixels, 0);
        side->x /= side->pixels;
    }
    // Team A's figures left of team B's.
    EXPECT_LT(blue.x, red.x);
}

}  // namespace
