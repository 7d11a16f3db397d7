#pragma once
// The user's device settings that sound follows: master volume, music on or
// off, sound effects on or off. Each is kept in the preference store and
// announces its changes. On its first frame the stored values are read
// through the setters (so each change event fires once), then the service
// counts as initialised; from then on a set that changes nothing does
// nothing, and a set that changes a value writes the preference.
//
// A single-instance service kept across scene loads ("Singletons/
// SettingsManager"). The interface language and the first-launch flag
// belong here too and join when the sign-in and localisation parts need them.
// Main thread only.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/singletons/MonoSingleton.h"

namespace TARN::Settings {

// A change event of one setting; listeners run in subscription order.
template <typename T>
class SettingChangedEvent {
public:
    using Listener = std::function<void(T value)>;
    using ListenerId = std::uint64_t;  // 0 is never an id

    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        _listeners.emplace_back(++_lastId, std::move(listener));
        return _lastId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const auto& e) { return e.first == id; });
    }
    void Invoke(T value) const {
        const auto snapshot = _listeners;
        for (const auto& [id, listener] : snapshot) listener(value);
    }

private:
    std::vector<std::pair<ListenerId, Listener>> _listeners;
    ListenerId _lastId = 0;
};

class SettingsManager final : public QEL::Core::MonoSingleton<SettingsManager> {
public:
    static constexpr const char* VOLUME_KEY = "volume";
    static constexpr const char* MUSIC_ENABLED_KEY = "music_enabled";
    static constexpr const char* SFX_ENABLED_KEY = "sfx_enabled";
    static constexpr float DEFAULT_VOLUME = 1.0f;
    static constexpr int DEFAULT_MUSIC_ENABLED = 1;
    static constexpr int DEFAULT_SFX_ENABLED = 1;

    float Volume() const { return _volume; }
    bool MusicEnabled() const { return _musicEnabled; }
    bool SfxEnabled() const { return _sfxEnabled; }
    void SetVolume(float volume);
    void SetMusicEnabled(bool enabled);
    void SetSfxEnabled(bool enabled);

    // The stored values have been read.
    bool Initialized() const { return _initialized; }

    SettingChangedEvent<float> VolumeChanged;
    SettingChangedEvent<bool> MusicEnabledChanged;
    SettingChangedEvent<bool> SfxEnabledChanged;

    void Awake() override;
    void Start() override;

private:
    float _volume = DEFAULT_VOLUME;
    bool _musicEnabled = true;
    bool _sfxEnabled = true;
    bool _initialized = false;
};

}  // namespace TARN::Settings
