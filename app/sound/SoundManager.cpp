#include "app/sound/SoundManager.h"

#include "app/settings/SettingsManager.h"
#include "core/extensions/CSExtensions.h"
#include "engine/base/Log.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

TARN_REGISTER_TYPE(TARN::Audio::SoundManager, "SoundManager")

namespace TARN::Audio {

using TARN::Settings::SettingsManager;

void SoundManager::Awake() {
    Engine::DontDestroyOnLoad(GetGameObject());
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

void SoundManager::PlayOnce(const std::string& clip, float volume) {
    if (clip.empty() || !SfxEnabled()) return;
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
    PlayOnce(CSExtensions::GetRandom(ballFenceClips), 1.15f);
}
void SoundManager::PlayGameWinSFX() {
    PlayOnce(CSExtensions::GetRandom(gameWinClips), 1.0f);
}
void SoundManager::PlayGameLoseSFX() {
    PlayOnce(CSExtensions::GetRandom(gameLoseClips), 1.0f);
}

void SoundManager::PlayArenaMusic(const std::string& arenaId) {
    if (SfxEnabled()) _acAmbience = {_ambientCrowdClip, true};
    if (!MusicEnabled()) return;
    // Intro first; the loop takes its place once the intro has played (with
    // no audio device the intro never ends, so the loop stays pending).
    _acMusic = {GetArenaMusicPath(arenaId, true), false};
    _arenaLoopClip = GetArenaMusicPath(arenaId, false);
    _acMusic2 = {_ambientCrowdClip, true};
}

void SoundManager::UnloadArenaMusic() {
    if (!_arenaLoopClip.empty()) _acMusic = {};
    _arenaLoopClip.clear();
    _acMusic2 = {};
    _acAmbience = {};
}

std::string SoundManager::GetArenaMusicPath(const std::string& arenaId, bool isIntro) const {
    const ArenaData* data = _arenaData.Get();
    if (!data || data->arenas.empty()) {
        Engine::Log::Warning("Couldn't find arena item for id:" + arenaId + ". No arenas to play music for");
        return "";
    }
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
    return "Music/" + arena->internalName + "/" + arena->internalName + (isIntro ? " Intro" : " Main Loop");
}

}  // namespace TARN::Audio
