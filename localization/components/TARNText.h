#pragma once
// A menu text in the current locale: the text of a designer-set key of one
// string table (content texts here; headings and UI labels in the two
// subclasses), with optional format arguments, in the font and text style
// its StyleType names for the current locale.
//
// It re-resolves its text and font when the locale changes (size and
// spacing keep what RefreshTextStyle applied last: at creation, on a new
// key). A key not in its table shows "[INVALID KEY]"; a key without a text
// in the current and the default locale "[MISSING TRANSLATION]". Format
// arguments stay with the component and apply again at every update; a
// text they do not fit is logged and shown unformatted.
//
// It sits on an object with the toolkit's Text, which it adds when missing.
#include <string>
#include <vector>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/kernel/Color.h"
#include "engine/ui/Text.h"
#include "localization/LocaleStringTable.h"
#include "localization/TARNStyles.h"
#include "localization/components/ILocalizationComponent.h"
#include "localization/styles/TextStyle.h"

namespace TARN::UI::Components {

class TARNText : public QEL::Core::CoreBehaviour, public Localization::ILocalizationComponent {
public:
    static constexpr const char* INVALID_KEY = "[INVALID KEY]";
    static constexpr const char* MISSING_TRANSLATION = "[MISSING TRANSLATION]";

    // The table this component reads: content texts.
    virtual Localization::LocaleStringTable* GetLocaleStringTable() const;

    // Takes the key when it is in the table (then text and style follow);
    // otherwise only the validation message changes.
    void SetLocaleItemKey(const std::string& key);
    // Stores the arguments and updates the text.
    void SetParameters(std::vector<std::string> parameters);
    // Updates the text, then appends `appendText` to what is shown.
    void AppendLocalisedText(const std::string& appendText);
    void SetTextColor(Engine::Color color);

    void UpdateTextForLocale();
    void RefreshTextStyle();
    void OnTextTypeChanged() { RefreshTextStyle(); }
    std::vector<std::string> AvailableKeys() const;

    Settings::StyleType GetStyleType() const { return _styleType; }
    void SetStyleType(Settings::StyleType type) {
        _styleType = type;
        OnTextTypeChanged();
    }
    const std::vector<std::string>& GetParameters() const { return _parameters; }
    const std::string& GetLocaleKeyMessage() const { return _localeKeyMessage; }
    // The renderer, taken or added.
    Engine::UI::Text* GetTextRenderer();

    // --- ILocalizationComponent ---
    const std::string& LocaleItemKey() const override { return _localeItemKey; }
    bool LocalizationSettingsValid(const std::string& key) override;
    void OnLocaleItemKeyChanged() override { UpdateTextForLocale(); }
    void OnLocaleChanged() override { UpdateTextForLocale(); }

    static void DescribeFields(auto& t) {
        CoreBehaviour::DescribeFields(t);
        t.Field("_localeKeyMessage", &TARNText::_localeKeyMessage)
            .Field("_styleType", &TARNText::_styleType)
            .Field("LocaleItemKey", &TARNText::_localeItemKey)
            .Field("_textUI", &TARNText::_textUI)
            .Field("_suppressUnassignedError", &TARNText::_suppressUnassignedError);
    }

protected:
    void InitializeDependencies() override;
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void ApplyFont(const UI::Styles::TextStyle& style);

    std::string _localeKeyMessage;
    UI::Styles::TextStyle _style;  // resolved for _styleType last
    Settings::StyleType _styleType = Settings::StyleType::Display_Bold_2XL;
    std::string _localeItemKey;
    Engine::Ref<Engine::UI::Text> _textUI;
    bool _suppressUnassignedError = false;  // designer tools only
    std::vector<std::string> _parameters;
};

// The same component reading the headings table.
class TARNHeadingText final : public TARNText {
public:
    Localization::LocaleStringTable* GetLocaleStringTable() const override;
};

// The same component reading the UI-labels table.
class TARNUIText final : public TARNText {
public:
    Localization::LocaleStringTable* GetLocaleStringTable() const override;
};

}  // namespace TARN::UI::Components
