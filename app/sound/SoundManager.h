#pragma once
// The one sound service: music (the menu theme, the reveal theme, each
// arena's intro followed by its loop), the arena's crowd beds, and named
// one-shot effects that screens, popups and the match ask for. One-shots and
// the crowd ambience play only while effects are on in the settings; music
// only while music is on; everything at the master volume of the settings.
//
// Clips are named by resource path ("Sounds/Whistle_KickOff", "" = not set)
// and played through engine/audio. The service opens the audio device when
// it wakes; in batch mode or without a device nothing is heard, but the
// players keep their state and the recent one-shots are remembered, for the
// tools and tests.
//
// A single-instance service kept across scene loads ("Singletons/
// SoundManager"). Main thread only.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/SettingsManager.h"
#include "core/singletons/MonoSingleton.h"
#include "data/global/ArenaData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Object.h"
#include "engine/kernel/Routine.h"

namespace TARN::Audio {

class SoundManager final : public QEL::Core::MonoSingleton<SoundManager> {
public:
    // One effect that was asked to play (and passed the settings).
    struct OneShot {
        std::string clip;
        float volume = 1.0f;
    };
    static constexpr std::size_t ONE_SHOT_HISTORY = 64;  // recent one-shots kept

    // Plays the clip once at that volume when it is set and effects are on.
    void PlayOnce(const std::string& clip, float volume);
    void PlayGoal();
    void PlayPassKickSFX();
    void PlayBallFenceSFX();
    void PlayBallBounceSFX(bool isPavement);
    void PlayBallAgainstPlayerSFX();
    void PlayGameWinSFX();
    void PlayGameLoseSFX();

    // Stops the running intro-then-loop; with music on, the menu theme's
    // intro then its loop.
    void PlayMusic_MainMenu();
    // With music on, the reveal theme once.
    void PlayMusic_RevealScreen();
    // Stops the music player, and the intro-then-loop with it, so a stopped
    // intro is not followed by its loop.
    void StopMusic();

    // The master listener volume; MuteAll sets it to 0.
    void MuteAll() { SetVolume(0.0f); }
    void SetVolume(float volume);
    float ListenerVolume() const;
    // On: both music players play again (a paused one goes on where it was);
    // off: both pause.
    void ToggleMusic(bool isOn);
    // Effects read the setting when they play; nothing to do now.
    void ToggleSFX(bool isOn) {}

    // The arena's soundscape: the crowd as ambience when effects are on;
    // with music on, the arena's intro then its loop and the crowd under it.
    void PlayArenaMusic(const std::string& arenaId);
    // Stops the arena's music and both crowd beds and releases the arena clips.
    void UnloadArenaMusic();
    // "Music/<internalName>/<internalName> Intro" or " Main Loop" of the
    // arena with that id; the first arena (with a warning) for an unknown id.
    std::string GetArenaMusicPath(const std::string& arenaId, bool isIntro) const;

    const std::deque<OneShot>& RecentOneShots() const { return _recentOneShots; }
    Engine::Audio::AudioSource& Music() { return _acMusic; }
    Engine::Audio::AudioSource& Music2() { return _acMusic2; }
    Engine::Audio::AudioSource& Ambience() { return _acAmbience; }
    // The arena clips while they are loaded (null otherwise).
    const std::shared_ptr<Engine::Audio::AudioClip>& ArenaIntro() const { return arenaIntro; }
    const std::shared_ptr<Engine::Audio::AudioClip>& ArenaMusic() const { return arenaMusic; }
    // The intro-then-loop routine is running.
    bool SequenceRunning() const { return _sequence.IsRunning(); }

    // Lets the reveal scene start the reveal theme through this service.
    static void InstallRevealHooks();

