#pragma once
// The user's device settings: master volume, music on or off, sound effects
// on or off, the interface language and the first-launch flag. Each is kept
// in the preference store and (except the first-launch flag) announces its
// changes. On its first frame the stored values are read through the setters
// (so each change event fires once), then the service counts as initialised;
// from then on a set that changes nothing does nothing, and a set that
// changes a value writes the preference and saves the store at once, so a
// crash or a killed process never loses a choice.
//
// The language is read lazily on first use (stored as the locale's language
// code; an unknown or missing code gives the default locale). The service
// hands the chosen locale to the localisation tables: on its first frame the
// stored choice becomes TARNStyles' current locale (without a LocaleChanged
// event), and every LocaleChanged after that passes the new locale on.
//
// A single-instance service kept across scene loads ("Singletons/
// SettingsManager"). Main thread only.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "engine/base/Object.h"
#include "localization/Locale.h"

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
    static constexpr const char* LOCALE_KEY = "locale_string";
    static constexpr const char* FIRST_TIME_LAUNCH = "first_time_launch";
    static constexpr float DEFAULT_VOLUME = 1.0f;
    static constexpr int DEFAULT_MUSIC_ENABLED = 1;
    static constexpr int DEFAULT_SFX_ENABLED = 1;

    float Volume() const { return _volume; }
    bool MusicEnabled() const { return _musicEnabled; }
    bool SfxEnabled() const { return _sfxEnabled; }
    void SetVolume(float volume);
    void SetMusicEnabled(bool enabled);
    void SetSfxEnabled(bool enabled);

    // The chosen interface language; the default locale of TARNStyles when
    // none (or an unknown one) is stored. Null only without localisation data.
    Localization::Locale* Locale();
    void SetLocale(Localization::Locale* locale);

    bool IsFirstTimeLaunch() const { return _isFirstTimeLaunch; }
    void SetIsFirstTimeLaunch(bool value);
    // Marks the next launch as a first launch in the store, leaving the
    // loaded value alone.
    static void ResetFirstTimeLaunch();

    // The stored values have been read.
    bool Initialized() const { return _initialized; }

    SettingChangedEvent<float> VolumeChanged;
    SettingChangedEvent<bool> MusicEnabledChanged;
    SettingChangedEvent<bool> SfxEnabledChanged;
    SettingChangedEvent<Localization::Locale*> LocaleChanged;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyLocaleToStyles(Localization::Locale* locale);

    float _volume = DEFAULT_VOLUME;
    bool _musicEnabled = true;
    bool _sfxEnabled = true;
    bool _isFirstTimeLaunch = true;
    bool _initialized = false;
    bool _localeRead = false;  // the stored locale has been read
    Engine::Ref<Localization::Locale> _locale;
    SettingChangedEvent<Localization::Locale*>::ListenerId _stylesListener = 0;
};

}  // namespace TARN::Settings
