#include "app/settings/SettingsManager.h"

#include "engine/base/PreferenceStore.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

TARN_REGISTER_TYPE(TARN::Settings::SettingsManager, "SettingsManager")

namespace TARN::Settings {

void SettingsManager::Awake() {
    Engine::DontDestroyOnLoad(GetGameObject());
}

void SettingsManager::Start() {
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Default();
    SetVolume(prefs.GetFloat(VOLUME_KEY, DEFAULT_VOLUME));
    // Stored as ints; only 1 means on.
    SetMusicEnabled(prefs.GetInt(MUSIC_ENABLED_KEY, DEFAULT_MUSIC_ENABLED) == 1);
    SetSfxEnabled(prefs.GetInt(SFX_ENABLED_KEY, DEFAULT_SFX_ENABLED) == 1);
    _initialized = true;
}

void SettingsManager::SetVolume(float volume) {
    if (_initialized && volume == _volume) return;
    _volume = volume;
    VolumeChanged.Invoke(volume);
    if (_initialized) Engine::PreferenceStore::Default().SetFloat(VOLUME_KEY, volume);
}

void SettingsManager::SetMusicEnabled(bool enabled) {
    if (_initialized && enabled == _musicEnabled) return;
    _musicEnabled = enabled;
    MusicEnabledChanged.Invoke(enabled);
    if (_initialized) Engine::PreferenceStore::Default().SetInt(MUSIC_ENABLED_KEY, enabled ? 1 : 0);
}

void SettingsManager::SetSfxEnabled(bool enabled) {
    if (_initialized && enabled == _sfxEnabled) return;
    _sfxEnabled = enabled;
    SfxEnabledChanged.Invoke(enabled);
    if (_initialized) Engine::PreferenceStore::Default().SetInt(SFX_ENABLED_KEY, enabled ? 1 : 0);
}

}  // namespace TARN::Settings
