#pragma once
// The one localisation asset ("Localization/TARNStyles"): the available
// locales, the default and the current one, the three string tables, and
// the typography of every locale (three fonts and ten named text styles), so
// that a language with its own script brings its own fonts and sizes.
//
// Fonts are named by the font asset names of the text renderer
// ("Fonts/NotoSans"); the text components resolve them.
//
// Designer data, read through the field tables. Only the current locale
// changes at run time. Main thread only.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"
#include "localization/Locale.h"
#include "localization/LocaleStringTable.h"
#include "localization/LocalesConfig.h"
#include "localization/styles/TextStyle.h"

namespace TARN::Settings {

enum class StyleType {
    Display_Bold_2XL = 0,
    Display_Bold_XL = 1,
    Display_Bold_L = 2,
    Display_Bold_M = 3,
    Display_Bold_S = 4,
    Display_SemiBold_XL = 5,
    Display_SemiBold_L = 6,
    Display_SemiBold_M = 7,
    Text_Light_L = 8,
    Text_Light_S = 9,
};

class TARNStyles final : public Engine::DataAsset {
public:
    static constexpr const char* RESOURCE_PATH = "Localization/TARNStyles";

    // The typography of one locale.
    struct LanguageGUIStyles {
        std::string font_Primary;
        std::string font_Secondary;
        std::string font_Tertiary;
        UI::Styles::TextStyle DisplayBold2XL;
        UI::Styles::TextStyle DisplayBoldXL;
        UI::Styles::TextStyle DisplayBoldL;
        UI::Styles::TextStyle DisplayBoldM;
        UI::Styles::TextStyle DisplayBoldS;
        UI::Styles::TextStyle DisplaySemiBoldXL;
        UI::Styles::TextStyle DisplaySemiBoldL;
        UI::Styles::TextStyle DisplaySemiBoldM;
        UI::Styles::TextStyle TextLightL;
        UI::Styles::TextStyle TextLightS;

        // The style of `type`; throws std::out_of_range("type") outside 0..9.
        const UI::Styles::TextStyle& Get(StyleType type) const;

        // After a designer edited a style: every active localised text in
        // the loaded scenes applies its style again.
        static void OnTextStyleChanged();

        static void DescribeFields(auto& t) {
            t.Field("font_Primary", &LanguageGUIStyles::font_Primary)
                .Field("font_Secondary", &LanguageGUIStyles::font_Secondary)
                .Field("font_Tertiary", &LanguageGUIStyles::font_Tertiary)
                .Field("DisplayBold2XL", &LanguageGUIStyles::DisplayBold2XL)
                .Field("DisplayBoldXL", &LanguageGUIStyles::DisplayBoldXL)
                .Field("DisplayBoldL", &LanguageGUIStyles::DisplayBoldL)
                .Field("DisplayBoldM", &LanguageGUIStyles::DisplayBoldM)
                .Field("DisplayBoldS", &LanguageGUIStyles::DisplayBoldS)
                .Field("DisplaySemiBoldXL", &LanguageGUIStyles::DisplaySemiBoldXL)
                .Field("DisplaySemiBoldL", &LanguageGUIStyles::DisplaySemiBoldL)
                .Field("DisplaySemiBoldM", &LanguageGUIStyles::DisplaySemiBoldM)
                .Field("TextLightL", &LanguageGUIStyles::TextLightL)
                .Field("TextLightS", &LanguageGUIStyles::TextLightS);
        }
    };

    // The stored form of one entry of the per-locale typography.
    struct LocaleStyleKeyValuePair {
        Engine::Ref<Localization::Locale> key;
        LanguageGUIStyles value;

        static void DescribeFields(auto& t) {
            t.Field("key", &LocaleStyleKeyValuePair::key).Field("value", &LocaleStyleKeyValuePair::value);
        }
    };

    // The loaded asset; null (logged) when the packaged data has none.
    static TARNStyles* Instance();

    // The chosen locale, or the default one while none was chosen.
    Localization::Locale* CurrentLocale() const;
    // Stores the locale and runs every locale-changed callback, also when it
    // did not change.
    void SetCurrentLocale(Localization::Locale* locale);
    Localization::Locale* DefaultLocale() const { return _defaultLocale.Get(); }
    // The available locales in the language choice's order (empty without a config).
    const std::vector<Engine::Ref<Localization::Locale>>& Locales() const;

    // The locale's typography, else the default locale's (with a warning);
    // throws std::runtime_error when neither has one.
    const LanguageGUIStyles& GetLanguageGUIStyle(const Localization::Locale* locale) const;
    // The current locale's style of `type`; throws std::out_of_range("type") outside 0..9.
    const UI::Styles::TextStyle& GetTextStyle(StyleType type) const;
    // The font of one variation; throws std::out_of_range("variation") outside 0..2.
    const std::string& GetFontForLocale(const Localization::Locale* locale,
                                        UI::Styles::FontVariation variation) const;
    // The first available locale whose code equals `languageCode` ignoring case.
    Localization::Locale* GetLocaleFromLanguageCode(std::string_view languageCode) const;

    // Designer action: every active localised text component in the loaded
    // scenes gets its locale-changed callback registered and called once.
    void RefreshLocalizationCallbacks();

    Localization::LocaleStringTable* UILabels() const { return uiLabelsLocalizedValues.Get(); }
    Localization::LocaleStringTable* Headings() const { return headingsLocalizedValues.Get(); }
    Localization::LocaleStringTable* Contents() const { return contentLocalizedValues.Get(); }

    void OnLoaded() override;

    static void DescribeFields(auto& t) {
        t.Field("localeGuiStylesList", &TARNStyles::localeGuiStylesList)
            .Field("_defaultLocale", &TARNStyles::_defaultLocale)
            .Field("localesConfig", &TARNStyles::localesConfig)
            .Field("_currentLocale", &TARNStyles::_currentLocale)
            .Field("uiLabelsLocalizedValues", &TARNStyles::uiLabelsLocalizedValues)
            .Field("headingsLocalizedValues", &TARNStyles::headingsLocalizedValues)
            .Field("contentLocalizedValues", &TARNStyles::contentLocalizedValues);
    }

private:
    // Keyed by the locale asset; rebuilt from the list when loaded.
    std::map<const Localization::Locale*, LanguageGUIStyles> localeGuiStyles;
    std::vector<LocaleStyleKeyValuePair> localeGuiStylesList;
    Engine::Ref<Localization::Locale> _defaultLocale;
    Engine::Ref<Localization::LocalesConfig> localesConfig;
    Engine::Ref<Localization::Locale> _currentLocale;
    Engine::Ref<Localization::LocaleStringTable> uiLabelsLocalizedValues;
    Engine::Ref<Localization::LocaleStringTable> headingsLocalizedValues;
    Engine::Ref<Localization::LocaleStringTable> contentLocalizedValues;
};

}  // namespace TARN::Settings

template <>
struct Engine::EnumNames<TARN::Settings::StyleType> {
    static const std::vector<std::pair<TARN::Settings::StyleType, std::string_view>>& Get();
};
