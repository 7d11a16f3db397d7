#pragma once
// A player: one clip at a time on its own mixer channel, once or looped,
// with volume, fades, pause and resume.
//
// IsPlaying is true while the clip sounds and not while it is paused, so a
// caller that waits for a clip to end tests IsPlaying and IsPaused together.
// Without an audio device the player keeps its state: Play makes it
// playing until Stop (a clip never ends by itself there), Pause and UnPause
// switch between playing and paused.
//
// Main thread only; the owner keeps it alive while it is used.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine::Audio {

class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Setting a clip does not play it; a player keeps what it plays until
    // Stop or a new Play.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float Volume() const { return _volume; }
    // 0..1 (clamped); takes effect at once on a sounding clip.
    void SetVolume(float volume);

    // Starts the clip from its beginning (fading in over the given seconds).
    // No clip: nothing happens.
    void Play(double fadeInSeconds = 0.0);
    // Stops at once, or fades out over the given seconds and then stops.
    void Stop(double fadeOutSeconds = 0.0);
    // Holds the clip where it is; UnPause goes on from there.
    void Pause();
    void UnPause();

    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }

private:
    enum class State { Stopped, Playing, Paused };
    bool Sounding() const;
    int Channel();

    State _state = State::Stopped;
    float _volume = 1.0f;
    int _channel = -1;
    int _channelGeneration = 0;
    bool _playedOnDevice = false;  // the current play reached the mixer
};

}  // namespace Engine::Audio