    // Designer-set clips.
    std::string windowOpenClip, windowCloseClip, lowPriorityClip, mediumPriorityClip, highPriorityClip;
    std::string newsOpenClip, equipItemClip, popUpsClip, swapVidAdurClip, skillBlendClip, playerCardOpenClip;
    std::string coinsReceived, coinsSpent, errorClip, commonMysteryBoxClip, mythicMysteryBoxClip;
    std::string teamPlayersClip, screenTransition, clipScreenTransition, countDownTickClip;
    std::string kickoffWhistleClip, crowdMatchStartClip, scoreWhistleClip, endMatchWhistleClip;
    std::string crowdSuprisedClip, tackleClip, superShotClip, teleportClip, superSizeInflateClip;
    std::string superSizeDeflateClip;  // nothing plays it
    std::vector<std::string> passOrKickClips, ballFenceClips, ballBouncePavementClips, ballBounceSoilClips;
    std::vector<std::string> ballAgainstPlayerClips, gameWinClips, gameLoseClips;
    std::string revealScreenClip;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) {
        using S = SoundManager;
        t.Field("windowOpenClip", &S::windowOpenClip)
            .Field("windowCloseClip", &S::windowCloseClip)
            .Field("lowPriorityClip", &S::lowPriorityClip)
            .Field("mediumPriorityClip", &S::mediumPriorityClip)
            .Field("highPriorityClip", &S::highPriorityClip)
            .Field("newsOpenClip", &S::newsOpenClip)
            .Field("equipItemClip", &S::equipItemClip)
            .Field("popUpsClip", &S::popUpsClip)
            .Field("swapVidAdurClip", &S::swapVidAdurClip)
            .Field("skillBlendClip", &S::skillBlendClip)
            .Field("playerCardOpenClip", &S::playerCardOpenClip)
            .Field("coinsReceived", &S::coinsReceived)
            .Field("coinsSpent", &S::coinsSpent)
            .Field("errorClip", &S::errorClip)
            .Field("commonMysteryBoxClip", &S::commonMysteryBoxClip)
            .Field("mythicMysteryBoxClip", &S::mythicMysteryBoxClip)
            .Field("teamPlayersClip", &S::teamPlayersClip)
            .Field("screenTransition", &S::screenTransition)
            .Field("clipScreenTransition", &S::clipScreenTransition)
            .Field("countDownTickClip", &S::countDownTickClip)
            .Field("kickoffWhistleClip", &S::kickoffWhistleClip)
            .Field("crowdMatchStartClip", &S::crowdMatchStartClip)
            .Field("scoreWhistleClip", &S::scoreWhistleClip)
            .Field("_goalSound", &S::_goalSound)
            .Field("endMatchWhistleClip", &S::endMatchWhistleClip)
            .Field("crowdSuprisedClip", &S::crowdSuprisedClip)
            .Field("tackleClip", &S::tackleClip)
            .Field("superShotClip", &S::superShotClip)
            .Field("teleportClip", &S::teleportClip)
            .Field("superSizeInflateClip", &S::superSizeInflateClip)
            .Field("superSizeDeflateClip", &S::superSizeDeflateClip)
            .Field("passOrKickClips", &S::passOrKickClips)
            .Field("ballFenceClips", &S::ballFenceClips)
            .Field("ballBouncePavementClips", &S::ballBouncePavementClips)
            .Field("ballBounceSoilClips", &S::ballBounceSoilClips)
            .Field("ballAgainstPlayerClips", &S::ballAgainstPlayerClips)
            .Field("gameWinClips", &S::gameWinClips)
            .Field("gameLoseClips", &S::gameLoseClips)
            .Field("_mainMenuIntro", &S::_mainMenuIntro)
            .Field("_mainMenuMusic", &S::_mainMenuMusic)
            .Field("revealScreenClip", &S::revealScreenClip)
            .Field("_ambientCrowdClip", &S::_ambientCrowdClip)
            .Field("_arenaData", &S::_arenaData);
    }

private:
    using ClipPtr = std::shared_ptr<Engine::Audio::AudioClip>;

    static bool SfxEnabled();
    static bool MusicEnabled();
    // The clip at that path, loaded once and kept (a missing file is said once).
    ClipPtr Clip(const std::string& path);
    // The intro on the player, then, once it has ended, the loop.
    void PlaySequenceClips(Engine::Audio::AudioSource& player, ClipPtr intro, ClipPtr loopClip,
                           std::function<void()> onIntroFinished = {});
    Engine::Routine SequenceRoutine(Engine::Audio::AudioSource& player, ClipPtr loopClip,
                                    std::function<void()> onIntroFinished);
    void StopSequence();
    // Clears the players that hold it, drops its samples and the field.
    void ReleaseArenaClip(ClipPtr& clip);
    static void LoopOn(Engine::Audio::AudioSource& player, const ClipPtr& clip);

    std::string _goalSound;
    std::string _mainMenuIntro, _mainMenuMusic;
    std::string _ambientCrowdClip;
    Engine::Ref<ArenaData> _arenaData;  // to find an arena's music

    Engine::Audio::AudioSource _acMusic;     // themes and the arena's intro and loop
    Engine::Audio::AudioSource _acMusic2;    // the crowd bed under the arena music
    Engine::Audio::AudioSource _acAmbience;  // the crowd bed as an effect
    ClipPtr arenaIntro, arenaMusic;          // loaded by PlayArenaMusic, released after use
    Engine::RoutineHandle _sequence;         // the running intro-then-loop
    std::map<std::string, ClipPtr> _clips;   // one-shot and theme clips by path
    std::deque<OneShot> _recentOneShots;

    Settings::SettingChangedEvent<float>::ListenerId _volumeListener = 0;
    Settings::SettingChangedEvent<bool>::ListenerId _musicListener = 0, _sfxListener = 0;
    Engine::Ref<Settings::SettingsManager> _listenedSettings;
};

}  // namespace TARN::Audio
