#pragma once
// A pool of effect players: idle ones wait in a queue, playing ones in a
// list; a play takes an idle player (making one more when none is idle) and
// a player that has finished goes back to the idle queue, one per
// UpdateQueues call. Nothing in the game uses it yet; the sound service
// plays its one-shots on the mixer's free channels instead.
//
// Sound is not positional here, so a play has no position. Main thread only.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace TARN::Audio {

class SFXAudioSourcePool {
public:
    static constexpr std::size_t INITIAL_PLAYERS = 5;

    // Makes the first players, all idle.
    void Initialize();
    // Plays the clip once on an idle player and returns it.
    Engine::Audio::AudioSource* PlayClipAtPoint(const std::shared_ptr<Engine::Audio::AudioClip>& audioClip,
                                                float volume);
    // Returns the first playing player that has stopped to the idle queue
    // (stopped, clip cleared, volume 1); one per call.
    void UpdateQueues();
    // Returns every playing player to the idle queue the same way.
    void StopAndClearAll();

    std::size_t IdleCount() const { return inactiveQueue.size(); }
    std::size_t PlayingCount() const { return activeQueue.size(); }

private:
    static void Reset(Engine::Audio::AudioSource& player);

    std::vector<std::unique_ptr<Engine::Audio::AudioSource>> _players;  // owns every player
    std::deque<Engine::Audio::AudioSource*> inactiveQueue;
    std::vector<Engine::Audio::AudioSource*> activeQueue;
};

}  // namespace TARN::Audio
