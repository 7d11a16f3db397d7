/*
 * Moves audio players between an idle queue and a playing list, while _players owns them all.
 * Finished players become reusable only through UpdateQueues or StopAndClearAll, so without those
 * calls each play beyond the idle ones makes another player.
 */
#include "app/sound/SFXAudioSourcePool.h"

#include <algorithm>

namespace TARN::Audio {

using Engine::Audio::AudioSource;

void SFXAudioSourcePool::Initialize() {
    for (std::size_t i = 0; i < INITIAL_PLAYERS; ++i) {
        _players.push_back(std::make_unique<AudioSource>());
        // The raw pointer stays valid when _players grows, because only the unique_ptrs move and
        // not the players.
        inactiveQueue.push_back(_players.back().get());
    }
}

AudioSource* SFXAudioSourcePool::PlayClipAtPoint(const std::shared_ptr<Engine::Audio::AudioClip>& audioClip,
                                                 float volume) {
    if (inactiveQueue.empty()) {
        _players.push_back(std::make_unique<AudioSource>());
        inactiveQueue.push_back(_players.back().get());
    }
    AudioSource* player = inactiveQueue.front();
    inactiveQueue.pop_front();
    player->clip = audioClip;
    player->loop = false;
    player->SetVolume(volume);
    player->Play();
    activeQueue.push_back(player);
    return player;
}

void SFXAudioSourcePool::Reset(AudioSource& player) {
    player.Stop();
    player.clip = nullptr;
    player.SetVolume(1.0f);
}

void SFXAudioSourcePool::UpdateQueues() {
    // A paused player is not playing either, but it still counts as in use.
    const auto ended = std::find_if(activeQueue.begin(), activeQueue.end(),
                                    [](AudioSource* p) { return !p->IsPlaying() && !p->IsPaused(); });
    if (ended == activeQueue.end()) return;
    Reset(**ended);
    inactiveQueue.push_back(*ended);
    // Erased last, since the two lines above still read through this iterator.
    activeQueue.erase(ended);
}

void SFXAudioSourcePool::StopAndClearAll() {
    for (AudioSource* player : activeQueue) {
        Reset(*player);
        inactiveQueue.push_back(player);
    }
    activeQueue.clear();
}

}  // namespace TARN::Audio
