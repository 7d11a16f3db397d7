#include "localization/TARNStyles.h"

#include "engine/base/Log.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationTypes.h"
#include "localization/components/ILocalizationComponent.h"
#include "localization/components/TARNText.h"

namespace TARN::Settings {

using Localization::Locale;
using UI::Styles::FontVariation;
using UI::Styles::TextStyle;

namespace {

std::string AssetName(const Locale* locale) {
    return locale ? locale->GetName() : "null";
}

}  // namespace

const TextStyle& TARNStyles::LanguageGUIStyles::Get(StyleType type) const {
    switch (type) {
        case StyleType::Display_Bold_2XL:
            return DisplayBold2XL;
        case StyleType::Display_Bold_XL:
            return DisplayBoldXL;
        case StyleType::Display_Bold_L:
            return DisplayBoldL;
        case StyleType::Display_Bold_M:
            return DisplayBoldM;
        case StyleType::Display_Bold_S:
            return DisplayBoldS;
        case StyleType::Display_SemiBold_XL:
            return DisplaySemiBoldXL;
        case StyleType::Display_SemiBold_L:
            return DisplaySemiBoldL;
        case StyleType::Display_SemiBold_M:
            return DisplaySemiBoldM;
        case StyleType::Text_Light_L:
            return TextLightL;
        case StyleType::Text_Light_S:
            return TextLightS;
    }
    throw std::out_of_range("type");
}

void TARNStyles::LanguageGUIStyles::OnTextStyleChanged() {
    for (UI::Components::TARNText* text : Engine::FindObjectsOfType<UI::Components::TARNText>())
        text->RefreshTextStyle();
}

void TARNStyles::RefreshLocalizationCallbacks() {
    for (Engine::Component* component : Engine::FindObjectsOfType<Engine::Component>()) {
        auto* localized = dynamic_cast<Localization::ILocalizationComponent*>(component);
        if (!localized || !component->IsActiveAndEnabled()) continue;
        Localization::LocalizationManager::AddLocaleChangedCallback(
            Localization::LocaleCallbackOf(localized));
        localized->OnLocaleChanged();
    }
}

TARNStyles* TARNStyles::Instance() {
    static Engine::Ref<TARNStyles> cached;
    if (TARNStyles* styles = cached.Get()) return styles;
    Localization::RegisterLocalizationTypes();
    cached = Engine::Resources::Load<TARNStyles>(RESOURCE_PATH);
    if (!cached) Engine::Log::Error("No instance found for type <TARNStyles>");
    return cached.Get();
}

void TARNStyles::OnLoaded() {
    localeGuiStyles.clear();
    for (const LocaleStyleKeyValuePair& pair : localeGuiStylesList) {
        const Locale* locale = pair.key.Get();
        if (!locale) {
            Engine::Log::Warning("TARNStyles: a typography entry names no locale and is ignored");
            continue;
        }
        if (!localeGuiStyles.emplace(locale, pair.value).second)
            Engine::Log::Warning("TARNStyles: locale '" + AssetName(locale) +
                                 "' has two typography entries; the first is kept");
    }
}

Locale* TARNStyles::CurrentLocale() const {
    if (Locale* current = _currentLocale.Get()) return current;
    return _defaultLocale.Get();
}

void TARNStyles::SetCurrentLocale(Locale* locale) {
    _currentLocale = locale;
    Localization::LocalizationManager::InvokeLocaleChangedCallbacks();
}

const std::vector<Engine::Ref<Locale>>& TARNStyles::Locales() const {
    static const std::vector<Engine::Ref<Locale>> none;
    return localesConfig ? localesConfig->Locales() : none;
}

const TARNStyles::LanguageGUIStyles& TARNStyles::GetLanguageGUIStyle(const Locale* locale) const {
    if (auto it = localeGuiStyles.find(locale); locale && it != localeGuiStyles.end()) return it->second;
    const Locale* fallback = _defaultLocale.Get();
    if (auto it = localeGuiStyles.find(fallback); fallback && it != localeGuiStyles.end()) {
        Engine::Log::Warning("Could not find LanguageGUIStyle for locale '" + AssetName(locale) +
                             "; using GUIStyle for defaultLocale '" + AssetName(fallback) + "' instead'");
        return it->second;
    }
    throw std::runtime_error("Could not find LanguageGUIStyle for locale '" + AssetName(locale) +
                             " neither for defaultLocale '" + AssetName(fallback) + "'");
}

const TextStyle& TARNStyles::GetTextStyle(StyleType type) const {
    const int value = static_cast<int>(type);
    if (value < 0 || value > 9) throw std::out_of_range("type");
    return GetLanguageGUIStyle(CurrentLocale()).Get(type);
}

const std::string& TARNStyles::GetFontForLocale(const Locale* locale, FontVariation variation) const {
    const int value = static_cast<int>(variation);
    if (value < 0 || value > 2) throw std::out_of_range("variation");
    const LanguageGUIStyles& styles = GetLanguageGUIStyle(locale);
    switch (variation) {
        case FontVariation::Primary:
            return styles.font_Primary;
        case FontVariation::Secondary:
            return styles.font_Secondary;
        case FontVariation::Tertiary:
            return styles.font_Tertiary;
    }
    throw std::out_of_range("variation");
}

Locale* TARNStyles::GetLocaleFromLanguageCode(std::string_view languageCode) const {
    for (const Engine::Ref<Locale>& locale : Locales())
        if (locale && Engine::detail::EqualsIgnoreCase(locale->languageCode, languageCode))
            return locale.Get();
    return nullptr;
}

}  // namespace TARN::Settings

const std::vector<std::pair<TARN::Settings::StyleType, std::string_view>>&
Engine::EnumNames<TARN::Settings::StyleType>::Get() {
    using S = TARN::Settings::StyleType;
    static const std::vector<std::pair<S, std::string_view>> names = {
        {S::Display_Bold_2XL, "Display_Bold_2XL"},
        {S::Display_Bold_XL, "Display_Bold_XL"},
        {S::Display_Bold_L, "Display_Bold_L"},
        {S::Display_Bold_M, "Display_Bold_M"},
        {S::Display_Bold_S, "Display_Bold_S"},
        {S::Display_SemiBold_XL, "Display_SemiBold_XL"},
        {S::Display_SemiBold_L, "Display_SemiBold_L"},
        {S::Display_SemiBold_M, "Display_SemiBold_M"},
        {S::Text_Light_L, "Text_Light_L"},
        {S::Text_Light_S, "Text_Light_S"},
    };
    return names;
}
