#pragma once
// The one sound service: music, the arena's crowd beds and named one-shot
// effects that screens, popups and the match ask for. One-shots and the
// crowd ambience play only while effects are on in the settings; music only
// while music is on.
//
// Clips are named by resource path ("" = not set). There is no audio device
// in batch mode, so nothing is audible there; what would play is still
// tracked (the players' clips, the listener volume and the recent one-shots)
// for the tools and tests.
//
// A single-instance service kept across scene loads ("Singletons/
// SoundManager"). Main thread only.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "data/global/ArenaData.h"
#include "engine/base/Object.h"

namespace TARN::Audio {

class SoundManager final : public QEL::Core::MonoSingleton<SoundManager> {
public:
    // One effect that was played.
    struct OneShot {
        std::string clip;
        float volume = 1.0f;
    };
    // What one player holds.
    struct PlayerState {
        std::string clip;  // "" = stopped and empty
        bool loop = false;
    };
    static constexpr std::size_t ONE_SHOT_HISTORY = 64;  // recent one-shots kept

    // Plays the clip once at that volume when it is set and effects are on.
    void PlayOnce(const std::string& clip, float volume);
    void PlayGoal();
    void PlayPassKickSFX();
    void PlayBallFenceSFX();
    void PlayGameWinSFX();
    void PlayGameLoseSFX();
    // Sets the master listener volume to 0: nothing of the app is heard.
    void MuteAll() { _listenerVolume = 0.0f; }
    void SetVolume(float volume) { _listenerVolume = volume; }

    // The arena's soundscape: the crowd as ambience when effects are on;
    // with music on, the arena's intro then its loop and the crowd under it.
    void PlayArenaMusic(const std::string& arenaId);
    // Stops the arena's music and both crowd beds.
    void UnloadArenaMusic();
    // "Music/<internalName>/<internalName> Intro" or " Main Loop" of the
    // arena with that id; the first arena (with a warning) for an unknown id.
    std::string GetArenaMusicPath(const std::string& arenaId, bool isIntro) const;

    float ListenerVolume() const { return _listenerVolume; }
    const std::deque<OneShot>& RecentOneShots() const { return _recentOneShots; }
    const PlayerState& Music() const { return _acMusic; }
    const PlayerState& Music2() const { return _acMusic2; }
    const PlayerState& Ambience() const { return _acAmbience; }

    // Designer-set clips the match plays.
    std::string endMatchWhistleClip;
    std::string crowdSuprisedClip;
    std::string superShotClip;
    std::string kickoffWhistleClip;
    std::string crowdMatchStartClip;
    std::string tackleClip;
    std::string teleportClip;
    std::string superSizeInflateClip;
    std::string scoreWhistleClip;
    std::string countDownTickClip;
    std::vector<std::string> passOrKickClips;
    std::vector<std::string> ballFenceClips;
    std::vector<std::string> gameWinClips;
    std::vector<std::string> gameLoseClips;

    void Awake() override;

    static void DescribeFields(auto& t) {
        t.Field("endMatchWhistleClip", &SoundManager::endMatchWhistleClip)
            .Field("crowdSuprisedClip", &SoundManager::crowdSuprisedClip)
            .Field("superShotClip", &SoundManager::superShotClip)
            .Field("kickoffWhistleClip", &SoundManager::kickoffWhistleClip)
            .Field("crowdMatchStartClip", &SoundManager::crowdMatchStartClip)
            .Field("tackleClip", &SoundManager::tackleClip)
            .Field("teleportClip", &SoundManager::teleportClip)
            .Field("superSizeInflateClip", &SoundManager::superSizeInflateClip)
            .Field("scoreWhistleClip", &SoundManager::scoreWhistleClip)
            .Field("_goalSound", &SoundManager::_goalSound)
            .Field("countDownTickClip", &SoundManager::countDownTickClip)
            .Field("passOrKickClips", &SoundManager::passOrKickClips)
            .Field("ballFenceClips", &SoundManager::ballFenceClips)
            .Field("gameWinClips", &SoundManager::gameWinClips)
            .Field("gameLoseClips", &SoundManager::gameLoseClips)
            .Field("_ambientCrowdClip", &SoundManager::_ambientCrowdClip)
            .Field("_arenaData", &SoundManager::_arenaData);
    }

private:
    static bool SfxEnabled();
    static bool MusicEnabled();

    std::string _goalSound;
    std::string _ambientCrowdClip;
    Engine::Ref<ArenaData> _arenaData;  // to find an arena's music

    float _listenerVolume = 1.0f;
    PlayerState _acMusic;        // themes and the arena's intro and loop
    PlayerState _acMusic2;       // the crowd bed under the arena music
    PlayerState _acAmbience;     // the crowd bed as an effect
    std::string _arenaLoopClip;  // the arena loop that follows the intro
    std::deque<OneShot> _recentOneShots;
};

}  // namespace TARN::Audio
