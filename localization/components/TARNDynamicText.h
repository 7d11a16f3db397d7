#pragma once
// A text that code sets at run time (names, numbers, composed messages),
// shown exactly as passed; only its font, size and spacing follow the
// locale's style of its StyleType. On a locale change the code that
// composed the text sets it again when it must follow the language.
//
// Texts from players or the backend belong on a renderer whose rich text
// is off (the template's choice), so a tag in a name shows as typed.
#include <string>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/ui/Text.h"
#include "localization/TARNStyles.h"
#include "localization/components/ILocalizationComponent.h"
#include "localization/styles/TextStyle.h"

namespace TARN::UI::Components {

class TARNDynamicText final : public QEL::Core::CoreBehaviour, public Localization::ILocalizationComponent {
public:
    void SetDynamicText(const std::string& text);
    void RefreshTextStyle();
    // Resolves the style anew; a locale without it is a set-up error
    // ("TextStyle is null on <object>").
    void UpdateStylesForLocale();
    void ApplyTextStyle();
    void OnTextTypeChanged() { RefreshTextStyle(); }

    Settings::StyleType GetStyleType() const { return _styleType; }
    void SetStyleType(Settings::StyleType type) {
        _styleType = type;
        OnTextTypeChanged();
    }
    Engine::UI::Text* GetTextRenderer();

    // --- ILocalizationComponent ---
    const std::string& LocaleItemKey() const override { return _localeItemKey; }
    bool LocalizationSettingsValid(const std::string&) override { return true; }
    void OnLocaleItemKeyChanged() override {}
    void OnLocaleChanged() override { UpdateStylesForLocale(); }

    static void DescribeFields(auto& t) {
        CoreBehaviour::DescribeFields(t);
        t.Field("_styleType", &TARNDynamicText::_styleType)
            .Field("LocaleItemKey", &TARNDynamicText::_localeItemKey)
            .Field("_textUI", &TARNDynamicText::_textUI);
    }

protected:
    void InitializeDependencies() override;
    void OnStart() override { UpdateStylesForLocale(); }
    void OnDestroyed() override;

private:
    UI::Styles::TextStyle _style;
    bool _hasStyle = false;
    Settings::StyleType _styleType = Settings::StyleType::Display_Bold_2XL;
    std::string _localeItemKey;  // kept for the designer tools; not used
    Engine::Ref<Engine::UI::Text> _textUI;
};

}  // namespace TARN::UI::Components
