#pragma once
// Sound tests listen through SDL's file-writing audio driver: while one of
// these lives, the next device opened writes its mix (signed 16-bit stereo)
// to a file in a temp folder, which Output() reads back once the device is
// closed. Also writes small tone files to play.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace TestSupport {

struct AudioLevels {
    std::size_t samples = 0;
    double peak = 0.0;  // 0..1
    double rms = 0.0;
};

class DiskAudio {
public:
    DiskAudio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (_folder / "mix.raw").c_str(), 1);
    }
    ~DiskAudio() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Levels of everything written so far (read after the device closed).
    AudioLevels Output() const {
        AudioLevels levels;
        std::ifstream in(_folder / "mix.raw", std::ios::binary);
        std::int16_t sample = 0;
        double sum = 0.0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
            const double v = std::abs(sample / 32768.0);
            levels.peak = std::max(levels.peak, v);
            sum += v * v;
            ++levels.samples;
        }
        if (levels.samples) levels.rms = std::sqrt(sum / static_cast<double>(levels.samples));
        return levels;
    }

    const TempFolder& Folder() const { return _folder; }

private:
    TempFolder _folder;
};

// A mono 16-bit WAV of a sine at `hz` for `seconds`, at 0.8 of full scale.
inline void WriteToneWav(const std::filesystem::path& file, double hz, double seconds) {
    constexpr int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(0.8 * 32767 * std::sin(2 * M_PI * hz * i / rate))));
}

}  // namespace TestSupport
