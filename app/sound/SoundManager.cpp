/*
 * Plays the game's music and sound effects. Effects pass through PlayOnce to AudioSystem, while
 * music runs on _acMusic, with _acMusic2 and _acAmbience carrying the crowd loop during a match.
 * An intro followed by its loop is a coroutine held in _sequence, so that StopSequence can end it
 * before the loop comes in. While enabled, the manager follows SettingsManager's events for
 * volume, music and effects. Clips are cached by path, except the arena music, which is loaded for
 * a match and unloaded again.
 */
#include "app/sound/SoundManager.h"

#include "characters/reveal/RevealManager.h"
#include "core/extensions/CSExtensions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

TARN_REGISTER_TYPE(TARN::Audio::SoundManager, "SoundManager")

namespace TARN::Audio {

using Engine::Audio::AudioSource;
using Engine::Audio::AudioSystem;
using TARN::Settings::SettingsManager;

void SoundManager::Awake() {
    Engine::DontDestroyOnLoad(GetGameObject());
    // Sound starts here: the first use of the service opens the device
    // (never in batch mode; without a device everything stays silent).
    AudioSystem::Open();
}

void SoundManager::OnEnable() {
    // The present settings are applied by hand first, since the listeners added below only report
    // later changes.
    ToggleMusic(MusicEnabled());
    SettingsManager* settings = SettingsManager::Instance();
    SetVolume(settings ? settings->Volume() : SettingsManager::DEFAULT_VOLUME);
    if (!settings) return;
    // Remembered so that OnDisable removes the listeners from the very object they were added to,
    // whatever Instance returns by then.
    _listenedSettings = settings;
    _volumeListener = settings->VolumeChanged.AddListener([this](float v) { SetVolume(v); });
    _musicListener = settings->MusicEnabledChanged.AddListener([this](bool on) { ToggleMusic(on); });
    _sfxListener = settings->SfxEnabledChanged.AddListener([this](bool on) { ToggleSFX(on); });
}

void SoundManager::OnDisable() {
    if (SettingsManager* settings = _listenedSettings.Get()) {
        settings->VolumeChanged.RemoveListener(_volumeListener);
        settings->MusicEnabledChanged.RemoveListener(_musicListener);
        settings->SfxEnabledChanged.RemoveListener(_sfxListener);
    }
    _listenedSettings = nullptr;
}

// Without a settings service the defaults hold: both on.
bool SoundManager::SfxEnabled() {
    const SettingsManager* settings = SettingsManager::Instance();
    return !settings || settings->SfxEnabled();
}

bool SoundManager::MusicEnabled() {
    const SettingsManager* settings = SettingsManager::Instance();
    return !settings || settings->MusicEnabled();
}

SoundManager::ClipPtr SoundManager::Clip(const std::string& path) {
    if (path.empty()) return nullptr;
    const auto it = _clips.find(path);
    // The test is on the entry and not on the clip, because a cached entry can hold null.
    if (it != _clips.end()) return it->second;
    ClipPtr clip = Engine::Audio::AudioClip::Load(path);
    _clips.emplace(path, clip);  // a missing clip stays null without a warning per play
    return clip;
}

void SoundManager::PlayOnce(const std::string& clip, float volume) {
    if (clip.empty() || !SfxEnabled()) return;
    AudioSystem::PlayOneShot(Clip(clip), volume);
    // Records the request, whether or not its clip could be loaded. Trimming after each push keeps
    // the list at ONE_SHOT_HISTORY entries or fewer.
    _recentOneShots.push_back({clip, volume});
    if (_recentOneShots.size() > ONE_SHOT_HISTORY) _recentOneShots.pop_front();
}

void SoundManager::PlayGoal() {
    PlayOnce(scoreWhistleClip, 1.0f);
    PlayOnce(_goalSound, 1.0f);
}

void SoundManager::PlayPassKickSFX() {
    PlayOnce(CSExtensions::GetRandom(passOrKickClips), 1.0f);
}
void SoundManager::PlayBallFenceSFX() {
    // Fifteen percent above the 1.0 that the other effects here are played at.
    PlayOnce(CSExtensions::GetRandom(ballFenceClips), 1.15f);
}
void SoundManager::PlayBallBounceSFX(bool isPavement) {
    PlayOnce(CSExtensions::GetRandom(isPavement ? ballBouncePavementClips : ballBounceSoilClips), 1.0f);
}
void SoundManager::PlayBallAgainstPlayerSFX() {
    PlayOnce(CSExtensions::GetRandom(ballAgainstPlayerClips), 1.0f);
}
void SoundManager::PlayGameWinSFX() {
    PlayOnce(CSExtensions::GetRandom(gameWinClips), 1.0f);
}
void SoundManager::PlayGameLoseSFX() {
    PlayOnce(CSExtensions::GetRandom(gameLoseClips), 1.0f);
}

void SoundManager::SetVolume(float volume) {
    AudioSystem::SetMasterVolume(volume);
}

float SoundManager::ListenerVolume() const {
    return AudioSystem::MasterVolume();
}

void SoundManager::ToggleMusic(bool isOn) {
    // _acAmbience is left out because PlayArenaMusic starts it under the effects setting, not the
    // music one.
    for (AudioSource* player : {&_acMusic, &_acMusic2}) {
        if (!isOn) {
            // Paused rather than stopped, so that switching music on again resumes the track where
            // it was.
            player->Pause();
        } else if (player->IsPaused()) {
            player->UnPause();
        } else if (player->clip && !player->IsPlaying()) {
            // Reached by a player that has a clip but was neither paused nor playing, such as one
            // that was stopped with its clip still set.
            player->Play();
        }
    }
}

void SoundManager::PlayMusic_MainMenu() {
    // Comes before the music check, so a waiting intro routine is ended even when music is off.
    StopSequence();
    if (!MusicEnabled()) return;
    PlaySequenceClips(_acMusic, Clip(_mainMenuIntro), Clip(_mainMenuMusic));
}

void SoundManager::PlayMusic_RevealScreen() {
    if (!MusicEnabled()) return;
    _acMusic.clip = Clip(revealScreenClip);
    _acMusic.loop = false;
    _acMusic.SetVolume(1.0f);
    _acMusic.Play();
}

void SoundManager::StopMusic() {
    // Must come before the stop: the routine would take the stopped player for a finished intro
    // and start the loop.
    StopSequence();
    _acMusic.Stop();
}

// Returns at once, with the loop left to SequenceRoutine. The routine keeps a reference to the
// player, so the player has to outlive it; both callers pass the member _acMusic.
void SoundManager::PlaySequenceClips(AudioSource& player, ClipPtr intro, ClipPtr loopClip,
                                     std::function<void()> onIntroFinished) {
    player.clip = std::move(intro);
    player.loop = false;
    player.SetVolume(1.0f);
    player.Play();
    _sequence = StartCoroutine(SequenceRoutine(player, std::move(loopClip), std::move(onIntroFinished)));
}

Engine::Routine SoundManager::SequenceRoutine(AudioSource& player, ClipPtr loopClip,
                                              std::function<void()> onIntroFinished) {
    // A paused intro has not ended: music switched off during the intro must
    // not bring in the loop. Checked once per physics step.
    do {
        // The wait comes before the test, so at least one physics step passes. An intro that never
        // starts playing therefore gives way to the loop after that step.
        co_await Engine::WaitForFixedUpdate{};
    } while (player.IsPlaying() || player.IsPaused());
    player.clip = std::move(loopClip);
    player.loop = true;
    player.Play();
    // Called after the player has changed clips. PlayArenaMusic depends on this: its callback
    // releases the intro, and ReleaseArenaClip stops any player that still holds the clip, which
    // would otherwise be the one now playing the loop.
    if (onIntroFinished) onIntroFinished();
}

void SoundManager::StopSequence() {
    if (_sequence.IsRunning()) StopCoroutine(_sequence);
    _sequence = {};
}

void SoundManager::LoopOn(AudioSource& player, const ClipPtr& clip) {
    player.clip = clip;
    player.loop = true;
    player.SetVolume(1.0f);
    player.Play();
}

void SoundManager::PlayArenaMusic(const std::string& arenaId) {
    // The crowd loop depends on two settings. With effects on and music off it runs on _acAmbience
    // alone and no arena clip is loaded; with both on it runs on _acMusic2 as well.
    if (SfxEnabled()) LoopOn(_acAmbience, Clip(_ambientCrowdClip));
    if (!MusicEnabled()) return;
    // Loaded directly and not through Clip, because these clips are unloaded after use and the
    // cache would go on handing out the unloaded ones.
    arenaIntro = Engine::Audio::AudioClip::Load(GetArenaMusicPath(arenaId, true));
    arenaMusic = Engine::Audio::AudioClip::Load(GetArenaMusicPath(arenaId, false));
    StopSequence();
    PlaySequenceClips(_acMusic, arenaIntro, arenaMusic, [this] { ReleaseArenaClip(arenaIntro); });
    LoopOn(_acMusic2, Clip(_ambientCrowdClip));
}

void SoundManager::UnloadArenaMusic() {
    // Stopped first, because the waiting routine holds its own pointer to the loop clip and would
    // start it on _acMusic after the unload.
    StopSequence();
    ReleaseArenaClip(arenaIntro);
    ReleaseArenaClip(arenaMusic);
    for (AudioSource* player : {&_acMusic2, &_acAmbience}) {
        player->Stop();
        player->clip = nullptr;
    }
}

// Takes the member by reference and leaves it null, so a second release does nothing. An intro
// already released when its loop began is skipped this way in UnloadArenaMusic.
void SoundManager::ReleaseArenaClip(ClipPtr& clip) {
    if (!clip) return;
    for (AudioSource* player : {&_acMusic, &_acMusic2, &_acAmbience})
        if (player->clip == clip) {
            player->Stop();
            player->clip = nullptr;
        }
    // Unloaded only after the players above have been stopped and detached, so none of them is
    // left playing a clip without its data.
    clip->Unload();
    clip = nullptr;
}

std::string SoundManager::GetArenaMusicPath(const std::string& arenaId, bool isIntro) const {
    const ArenaData* data = _arenaData.Get();
    if (!data || data->arenas.empty()) {
        Engine::Log::Warning("Couldn't find arena item for id:" + arenaId + ". No arenas to play music for");
        return "";
    }
    // Stays null when no id matches, and the first arena of the list is then used. If an id occurs
    // twice, the earlier item wins.
    const ArenaItem* arena = nullptr;
    for (const ArenaItem& item : data->arenas)
        if (item.uniqueId == arenaId) {
            arena = &item;
            break;
        }
    if (!arena) {
        Engine::Log::Warning("Couldn't find arena item for id:" + arenaId + ". Returning default");
        arena = &data->arenas.front();
    }
    // An internalName of Harbour gives "Music/Harbour/Harbour Intro" for the intro and
    // "Music/Harbour/Harbour Main Loop" for the loop.
    return "Music/" + arena->internalName + "/" + arena->internalName + (isIntro ? " Intro" : " Main Loop");
}

void SoundManager::InstallRevealHooks() {
    // The hook captures nothing and looks the service up on each call, so it holds no pointer to a
    // manager that may since have been destroyed.
    DudAzezi::RevealManager::hooks.playRevealMusic = [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic_RevealScreen();
    };
}

}  // namespace TARN::Audio
