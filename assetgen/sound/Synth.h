#pragma once
// Small building blocks for the generated sounds: a mono sample buffer with
// mixing helpers, a few oscillators and filters, and a 16-bit PCM WAV
// writer. Everything is deterministic (seeded noise), so a build writes the
// same files every time.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace TARN::AssetGen::Synth {

inline constexpr int kSampleRate = 22050;  // mono; the mixer converts to the device's rate
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// Seeded white noise in -1..1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    float Next();

private:
    std::uint32_t _state;
};

// Two-pole band-pass (resonant) filter; centre and width in Hz.
class BandPass {
public:
    BandPass(double centreHz, double q);
    void SetCentre(double centreHz);
    float Process(float in);

private:
    double _q;
    double _b0 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// One-pole low-pass; cutoff in Hz.
class LowPass {
public:
    explicit LowPass(double cutoffHz);
    float Process(float in);

private:
    double _a;
    double _y = 0;
};

// Adds `source` into `target` from sample `at`, scaled; grows the target.
void MixInto(Buffer& target, const Buffer& source, std::size_t at, float gain = 1.0f);
// The same, but what runs past the end wraps to the start: for loops whose
// notes ring over the loop point.
void MixIntoLoop(Buffer& target, const Buffer& source, std::size_t at, float gain = 1.0f);
// Scales so the loudest sample is `peak`.
void Normalize(Buffer& buffer, float peak);
// Short linear fades at both ends, so a clip never starts or stops with a click.
void FadeEdges(Buffer& buffer, double seconds = 0.005);

// A tone of a few harmonics (weights 1, 1/2, 1/3 ... up to `harmonics`),
// shaped by an attack and an exponential decay.
Buffer Tone(double hz, double seconds, int harmonics, double attack, double decay);
// A sine sweeping exponentially from one frequency to another, decaying.
Buffer Sweep(double fromHz, double toHz, double seconds, double decay);
// Note number to frequency (69 = A4 = 440 Hz).
double NoteHz(int midiNote);

// 16-bit PCM mono WAV; parent folders are made. False with `error` on failure.
bool WriteWav(const std::filesystem::path& file, const Buffer& samples, std::string& error);

}  // namespace TARN::AssetGen::Synth
