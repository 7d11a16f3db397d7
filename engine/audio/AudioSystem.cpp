/*
 * Opens and closes the SDL_mixer device and shares its channels between reserved players and
 * one-shots, with all state in one DeviceState. Reserved channels fill the low numbers and
 * one-shots take free ones above them. The generation rises on each successful opening and each
 * closing, which lets the holder of a channel number or decoded chunk notice that it belongs to an
 * earlier device.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"

namespace Engine::Audio {

namespace {

constexpr int MIXER_CHUNK_SAMPLES = 1024;
constexpr int CHANNEL_GROWTH = 8;  // channels added when every one is busy

struct DeviceState {
    bool open = false;
    int generation = 0;
    float masterVolume = 1.0f;
    bool muted = false;
    std::string lastError;
    std::vector<bool> reservedInUse;  // index = channel; all reserved channels come first
    // What each channel's last one-shot played: freeing a clip's samples
    // would cut it, so a caller may drop its clip as soon as it is started.
    std::vector<std::shared_ptr<AudioClip>> oneShotClips;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Volume and mute are remembered while no device is open, and Open applies them through this call.
// Muting leaves masterVolume untouched, so unmuting brings the old level back.
void ApplyMasterVolume() {
    const DeviceState& s = State();
    if (s.open) Mix_MasterVolume(s.muted ? 0 : ToMixerVolume(s.masterVolume));
}

// Keeps room for one-shots above the reserved channels.
void EnsureChannels(int needed) {
    // Passing -1 only asks for the count. The number is never lowered here, since SDL_mixer stops
    // the channels it cuts off.
    const int allocated = Mix_AllocateChannels(-1);
    if (allocated < needed) Mix_AllocateChannels(needed);
}

// Closes the device when the Application that saw it open shuts down.
class AudioShutdownSystem final : public ISystem {
public:
    void Attach() {
        Application* current = Application::Current();
        if (!current || current == _application) return;
        _application = current;
        current->AddSystem(this);
    }
    void OnShutdown() override {
        AudioSystem::Close();
        // Unregistering and forgetting the application lets a later Open attach to the next one.
        if (_application) _application->RemoveSystem(this);
        _application = nullptr;
    }

private:
    Application* _application = nullptr;
};

AudioShutdownSystem& ShutdownSystem() {
    static AudioShutdownSystem system;
    return system;
}

bool Fail(const std::string& why) {
    State().lastError = why;
    Log::Warning("No audio device, sound is off: " + why);
    return false;
}

}  // namespace

int ToMixerVolume(float volume) {
    // Rounds to the nearest step of SDL_mixer's 0 to 128 scale: 0.7 gives 89.6, plus 0.5 is 90.1,
    // cut to 90.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool AudioSystem::Open() {
    DeviceState& s = State();
    if (s.open) return true;
    // Batch mode bypasses Fail, so the reason is kept in lastError but no warning is logged.
    if (Application::isBatchMode()) {
        s.lastError = "batch mode plays no sound";
        return false;
    }
    if (!MixerLibrary().Load()) return Fail(MixerSdl::Error());
    if (MixerSdl::InitAudio() != 0) return Fail(MixerSdl::Error());
    Mix_Init(MIX_INIT_OGG);  // WAV needs nothing; OGG decodes without it on some builds
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, MIXER_CHUNK_SAMPLES) != 0) {
        // The error text is copied before the clean-up calls, which could replace it.
        const std::string why = MixerSdl::Error();
        Mix_Quit();
        MixerSdl::QuitAudio();
        return Fail(why);
    }
    Mix_AllocateChannels(INITIAL_MIXER_CHANNELS);
    Mix_ReserveChannels(0);
    s.reservedInUse.clear();
    s.open = true;
    s.lastError.clear();
    ++s.generation;
    ApplyMasterVolume();
    ShutdownSystem().Attach();
    const char* driver = MixerSdl::CurrentDriver();
    Log::Info(std::string("Audio device open (driver ") + (driver ? driver : "?") + ")");
    return true;
}

void AudioSystem::Close() {
    DeviceState& s = State();
    if (!s.open) return;
    // Channels stop before the samples they read are freed, and the samples are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    // Decoded samples belong to this device's format; they are decoded again
    // after a later Open.
    AudioClipRegistry::UnloadAll();
    s.oneShotClips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    MixerSdl::QuitAudio();
    s.open = false;
    s.reservedInUse.clear();
    // If the device opened as generation 1, closing makes it 2 and reopening 3, so a channel
    // number from generation 1 does not match the new device.
    ++s.generation;
}

bool AudioSystem::IsOpen() {
    return State().open;
}

const std::string& AudioSystem::LastError() {
    return State().lastError;
}

void AudioSystem::SetMasterVolume(float volume) {
    State().masterVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMasterVolume();
}

float AudioSystem::MasterVolume() {
    return State().masterVolume;
}

void AudioSystem::SetMuted(bool muted) {
    State().muted = muted;
    ApplyMasterVolume();
}

bool AudioSystem::Muted() {
    return State().muted;
}

int AudioSystem::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip || !State().open) return -1;
    Mix_Chunk* chunk = clip->Chunk();
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {  // every unreserved channel is busy
        // With 16 channels allocated and none free for a one-shot, this raises the count to 24
        // before the second try.
        EnsureChannels(Mix_AllocateChannels(-1) + CHANNEL_GROWTH);
        channel = Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel < 0) return -1;
    // A mixer channel keeps the volume of its previous sound, so it is set for each one-shot.
    Mix_Volume(channel, ToMixerVolume(volume));
    DeviceState& s = State();
    if (s.oneShotClips.size() <= static_cast<std::size_t>(channel)) s.oneShotClips.resize(channel + 1);
    // Stored only after the new sound has started: letting go of the previous clip may free its
    // samples, which this channel no longer reads.
    s.oneShotClips[static_cast<std::size_t>(channel)] = clip;
    return channel;
}

int AudioSystem::PlayingOneShots() {
    const DeviceState& s = State();
    if (!s.open) return 0;
    int playing = 0;
    const int total = Mix_AllocateChannels(-1);
    for (int channel = static_cast<int>(s.reservedInUse.size()); channel < total; ++channel)
        if (Mix_Playing(channel)) ++playing;
    return playing;
}

int AudioSystem::AcquireChannel() {
    DeviceState& s = State();
    if (!s.open) return -1;
    // Released channels are reused first, so the reserved block grows only when all of it is
    // taken.
    for (std::size_t i = 0; i < s.reservedInUse.size(); ++i)
        if (!s.reservedInUse[i]) {
            s.reservedInUse[i] = true;
            return static_cast<int>(i);
        }
    const int channel = static_cast<int>(s.reservedInUse.size());
    s.reservedInUse.push_back(true);
    // The first player gets channel 0 and asks for 0 + 1 + 8 = 9 channels, which leaves eight
    // above the reserved block for one-shots.
    EnsureChannels(channel + 1 + CHANNEL_GROWTH);
    // A one-shot may be sounding on the channel just reserved; it is cut.
    Mix_HaltChannel(channel);
    Mix_ReserveChannels(channel + 1);
    return channel;
}

void AudioSystem::ReleaseChannel(int channel) {
    DeviceState& s = State();
    if (!s.open || channel < 0 || channel >= static_cast<int>(s.reservedInUse.size())) return;
    Mix_HaltChannel(channel);
    // The channel stays inside the reserved block, so one-shots do not take it; it waits for the
    // next AcquireChannel.
    s.reservedInUse[static_cast<std::size_t>(channel)] = false;
}

int AudioSystem::DeviceGeneration() {
    return State().generation;
}

}  // namespace Engine::Audio
