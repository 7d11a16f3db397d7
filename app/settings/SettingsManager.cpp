/*
 * Loads the device settings and writes changes back, with _initialized as the switch between the
 * two. While it is false, as during the reads in Start, the setters take every value without
 * comparing or saving; once it is true they skip equal values and save each change. The locale
 * goes its own way: Locale reads it on the first call, and a listener added in Awake passes later
 * changes on to TARNStyles.
 */
#include "app/settings/SettingsManager.h"

#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "localization/TARNStyles.h"

TARN_REGISTER_TYPE(TARN::Settings::SettingsManager, "SettingsManager")

namespace TARN::Settings {

namespace {

Engine::PreferenceStore& Prefs() {
    return Engine::PreferenceStore::Default();
}

// Every change is written through at once: the store is small and a change
// is a deliberate act of the player.
void SaveInt(const char* key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

}  // namespace

void SettingsManager::Awake() {
    Engine::DontDestroyOnLoad(GetGameObject());
    _stylesListener =
        LocaleChanged.AddListener([this](Localization::Locale* locale) { ApplyLocaleToStyles(locale); });
}

void SettingsManager::Start() {
    Engine::PreferenceStore& prefs = Prefs();
    // A stored value equal to the member's default still raises its event here, so listeners hear
    // every starting value, and nothing is written back.
    SetVolume(prefs.GetFloat(VOLUME_KEY, DEFAULT_VOLUME));
    // Stored as ints; only 1 means on.
    SetMusicEnabled(prefs.GetInt(MUSIC_ENABLED_KEY, DEFAULT_MUSIC_ENABLED) == 1);
    SetSfxEnabled(prefs.GetInt(SFX_ENABLED_KEY, DEFAULT_SFX_ENABLED) == 1);
    // A store without this key reads as 1, a first launch. Unlike the two switches above, any
    // value but 0 means true.
    SetIsFirstTimeLaunch(prefs.GetInt(FIRST_TIME_LAUNCH, 1) != 0);
    _initialized = true;
    // The stored language is applied to the texts from the first frame on.
    ApplyLocaleToStyles(Locale());
}

void SettingsManager::OnDestroy() {
    LocaleChanged.RemoveListener(_stylesListener);
}

void SettingsManager::SetVolume(float volume) {
    if (_initialized && volume == _volume) return;
    _volume = volume;
    VolumeChanged.Invoke(volume);
    if (_initialized) {
        Prefs().SetFloat(VOLUME_KEY, volume);
        Prefs().Save();
    }
}

void SettingsManager::SetMusicEnabled(bool enabled) {
    if (_initialized && enabled == _musicEnabled) return;
    _musicEnabled = enabled;
    MusicEnabledChanged.Invoke(enabled);
    if (_initialized) SaveInt(MUSIC_ENABLED_KEY, enabled ? 1 : 0);
}

void SettingsManager::SetSfxEnabled(bool enabled) {
    if (_initialized && enabled == _sfxEnabled) return;
    _sfxEnabled = enabled;
    SfxEnabledChanged.Invoke(enabled);
    if (_initialized) SaveInt(SFX_ENABLED_KEY, enabled ? 1 : 0);
}

Localization::Locale* SettingsManager::Locale() {
    if (!_localeRead) {
        // Set before the lookup, so a null result is remembered too and the store is not read
        // again.
        _localeRead = true;
        const TARNStyles* styles = TARNStyles::Instance();
        const std::string code = Prefs().GetString(LOCALE_KEY, "");
        Localization::Locale* stored =
            styles && !code.empty() ? styles->GetLocaleFromLanguageCode(code) : nullptr;
        _locale = stored ? stored : (styles ? styles->DefaultLocale() : nullptr);
    }
    return _locale.Get();
}

void SettingsManager::SetLocale(Localization::Locale* locale) {
    // Locale() reads the stored choice if that has not happened yet, so the comparison is with the
    // real choice and not an unread null.
    if (_initialized && locale == Locale()) return;
    // Keeps a later Locale() from replacing this choice with the stored one, which matters for a
    // call before Start has finished.
    _localeRead = true;
    _locale = locale;
    LocaleChanged.Invoke(locale);
    if (_initialized) {
        Prefs().SetString(LOCALE_KEY, locale ? locale->languageCode : "");
        Prefs().Save();
    }
}

void SettingsManager::SetIsFirstTimeLaunch(bool value) {
    if (_initialized && value == _isFirstTimeLaunch) return;
    _isFirstTimeLaunch = value;
    if (_initialized) SaveInt(FIRST_TIME_LAUNCH, value ? 1 : 0);
}

void SettingsManager::ResetFirstTimeLaunch() {
    // Goes straight to the store, so no instance is needed and the setter's equality check cannot
    // hold the write back.
    SaveInt(FIRST_TIME_LAUNCH, 1);
}

void SettingsManager::ApplyLocaleToStyles(Localization::Locale* locale) {
    if (TARNStyles* styles = TARNStyles::Instance()) styles->SetCurrentLocale(locale);
}

}  // namespace TARN::Settings
