/*
 * Synthesises the game's sound effects and music from oscillators, filtered noise and envelopes,
 * and writes them as WAV files. Effects are a table of names, peak levels and functions that
 * render a buffer on demand; WriteSounds runs through it and then renders the menu, reveal and
 * arena music. Music comes from a Style, which Intro and Bars turn into chords, bass and drums on
 * a beat grid. One-shot sounds go out through Write, which fades their edges, and loops through
 * WriteLoop, which leaves the ends alone. Noise seeds are fixed numbers or derived from the
 * arena's position in the list.
 */
#include "assetgen/sound/SoundWriter.h"

#include <cmath>
#include <functional>
#include <map>

#include "assetgen/sound/Synth.h"

namespace TARN::AssetGen {

using namespace Synth;

namespace {

// ---- match sounds ---------------------------------------------------------

// A pea whistle: a tone warbling between two pitches (the pea rattling in
// the chamber) with a slower vibrato and a little breath noise.
Buffer Whistle(double seconds, std::uint32_t seed) {
    Buffer out(Samples(seconds));
    Noise noise(seed);
    BandPass breath(3000.0, 2.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Runs between 0 and 1, 26 times a second. It drives pitch and loudness together, so the
        // higher pitch is also the louder one.
        const double warble = 0.5 + 0.5 * std::sin(2.0 * kPi * 26.0 * t);
        const double hz = 2600.0 + 450.0 * warble + 40.0 * std::sin(2.0 * kPi * 5.5 * t);
        // The phase is accumulated because the pitch keeps changing; computing it as pitch times t
        // would make the wave jump. The pitch stays between 2560 and 3090 Hz.
        phase += 2.0 * kPi * hz / kSampleRate;
        // Rises over 15 ms and falls over the last 50 ms, so a 0.7 s whistle is at full level from
        // 0.015 to 0.65 s.
        const double envelope = std::min(1.0, t / 0.015) * std::min(1.0, (seconds - t) / 0.05);
        out[i] = static_cast<float>(
            (std::sin(phase) * (0.75 + 0.25 * warble) + 0.05 * breath.Process(noise.Next())) * envelope);
    }
    return out;
}

// The second number of each pair is a length, not an end time: {0.35, 0.6} sounds from 0.35 to
// 0.95 s. The seed advances per blast so that their breath noise differs. The buffer starts empty
// and relies on MixInto to lengthen it.
Buffer Blasts(const std::vector<std::pair<double, double>>& startsAndLengths, std::uint32_t seed) {
    Buffer out;
    for (const auto& [start, length] : startsAndLengths)
        MixInto(out, Whistle(length, seed++), Samples(start));
    return out;
}

// A kick: a low thump falling in pitch under a short filtered noise burst.
Buffer Kick(double thumpHz, double brightness, std::uint32_t seed) {
    Buffer out = Sweep(thumpHz, thumpHz * 0.4, 0.25, 0.06);
    Noise noise(seed);
    LowPass tone(brightness);
    // Adds the noise on top of the thump without a bounds check, so the sweep has to last at least
    // these 0.05 s. The noise is down to about 37% after 12 ms.
    for (std::size_t i = 0; i < Samples(0.05); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[i] += static_cast<float>(0.8 * tone.Process(noise.Next()) * std::exp(-t / 0.012));
    }
    return out;
}

// Crowd: noise through a few voice-range bands, swelling slowly. `swell`
// shapes the loudness over the clip's time in seconds.
Buffer Crowd(double seconds, std::uint32_t seed, const std::function<double(double)>& swell,
             double brightness = 1.0) {
    // brightness moves all the filters together: at 1.3 the lowest band's centre is 585 Hz instead
    // of 450.
    Buffer out(Samples(seconds));
    Noise noise(seed);
    BandPass low(450.0 * brightness, 1.2), mid(1100.0 * brightness, 1.5), high(2400.0 * brightness, 2.0);
    // Voices carry little above a few kHz; without this the bed is hiss.
    LowPass soften1(3000.0 * brightness), soften2(3000.0 * brightness);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float n = noise.Next();
        // Two slow waves with unrelated periods keep the level wandering between 0.6 and 1.4
        // without an obvious repeat.
        const double murmur =
            1.0 + 0.25 * std::sin(2.0 * kPi * 0.31 * t) + 0.15 * std::sin(2.0 * kPi * 0.73 * t + 1.3);
        // The filters carry state from sample to sample, so each must be fed exactly once per
        // step, in time order.
        const float voices = low.Process(n) + 0.8f * mid.Process(n) + 0.35f * high.Process(n);
        out[i] = static_cast<float>(soften2.Process(soften1.Process(voices)) * murmur * swell(t));
    }
    return out;
}

// A bed that loops without a seam: the extra second at its end is faded
// over its start.
Buffer CrowdLoop(double seconds, std::uint32_t seed) {
    const double overlap = 1.0;
    Buffer long_ = Crowd(seconds + overlap, seed, [](double) { return 1.0; });
    Buffer out(long_.begin(), long_.begin() + static_cast<std::ptrdiff_t>(Samples(seconds)));
    const std::size_t n = Samples(overlap);
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        // At i = 0 the weight g is 0, so the first sample is the one that followed the loop's last
        // sample in the long take, and the jump back is continuous. Over one second the mix moves
        // to the take's own start. The loop must therefore be at least as long as the overlap.
        out[i] = out[i] * g + long_[out.size() + i] * (1.0f - g);
    }
    return out;
}

