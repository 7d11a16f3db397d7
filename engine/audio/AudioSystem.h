#pragma once
// The audio device and its mixer channels, on SDL2_mixer.
//
// Open() is asked for by whoever first needs sound (the sound service, when
// it wakes). It opens nothing in batch mode, and when SDL finds no audio
// device (no driver, no card, a server that does not answer) it logs one
// warning and stays closed: every clip, player and one-shot then becomes a
// silent no-op that still keeps its state, so the game runs the same with
// or without sound. SDL_AUDIODRIVER picks the driver as usual ("disk" writes
// the mix to SDL_DISKAUDIOFILE, which the tests read back).
//
// Channels: players (AudioSource) each hold one reserved channel for as long
// as they live; one-shots take any free unreserved channel, and the mixer
// grows by a few channels when all are busy rather than drop a sound.
//
// The running Application closes the device when it shuts down. Main thread
// only.
#include <memory>
#include <string>

namespace Engine::Audio {

class AudioClip;

class AudioSystem {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int OUTPUT_CHANNELS = 2;  // stereo
    static constexpr int INITIAL_MIXER_CHANNELS = 16;

    // Opens the device when it is closed. True when it is open afterwards;
    // false in batch mode or when no device could be opened (logged once
    // per attempt as a warning, never an error: a missing device is normal).
    static bool Open();
    // Stops every sound and closes the device. Clips drop their decoded data
    // and decode again on their next play after a later Open.
    static void Close();
    static bool IsOpen();
    // Why the last Open failed; empty after a success.
    static const std::string& LastError();

    // Master volume of everything played, 0..1 (clamped). Kept while the
    // device is closed and applied when it opens.
    static void SetMasterVolume(float volume);
    static float MasterVolume();
    // Mute silences the output without losing the master volume.
    static void SetMuted(bool muted);
    static bool Muted();

    // Plays the clip once on a free channel at that volume (0..1, clamped).
    // Returns the channel, or -1 when nothing plays (no clip, no device, a
    // clip that does not decode).
    static int PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume);
    // One-shots still sounding.
    static int PlayingOneShots();

    // For AudioSource: a channel reserved for one player, -1 when closed.
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
    // Counts every Open and Close, so a player knows when its channel was lost.
    static int DeviceGeneration();
};

// 0..1 to the mixer's 0..128.
int ToMixerVolume(float volume);

}  // namespace Engine::Audio
