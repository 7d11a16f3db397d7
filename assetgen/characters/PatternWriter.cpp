/*
 * Paints four tiling-style test patterns pixel by pixel in memory and saves each as a PNG.
 * WritePatterns asks PatternPixel for the colour at each position and stops at the first image
 * that cannot be written.
 */
#include "assetgen/characters/PatternWriter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace TARN::AssetGen {
namespace {

struct Pixel {
    std::uint8_t r, g, b, a;
};

Pixel PatternPixel(int pattern, int x, int y) {
    // With a size of 128, stripes, checks and chevrons are 16 pixels wide, so x = 0 to 15 is clear
    // in the stripes and x = 16 to 31 is painted.
    const int s = kPatternSize;
    switch (pattern) {
        case 0:  // vertical stripes
            return (x / (s / 8)) % 2 ? Pixel{255, 255, 255, 220} : Pixel{0, 0, 0, 0};
        case 1:  // checks
            return ((x / (s / 8)) + (y / (s / 8))) % 2 ? Pixel{20, 20, 30, 200} : Pixel{0, 0, 0, 0};
        case 2: {  // dots
            // Coordinates relative to the centre of a 32-pixel cell: x = 16 gives cx = 0. The
            // radius is 8, compared squared to avoid a root.
            const int cx = x % (s / 4) - s / 8, cy = y % (s / 4) - s / 8;
            return cx * cx + cy * cy < (s / 16) * (s / 16) ? Pixel{250, 230, 40, 230} : Pixel{0, 0, 0, 0};
        }
        default: {  // chevrons
            // The distance from the middle column shifts the bands down, which bends them into a
            // V.
            const int v = (y + std::abs(x - s / 2)) / (s / 8);
            return v % 2 ? Pixel{230, 40, 40, 210} : Pixel{0, 0, 0, 0};
        }
    }
}

}  // namespace

bool WritePatterns(const std::filesystem::path& contentFolder, std::string& error) {
    const auto folder = contentFolder / "Patterns";
    std::error_code ec;
    // The error code is not examined here; a folder that could not be made shows up as a failed
    // image write below.
    std::filesystem::create_directories(folder, ec);
    for (int p = 0; p < kPatternCount; ++p) {
        std::vector<Pixel> pixels(static_cast<std::size_t>(kPatternSize * kPatternSize));
        for (int y = 0; y < kPatternSize; ++y)
            for (int x = 0; x < kPatternSize; ++x)
                pixels[static_cast<std::size_t>(y * kPatternSize + x)] = PatternPixel(p, x, y);
        char name[32];
        std::snprintf(name, sizeof name, "Pattern_%02d.png", p + 1);
        const std::string path = (folder / name).string();
        // The last argument is the row stride in bytes, which relies on Pixel being exactly four
        // bytes.
        if (!stbi_write_png(path.c_str(), kPatternSize, kPatternSize, 4, pixels.data(), kPatternSize * 4)) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

}  // namespace TARN::AssetGen