Buffer Cheer(double seconds, double rise, std::uint32_t seed) {
    return Crowd(
        seconds, seed,
        [=](double t) {
            // Climbs in a straight line until rise, then decays. The inner max holds the exponent
            // at zero during the climb. With 3.5 s and a rise of 0.25 s the time constant is 1.575
            // s, which leaves about 13% at the end.
            return std::min(1.0, t / rise) * std::exp(-std::max(0.0, t - rise) / (seconds * 0.45));
        },
        1.3);
}

Buffer Whoosh(double seconds, double fromHz, double toHz, std::uint32_t seed) {
    Buffer out(Samples(seconds));
    Noise noise(seed);
    BandPass band(fromHz, 3.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The centre moves by equal ratios in equal times, which sounds like an even glide: from
        // 400 to 4000 Hz it is at about 1265 Hz halfway. Both pitches must be above zero.
        band.SetCentre(fromHz * std::pow(toHz / fromHz, t / seconds));
        // Half a sine over the clip makes it start and end in silence.
        out[i] = static_cast<float>(band.Process(noise.Next()) * std::sin(kPi * t / seconds));
    }
    return out;
}

// Notes start one step apart but ring longer, so they overlap. Four notes with a step of 0.12 and
// a ring of 0.6 start at 0 to 0.36 s and end at 0.96 s.
Buffer Arpeggio(const std::vector<int>& notes, double step, double ring, int harmonics) {
    Buffer out;
    for (std::size_t i = 0; i < notes.size(); ++i)
        MixInto(out, Tone(NoteHz(notes[i]), ring, harmonics, 0.004, ring / 4.0),
                Samples(step * static_cast<double>(i)));
    return out;
}

// A pluck on a wooden surface: a short tick of noise and a sine.
Buffer Tick(double hz, double seconds, std::uint32_t seed) {
    Buffer out = Tone(hz, seconds, 2, 0.0005, seconds / 5.0);
    Noise noise(seed);
    // The second condition guards tones shorter than the 3 ms burst.
    for (std::size_t i = 0; i < Samples(0.003) && i < out.size(); ++i) out[i] += 0.5f * noise.Next();
    return out;
}

Buffer Teleport() {
    Buffer out(Samples(0.5));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Climbs three octaves, from 300 to 2400 Hz, with a wobble of 30% either way 18 times a
        // second. The phase is summed, as in Whistle, because the pitch moves.
        const double hz = 300.0 * std::pow(8.0, t / 0.5) * (1.0 + 0.3 * std::sin(2.0 * kPi * 18.0 * t));
        phase += 2.0 * kPi * hz / kSampleRate;
        out[i] = static_cast<float>(std::sin(phase) * std::sin(kPi * t / 0.5));
    }
    return out;
}

