/*
 * Draws sprites from formulas, packs them into one RGBA image and writes it as a PNG, with a JSON
 * file that gives each sprite's rectangle and nine-slice border. A spec pairs a size with a
 * shading function that is called once per pixel and returns a colour; the built-in shapes mostly
 * get their alpha by passing a signed distance through Coverage. WriteSpriteAtlas feeds the
 * built-in specs to WriteAtlas, which also accepts other lists. Packing follows list order, so
 * moving or resizing a spec shifts the rectangles after it.
 */
#include "assetgen/ui/SpriteAtlasWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace TARN::AssetGen {
namespace {

constexpr int kPadding = 2;

// Coverage of a shape at a pixel from its signed distance (pixels, negative
// inside): one pixel of smooth edge.
float Coverage(float distance) {
    // A pixel centre exactly on the edge gets 0.5; half a pixel inside gets 1 and half a pixel
    // outside gets 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Signed distance to a rounded rectangle centred at the origin.
float RoundedBox(float x, float y, float halfW, float halfH, float radius) {
    // Both values are measured from the centre of the corner's arc. Past it on both axes, hypot
    // gives the round corner; otherwise the larger axis decides. With half sizes 32 and radius 16,
    // the origin gives -16 - 16 = -32, which is 32 pixels inside.
    const float qx = std::abs(x) - halfW + radius, qy = std::abs(y) - halfH + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to a line piece, never negative, so callers subtract half the stroke width. Clamping t
// to the end points gives round caps. The two ends must differ, or the division is 0 by 0.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Only alpha carries the shape; colour stays white up to the soft edge, so a tint does not darken
// there.
std::array<float, 4> White(float alpha) {
    return {1, 1, 1, alpha};
}

// Shading functions get coordinates in the sprite's own pixels, with y growing downward from the
// top row.
std::vector<SpriteSpec> Specs() {
    std::vector<SpriteSpec> specs;
    // Plain white: tinted fills and the popup dimmer.
    specs.push_back({"White", 8, 8, 0, [](float, float) { return White(1); }});
    // Rounded panel and its outline, nine-sliced outside the corners.
    specs.push_back({"Panel", 64, 64, 20, [](float x, float y) {
                         return White(Coverage(RoundedBox(x - 32, y - 32, 32, 32, 16)));
                     }});
    specs.push_back({"PanelOutline", 64, 64, 20, [](float x, float y) {
                         const float d = RoundedBox(x - 32, y - 32, 32, 32, 16);
                         // The product keeps the band where d lies between -4 and 0, a 4-pixel
                         // outline: d = -2 gives 1, d = -10 gives 0.
                         return White(Coverage(d) * Coverage(-(d + 4)));
                     }});
    // A button: a rounded body, lighter at the top, with a darker lower lip.
    specs.push_back({"Button", 64, 64, 26, [](float x, float y) {
                         const float a = Coverage(RoundedBox(x - 32, y - 32, 32, 32, 24));
                         // Shade falls from 1 at the top to 0.82 at y = 54, then drops to 0.72 for
                         // the last 10 rows. That lip lies within the 26-pixel border, so
                         // nine-slicing does not stretch it.
                         const float shade = y > 54 ? 0.72f : 1.0f - 0.18f * (y / 54.0f);
                         return std::array<float, 4>{shade, shade, shade, a};
                     }});
    // A framed border: a 6-pixel frame with a thin inner line, hollow inside.
    specs.push_back({"Border", 48, 48, 12, [](float x, float y) {
                         const float edge = std::min(std::min(x, 48 - x), std::min(y, 48 - y));
                         if (edge < 6) return White(1);
                         // Pixel centres sit at halves, so only 8.5 matches and the inner line is
                         // one pixel wide, after a two-pixel gap.
                         if (edge >= 8 && edge < 9.5f) return std::array<float, 4>{0.8f, 0.8f, 0.8f, 1};
                         return White(0);
                     }});
    specs.push_back({"Circle", 64, 64, 0, [](float x, float y) {
                         // Radius 31 in a 64-pixel sprite leaves room for the smooth edge before
                         // the sprite's boundary.
                         return White(Coverage(std::hypot(x - 32, y - 32) - 31));
                     }});
    specs.push_back({"Gradient", 4, 64, 0, [](float, float y) {
                         const float v = 1.0f - 0.5f * (y / 64.0f);
                         return std::array<float, 4>{v, v, v, 1};
                     }});
    // Icons: white shapes on transparent, tinted by the image's colour.
    specs.push_back({"IconClose", 64, 64, 0, [](float x, float y) {
                         // The smaller of two distances joins the strokes into one shape;
                         // subtracting 5 below makes them 10 pixels wide.
                         const float d = std::min(Segment(x, y, 16, 16, 48, 48), Segment(x, y, 48, 16, 16, 48));
                         return White(Coverage(d - 5));
                     }});
    specs.push_back({"IconBack", 64, 64, 0, [](float x, float y) {
                         const float d = std::min(Segment(x, y, 40, 12, 20, 32), Segment(x, y, 20, 32, 40, 52));
                         return White(Coverage(d - 5));
                     }});
    specs.push_back({"IconCheck", 64, 64, 0, [](float x, float y) {
                         const float d = std::min(Segment(x, y, 12, 34, 26, 48), Segment(x, y, 26, 48, 52, 16));
                         return White(Coverage(d - 5));
                     }});
    specs.push_back({"IconCoin", 64, 64, 0, [](float x, float y) {
                         const float r = std::hypot(x - 32, y - 32);
                         const float disc = Coverage(r - 28);
                         const float ring = Coverage(std::abs(r - 20) - 2);  // engraved ring
                         // The ring only darkens the colour, to 0.65 at its middle; alpha comes
                         // from the disc alone, so the coin stays solid.
                         const float v = 1.0f - 0.35f * ring;
                         return std::array<float, 4>{v, v, v, disc};
                     }});
    specs.push_back({"IconStar", 64, 64, 0, [](float x, float y) {
                         // Five points: inside when the radius is below the star's edge at that angle.
                         const float dx = x - 32, dy = 32 - y;
                         // Swapping the usual atan2 arguments measures the angle from straight up,
                         // which puts one point at the top.
                         const float angle = std::atan2(dx, dy);
                         const float sector = 2.0f * 3.14159265f / 5.0f;
                         // Folds every angle into one 72-degree sector centred on a point. At 72
                         // degrees a is 0 and the edge is at radius 28, a tip; at 36 degrees it is
                         // at 12, a notch.
                         const float a = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
                         const float edge = 12.0f + 16.0f * (1.0f - std::abs(a) / (sector / 2));
                         return White(Coverage(std::hypot(dx, dy) - edge));
                     }});
    return specs;
}

}  // namespace

bool WriteSpriteAtlas(const std::filesystem::path& contentFolder, std::string& error) {
    return WriteAtlas(contentFolder, "Common", 512, 256, Specs(), error);
}

bool WriteAtlas(const std::filesystem::path& contentFolder, const std::string& name, int kAtlasWidth,
                int kAtlasHeight, const std::vector<SpriteSpec>& specs, std::string& error) {
    const auto folder = contentFolder / "UI" / "Sprites";
    std::error_code ec;
    // The error code keeps this from throwing; if the folder cannot be made, the PNG write below
    // fails and reports it.
    std::filesystem::create_directories(folder, ec);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kAtlasWidth * kAtlasHeight * 4), 0);
    nlohmann::json sprites = nlohmann::json::array();
    // Shelf packing, left to right, in the order above; each sprite has a
    // padding of its own on every side.
    int x = kPadding, y = kPadding, shelf = 0;
    for (const SpriteSpec& s : specs) {
        if (x + s.width + kPadding > kAtlasWidth) {
            x = kPadding;
            // With the built-in list, IconCheck would end at 482 + 64 + 2 = 548, past 512, so it
            // starts a new shelf at y = 2 + 64 + 4 = 70.
            y += shelf + 2 * kPadding;
            shelf = 0;
        }
        // A full atlas stops here before either output file is touched.
        if (y + s.height + kPadding > kAtlasHeight) {
            error = "sprite atlas " + name + " is full at " + s.name;
            return false;
        }
        for (int py = 0; py < s.height; ++py) {
            for (int px = 0; px < s.width; ++px) {
                // Sampling at the pixel's centre keeps shapes symmetric about the middle of the
                // sprite.
                const auto c = s.shade(px + 0.5f, py + 0.5f);
                std::uint8_t* out = &pixels[static_cast<std::size_t>(((y + py) * kAtlasWidth + x + px) * 4)];
                for (int k = 0; k < 4; ++k) out[k] = static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
            }
        }
        // Edge pixels repeat into the padding, so bilinear sampling at the
        // sprite's edge never blends in its neighbour's transparent padding.
        auto texel = [&](int px, int py) { return &pixels[static_cast<std::size_t>((py * kAtlasWidth + px) * 4)]; };
        for (int py = y - kPadding; py < y + s.height + kPadding; ++py) {
            for (int px = x - kPadding; px < x + s.width + kPadding; ++px) {
                if (px >= x && px < x + s.width && py >= y && py < y + s.height) continue;
                if (px < 0 || py < 0 || px >= kAtlasWidth || py >= kAtlasHeight) continue;
                // Clamping picks the nearest pixel of the sprite, so the padding's corners take
                // the sprite's corner pixel.
                const std::uint8_t* from = texel(std::clamp(px, x, x + s.width - 1), std::clamp(py, y, y + s.height - 1));
                std::copy_n(from, 4, texel(px, py));
            }
        }
        nlohmann::json entry = {{"name", s.name}, {"rect", {{"x", x}, {"y", y}, {"width", s.width}, {"height", s.height}}}};
        // Sprites without a border get no such entry, so a reader of the descriptor must accept
        // its absence.
        if (s.border > 0)
            entry["border"] = {{"left", s.border}, {"bottom", s.border}, {"right", s.border}, {"top", s.border}};
        sprites.push_back(entry);
        // x marks the sprite itself, not its padding, so the step covers this sprite's right
        // padding and the next one's left: 2 + 8 + 4 = 14 after White.
        x += s.width + 2 * kPadding;
        shelf = std::max(shelf, s.height);
    }

    const std::string png = (folder / (name + ".png")).string();
    if (!stbi_write_png(png.c_str(), kAtlasWidth, kAtlasHeight, 4, pixels.data(), kAtlasWidth * 4)) {
        error = "cannot write " + png;
        return false;
    }
    // Written after the image, so a failed PNG never leaves a new descriptor behind.
    const nlohmann::json descriptor = {{"texture", name + ".png"}, {"pixelsPerUnit", 100}, {"sprites", sprites}};
    std::ofstream out(folder / (name + ".json"));
    out << descriptor.dump(2) << '\n';
    if (!out) {
        error = "cannot write " + (folder / (name + ".json")).string();
        return false;
    }
    return true;
}

}  // namespace TARN::AssetGen
