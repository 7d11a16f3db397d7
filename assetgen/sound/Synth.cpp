/*
 * Samples are computed one at a time into float buffers and become bytes only when a WAV is
 * written. The noise source and the filters carry state from call to call, so one object serves
 * one continuous stream and the order of calls matters. Nothing limits levels while sounds are
 * added together: Normalize rescales a whole buffer, and WriteWav clips what still exceeds full
 * scale.
 */
#include "assetgen/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace TARN::AssetGen::Synth {

// The state never becomes zero, since the constructor replaces a zero seed and these shifts turn
// no other value into zero. At zero the output would stick at -1.
float Noise::Next() {
    // xorshift32: fast, and the same sequence on every machine.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

BandPass::BandPass(double centreHz, double q) : _q(q) {
    SetCentre(centreHz);
}

void BandPass::SetCentre(double centreHz) {
    // The constant-peak band-pass of the usual biquad recipes.
    const double w = 2.0 * kPi * std::clamp(centreHz, 20.0, kSampleRate * 0.45) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * _q);
    const double a0 = 1.0 + alpha;
    // The middle input coefficient of this filter is zero, so it has no field and Process leaves
    // it out.
    _b0 = alpha / a0;
    _b2 = -alpha / a0;
    _a1 = -2.0 * std::cos(w) / a0;
    _a2 = (1.0 - alpha) / a0;
}

float BandPass::Process(float in) {
    const double y = _b0 * in + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = in;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

// The share of the gap to the input closed per sample: a 1000 Hz cutoff gives 1 - exp(-0.285),
// about 0.248.
LowPass::LowPass(double cutoffHz) : _a(1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate)) {}

float LowPass::Process(float in) {
    _y += _a * (in - _y);
    return static_cast<float>(_y);
}

void MixInto(Buffer& target, const Buffer& source, std::size_t at, float gain) {
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * gain;
}

void MixIntoLoop(Buffer& target, const Buffer& source, std::size_t at, float gain) {
    if (target.empty()) return;
    // In a 100-sample loop, a 20-sample source placed at 90 puts its last 10 samples on 0 to 9.
    for (std::size_t i = 0; i < source.size(); ++i) target[(at + i) % target.size()] += source[i] * gain;
}

void Normalize(Buffer& buffer, float peak) {
    float loudest = 0.0f;
    for (const float s : buffer) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : buffer) s *= gain;
}

void FadeEdges(Buffer& buffer, double seconds) {
    // Capped at half the buffer so the two ramps never overlap; an empty buffer gives n = 0 and
    // skips the division.
    const std::size_t n = std::min(Samples(seconds), buffer.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        buffer[i] *= g;
        buffer[buffer.size() - 1 - i] *= g;
    }
}

Buffer Tone(double hz, double seconds, int harmonics, double attack, double decay) {
    Buffer out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0.0;
        for (int h = 1; h <= harmonics; ++h) {
            if (hz * h >= kSampleRate * 0.45) break;  // nothing above what the rate can carry
            v += std::sin(2.0 * kPi * hz * h * t) / h;
        }
        // A zero attack starts at full level without dividing by it; decay is the time in seconds
        // to fall to 1/e.
        const double envelope = std::min(1.0, attack > 0.0 ? t / attack : 1.0) * std::exp(-t / decay);
        out[i] = static_cast<float>(v * envelope);
    }
    FadeEdges(out, 0.003);
    return out;
}

Buffer Sweep(double fromHz, double toHz, double seconds, double decay) {
    Buffer out(Samples(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        // Phase is summed step by step because the pitch keeps changing; 400 to 100 Hz passes 200
        // Hz halfway through.
        phase += 2.0 * kPi * hz / kSampleRate;
        out[i] = static_cast<float>(std::sin(phase) * std::exp(-t / decay));
    }
    FadeEdges(out, 0.003);
    return out;
}

double NoteHz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

namespace {
void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

bool WriteWav(const std::filesystem::path& file, const Buffer& samples, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);  // PCM format chunk
    Put16(out, 1);   // PCM
    Put16(out, 1);   // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);  // bytes per second
    Put16(out, 2);                // bytes per frame
    Put16(out, 16);               // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (const float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // Going through int16_t keeps the two's complement bits of negative samples; -1 becomes
        // -32767.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped * 32767.0f)));
    }
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace TARN::AssetGen::Synth