// ---- music ----------------------------------------------------------------

struct Style {
    int root = 57;                         // note number of the key's root (A3)
    double bpm = 120.0;                    // beats per minute, four beats a bar
    std::vector<std::vector<int>> chords;  // one chord (semitones over the root) per bar
    // Switches kick, snare and hi-hat in Bars; chords and bass play either way. Intro does not
    // look at it.
    bool drums = true;
};

// Length of one beat in seconds: 0.5 at 120 beats per minute, 0.625 at 96.
double Beat(const Style& s) {
    return 60.0 / s.bpm;
}

// Plays the chord an octave above the root, clear of the bass, which Bars puts an octave below it.
// Each note is mixed at 0.22 so that chords of three or four notes do not swamp the rest.
Buffer Pad(const std::vector<int>& chord, int root, double seconds) {
    Buffer out;
    for (const int interval : chord)
        MixInto(out, Tone(NoteHz(root + 12 + interval), seconds, 4, 0.08, seconds * 1.5), 0, 0.22f);
    return out;
}

// A short 190 Hz tone gives the body; the filtered noise over it decays with a time constant of 50
// ms.
Buffer Snare(std::uint32_t seed) {
    Buffer out = Tone(190.0, 0.15, 1, 0.001, 0.04);
    Noise noise(seed);
    BandPass band(2500.0, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += static_cast<float>(0.9 * band.Process(noise.Next()) *
                                     std::exp(-static_cast<double>(i) / kSampleRate / 0.05));
    return out;
}

// Noise alone, around 8 kHz, dying away about four times as fast as the snare's.
Buffer HiHat(std::uint32_t seed) {
    Buffer out(Samples(0.05));
    Noise noise(seed);
    BandPass band(8000.0, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(band.Process(noise.Next()) *
                                    std::exp(-static_cast<double>(i) / kSampleRate / 0.012));
    return out;
}

// Bars of chords, bass and (optionally) drums. A loop folds its ringing
// tail back onto its start; an intro simply ends with it.
Buffer Bars(const Style& s, int bars, bool asLoop, std::uint32_t seed) {
    const double beat = Beat(s);
    // Sized to whole bars before anything is mixed, because a loop has to turn exactly on the
    // beat: four bars at 96 beats per minute are 0.625 * 16 = 10 s.
    Buffer out(Samples(beat * 4.0 * bars));
    const auto mix = [&](const Buffer& b, double at, float gain) {
        if (asLoop)
            MixIntoLoop(out, b, Samples(at), gain);
        else
            MixInto(out, b, Samples(at), gain);
    };
    // Drum hits are rendered once and reused, so each kick in the piece is identical.
    const Buffer kick = Kick(110.0, 900.0, seed);
    const Buffer snare = Snare(seed + 1);
    const Buffer hat = HiHat(seed + 2);
    for (int bar = 0; bar < bars; ++bar) {
        // Starts the chords over when there are more bars than chords; the list must not be empty.
        const std::vector<int>& chord = s.chords[static_cast<std::size_t>(bar) % s.chords.size()];
        const double barStart = bar * 4.0 * beat;
        mix(Pad(chord, s.root, beat * 4.0), barStart, 1.0f);
        for (int b = 0; b < 4; ++b) {
            const double at = barStart + b * beat;
            // Bass: the chord's root on every beat, its fifth on the last.
            const int bassNote = s.root - 12 + chord.front() + (b == 3 ? 7 : 0);
            // With root 57 and a chord that starts at 7, the first three beats play note 57 - 12 +
            // 7 = 52 and the fourth plays 59. Lasting 0.9 of a beat leaves a small gap before the
            // next note.
            mix(Tone(NoteHz(bassNote), beat * 0.9, 3, 0.005, beat * 0.35), at, 0.5f);
            if (!s.drums) continue;
            // Kick on the first and third beats, snare on the second and fourth, hi-hat on each
            // beat and, more softly, halfway to the next.
            if (b % 2 == 0)
                mix(kick, at, 0.8f);
            else
                mix(snare, at, 0.45f);
            mix(hat, at, 0.18f);
            mix(hat, at + beat / 2.0, 0.12f);
        }
    }
    return out;
}

// The intro: one bar of the first chord swelling in with a drum roll,
// leading into the loop's first bar.
Buffer Intro(const Style& s, std::uint32_t seed) {
    const double beat = Beat(s);
    Buffer out = Pad(s.chords.front(), s.root, beat * 4.0);
    // The ramp has to come before the drums are mixed in, or it would quieten them too.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(i) / static_cast<float>(out.size());
    const Buffer snare = Snare(seed);
    // Eight hits a quarter of a beat apart fill the last two beats, from beat 2 to 3.75, while the
    // gain grows from 0.15 to 0.5.
    for (int i = 0; i < 8; ++i) MixInto(out, snare, Samples(beat * 2.0 + i * beat / 4.0), 0.15f + 0.05f * i);
    // Lands 10 ms before the bar's end, so the hit leads into what follows.
    MixInto(out, Kick(110.0, 900.0, seed + 1), Samples(beat * 4.0 - 0.01), 0.8f);
    return out;
}

// Each arena gets its own key and tempo from the same progression family.
Style ArenaStyle(std::size_t index) {
    static const std::vector<std::vector<std::vector<int>>> progressions = {
        {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}},   // I V vi IV
        {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {5, 9, 12}},    // I IV V IV
        {{9, 12, 16}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}},   // vi IV I V
        {{0, 3, 7}, {8, 12, 15}, {3, 7, 10}, {10, 14, 17}},  // i VI III VII
    };
    Style s;
    // Steps of 5 semitones visit all 12 keys before one repeats: indices 0 to 3 give 52, 57, 62
    // and 55.
    s.root = 52 + static_cast<int>((index * 5) % 12);  // around E3
    // Tempo repeats after 5 arenas and the progression after 4, so with the 12 keys a full
    // combination comes back after 60. The result hangs on the position alone: reordering the
    // arena names changes their music.
    s.bpm = 112.0 + 4.0 * static_cast<double>(index % 5);
    s.chords = progressions[index % progressions.size()];
    return s;
}

