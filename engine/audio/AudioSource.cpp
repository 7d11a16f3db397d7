#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"

namespace Engine::Audio {

namespace {
int Milliseconds(double seconds) {
    return static_cast<int>(std::max(0.0, seconds) * 1000.0 + 0.5);
}
}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    if (_channel >= 0 && _channelGeneration == AudioSystem::DeviceGeneration())
        AudioSystem::ReleaseChannel(_channel);
}

// The player's channel on the open device, reserved on first need and again
// after the device was reopened (the old number means nothing then).
int AudioSource::Channel() {
    if (!AudioSystem::IsOpen()) return -1;
    if (_channel < 0 || _channelGeneration != AudioSystem::DeviceGeneration()) {
        _channel = AudioSystem::AcquireChannel();
        _channelGeneration = AudioSystem::DeviceGeneration();
        _playedOnDevice = false;
    }
    return _channel;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (const int channel = _playedOnDevice ? Channel() : -1; channel >= 0)
        Mix_Volume(channel, ToMixerVolume(_volume));
}

void AudioSource::Play(double fadeInSeconds) {
    if (!clip) return;
    _state = State::Playing;
    _playedOnDevice = false;
    const int channel = Channel();
    if (channel < 0) return;  // no device: the player only keeps its state
    Mix_Chunk* chunk = clip->Chunk();
    if (!chunk) {  // a file that does not decode plays as nothing, and ends at once
        _state = State::Stopped;
        return;
    }
    Mix_Volume(channel, ToMixerVolume(_volume));
    const int loops = loop ? -1 : 0;
    const int started = fadeInSeconds > 0.0
                            ? Mix_FadeInChannel(channel, chunk, loops, Milliseconds(fadeInSeconds))
                            : Mix_PlayChannel(channel, chunk, loops);
    _playedOnDevice = started >= 0;
    if (!_playedOnDevice) _state = State::Stopped;
}

void AudioSource::Stop(double fadeOutSeconds) {
    if (_playedOnDevice) {
        const int channel = Channel();
        if (channel >= 0) {
            if (fadeOutSeconds > 0.0 && _state == State::Playing)
                Mix_FadeOutChannel(channel, Milliseconds(fadeOutSeconds));
            else
                Mix_HaltChannel(channel);
        }
    }
    _state = State::Stopped;
    _playedOnDevice = false;
}

void AudioSource::Pause() {
    if (_state != State::Playing) return;
    if (Sounding())
        Mix_Pause(_channel);
    else if (_playedOnDevice) {  // it had already ended: nothing to hold
        _state = State::Stopped;
        _playedOnDevice = false;
        return;
    }
    _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    if (_playedOnDevice && _channel >= 0 && _channelGeneration == AudioSystem::DeviceGeneration())
        Mix_Resume(_channel);
}

// The clip is on the mixer and has not ended (paused counts as not ended).
bool AudioSource::Sounding() const {
    return _playedOnDevice && _channel >= 0 && _channelGeneration == AudioSystem::DeviceGeneration() &&
           Mix_Playing(_channel) != 0;
}

bool AudioSource::IsPlaying() const {
    if (_state != State::Playing) return false;
    // Without a device nothing can end it.
    if (!_playedOnDevice) return true;
    return Sounding();
}

}  // namespace Engine::Audio