struct Effect {
    // Also the file name, without its extension.
    const char* name;
    // Called when the sound is written, so listing the names costs no synthesis.
    std::function<Buffer()> make;
    // The level the finished clip is normalised to; entries that leave it out get 0.8.
    float peak = 0.8f;
};

// Built on the first call and shared by SoundEffectNames and WriteSounds, so the published names
// and the written files cannot drift apart.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        // whistles
        {"Whistle_KickOff", [] { return Whistle(0.7, 11); }},
        {"Whistle_Score",
         [] {
             return Blasts({{0.0, 0.25}, {0.35, 0.6}}, 12);
         }},
        {"Whistle_End",
         [] {
             return Blasts({{0.0, 0.3}, {0.45, 0.3}, {0.9, 1.1}}, 13);
         }},
        // crowd
        {"Crowd_Ambient", [] { return CrowdLoop(6.0, 21); }, 0.45f},
        {"Crowd_MatchStart", [] { return Cheer(2.5, 0.4, 22); }},
        {"Crowd_Goal", [] { return Cheer(3.5, 0.25, 23); }},
        {"Crowd_Surprised",
         [] {
             // The 1.8 inside the swell must match the clip's length, or the sine would not return
             // to zero at the end.
             return Crowd(
                 1.8, 24, [](double t) { return std::sin(kPi * t / 1.8); }, 0.7);
         }},
        // ball and pawns
        {"Kick_01", [] { return Kick(140.0, 2500.0, 31); }},
        {"Kick_02", [] { return Kick(120.0, 3200.0, 32); }},
        {"Kick_03", [] { return Kick(160.0, 2000.0, 33); }},
        {"BallFence_01",
         [] {
             // A thump with a quieter, longer tone over it that goes on ringing after the thump.
             Buffer b = Kick(90.0, 5000.0, 34);
             MixInto(b, Tone(620.0, 0.4, 3, 0.001, 0.08), 0, 0.3f);
             return b;
         }},
        {"BallFence_02",
         [] {
             Buffer b = Kick(80.0, 6000.0, 35);
             MixInto(b, Tone(540.0, 0.4, 3, 0.001, 0.08), 0, 0.3f);
             return b;
         }},
        {"BallBounce_Pavement_01", [] { return Kick(200.0, 6000.0, 36); }},
        {"BallBounce_Soil_01", [] { return Kick(90.0, 700.0, 37); }},
        {"BallAgainstPlayer_01", [] { return Kick(100.0, 1200.0, 38); }},
        {"Tackle",
         [] {
             Buffer b = Kick(70.0, 1500.0, 41);
             MixInto(b, Whoosh(0.3, 800.0, 300.0, 42), 0, 0.7f);
             return b;
         }},
        {"SuperShot",
         [] {
             Buffer b = Whoosh(0.6, 400.0, 4000.0, 43);
             MixInto(b, Kick(150.0, 4000.0, 44), 0);
             return b;
         }},
        {"Teleport", Teleport},
        {"SuperSizeInflate", [] { return Sweep(120.0, 600.0, 0.6, 1.0); }},
        {"SuperSizeDeflate", [] { return Sweep(600.0, 120.0, 0.6, 1.0); }},
        {"CountDownTick", [] { return Tone(1046.5, 0.12, 2, 0.002, 0.05); }},
        {"GameWin_01",
         [] {
             // A rising major chord for winning; the losing sound below falls through a minor one.
             return Arpeggio({72, 76, 79, 84}, 0.12, 0.6, 4);
         }},
        {"GameLose_01",
         [] {
             return Arpeggio({67, 63, 60, 55}, 0.2, 0.7, 3);
         }},
        // interface
        {"WindowOpen", [] { return Sweep(500.0, 1100.0, 0.16, 0.08); }, 0.6f},
        {"WindowClose", [] { return Sweep(1100.0, 500.0, 0.16, 0.08); }, 0.6f},
        {"Click_Low", [] { return Tick(900.0, 0.06, 51); }, 0.5f},
        {"Click_Medium", [] { return Tick(1400.0, 0.07, 52); }, 0.6f},
        {"Click_High", [] { return Tick(2100.0, 0.08, 53); }, 0.7f},
        {"NewsOpen",
         [] {
             return Arpeggio({76, 83}, 0.08, 0.3, 3);
         },
         0.6f},
        {"EquipItem",
         [] {
             Buffer b = Tick(700.0, 0.08, 54);
             // The tone enters 40 ms in, halfway through the 80 ms tick.
             MixInto(b, Tone(1568.0, 0.2, 2, 0.002, 0.05), Samples(0.04), 0.5f);
             return b;
         },
         0.6f},
        {"PopUp", [] { return Sweep(700.0, 1400.0, 0.1, 0.05); }, 0.6f},
        {"SwapVidAdur", [] { return Whoosh(0.25, 600.0, 2500.0, 55); }, 0.6f},
        {"SkillBlend", [] { return Tick(1800.0, 0.04, 56); }, 0.4f},
        {"PlayerCardOpen",
         [] {
             return Arpeggio({69, 73, 76}, 0.05, 0.3, 3);
         },
         0.6f},
        {"CoinsReceived",
         [] {
             return Arpeggio({88, 91, 96}, 0.07, 0.35, 2);
         },
         0.6f},
        {"CoinsSpent",
         [] {
             return Arpeggio({91, 84}, 0.07, 0.3, 2);
         },
         0.6f},
        {"Error",
         [] {
             return Arpeggio({52, 49}, 0.14, 0.25, 6);
         },
         0.6f},
        {"MysteryBox_Common",
         [] {
             return Arpeggio({72, 76, 79}, 0.1, 0.5, 3);
         }},
        {"MysteryBox_Mythic",
         [] {
             Buffer b = Arpeggio({72, 76, 79, 84, 88, 91}, 0.08, 0.8, 4);
             MixInto(b, Whoosh(0.6, 2000.0, 6000.0, 57), 0, 0.3f);
             return b;
         }},
        {"TeamPlayers", [] { return Whoosh(0.4, 300.0, 1500.0, 58); }, 0.6f},
        {"ScreenTransition", [] { return Whoosh(0.7, 200.0, 3000.0, 59); }, 0.6f},
        {"ClipScreenTransition", [] { return Whoosh(0.35, 500.0, 2000.0, 60); }, 0.6f},
    };
    return effects;
}

bool Write(const std::filesystem::path& file, Buffer samples, float peak, std::string& error) {
    // Normalising comes first, since the fade can lower the level but not raise it above the peak.
    // The 2 ms fade prevents clicks at the ends. The buffer is taken by value so that callers can
    // move theirs in.
    Normalize(samples, peak);
    FadeEdges(samples, 0.002);
    return WriteWav(file, samples, error);
}

// Loops keep their ends as they are: a fade would dip at every turn.
bool WriteLoop(const std::filesystem::path& file, Buffer samples, float peak, std::string& error) {
    Normalize(samples, peak);
    return WriteWav(file, samples, error);
}

}  // namespace

const std::vector<std::string>& SoundEffectNames() {
    // Filled once, in table order. The music tracks are not part of this list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Effect& e : Effects()) all.emplace_back(e.name);
        return all;
    }();
    return names;
}

bool WriteSounds(const std::filesystem::path& contentFolder, const std::vector<std::string>& arenaNames,
                 std::string& error) {
    const std::filesystem::path sounds = contentFolder / "Sounds";
    // Stops at the first file that fails and returns the error set there; files written before it
    // stay on disk.
    for (const Effect& e : Effects()) {
        // The looping effect is recognised by its name, so renaming it in the table means changing
        // it here too.
        const bool loops = std::string(e.name) == "Crowd_Ambient";
        // One of the two branches below runs, so the buffer is moved at most once.
        Buffer samples = e.make();
        if (!(loops ? WriteLoop(sounds / (std::string(e.name) + ".wav"), std::move(samples), e.peak, error)
                    : Write(sounds / (std::string(e.name) + ".wav"), std::move(samples), e.peak, error)))
            return false;
    }

    const std::filesystem::path music = contentFolder / "Music";
    Style menu;
    menu.root = 55;
    menu.bpm = 96.0;
    menu.chords = {{9, 12, 16}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}};
    if (!Write(music / "MainMenu" / "MainMenu Intro.wav", Intro(menu, 71), 0.7f, error) ||
        !WriteLoop(music / "MainMenu" / "MainMenu Loop.wav", Bars(menu, 4, true, 72), 0.7f, error))
        return false;
    Style reveal;
    reveal.root = 60;
    reveal.bpm = 90.0;
    reveal.chords = {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7, 12}};
    reveal.drums = false;
    Buffer fanfare = Bars(reveal, 4, false, 73);
    // One note per beat over the first bar: at 90 beats per minute they start about 0.67 s apart,
    // the last at 2 s.
    MixInto(fanfare, Arpeggio({72, 76, 79, 84}, Beat(reveal), 1.2, 4), 0, 0.5f);
    if (!Write(music / "Reveal" / "Reveal Theme.wav", std::move(fanfare), 0.7f, error)) return false;

    for (std::size_t i = 0; i < arenaNames.size(); ++i) {
        const Style style = ArenaStyle(i);
        const std::filesystem::path folder = music / arenaNames[i];
        // Ten seeds are set aside per arena. Intro uses the first two and Bars three from the
        // sixth on, so the third arena takes 120, 121 and 125 to 127, and no two arenas share
        // noise.
        const auto seed = static_cast<std::uint32_t>(100 + 10 * i);
        if (!Write(folder / (arenaNames[i] + " Intro.wav"), Intro(style, seed), 0.7f, error) ||
            !WriteLoop(folder / (arenaNames[i] + " Main Loop.wav"), Bars(style, 4, true, seed + 5), 0.7f,
                       error))
            return false;
    }
    return true;
}

}  // namespace TARN::AssetGen
