/*
 * Turns a string-table key into the text shown for the current locale, fills in the arguments and
 * applies the style's font. The table comes from a virtual getter, so the subclasses change only
 * the source while lookup, formatting and styling are shared. Key, parameter and locale changes
 * all run through UpdateTextForLocale, which keeps lookup failures to itself. Size and spacing are
 * set only by way of RefreshTextStyle, which throws when there is no styles asset.
 */
#include "localization/components/TARNText.h"

#include <exception>

#include "core/util/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "localization/LocalizationManager.h"
#include "localization/components/CompositeFormat.h"

namespace TARN::UI::Components {

using Localization::LocaleCallbackOf;
using Localization::LocalizationManager;
using Settings::TARNStyles;

Localization::LocaleStringTable* TARNText::GetLocaleStringTable() const {
    const TARNStyles* styles = TARNStyles::Instance();
    return styles ? styles->Contents() : nullptr;
}

Localization::LocaleStringTable* TARNHeadingText::GetLocaleStringTable() const {
    const TARNStyles* styles = TARNStyles::Instance();
    return styles ? styles->Headings() : nullptr;
}

Localization::LocaleStringTable* TARNUIText::GetLocaleStringTable() const {
    const TARNStyles* styles = TARNStyles::Instance();
    return styles ? styles->UILabels() : nullptr;
}

void TARNText::InitializeDependencies() {
    LocalizationManager::AddLocaleChangedCallback(LocaleCallbackOf(this));
    // The text update swallows standard exceptions and the style step does not, so a missing
    // styles asset surfaces from the second call, after the callback is registered.
    UpdateTextForLocale();
    RefreshTextStyle();
}

void TARNText::OnAwake() {
    GetTextRenderer();
}

void TARNText::OnDestroyed() {
    LocalizationManager::RemoveLocaleChangedCallback(LocaleCallbackOf(this));
}

Engine::UI::Text* TARNText::GetTextRenderer() {
    if (!_textUI) {
        _textUI = GetGameObject()->GetComponent<Engine::UI::Text>();
        if (!_textUI) _textUI = GetGameObject()->AddComponent<Engine::UI::Text>();
    }
    return _textUI.Get();
}

// Also records the outcome in _localeKeyMessage: cleared on a hit, and on a miss naming the table
// searched, or "null" when there is none.
bool TARNText::LocalizationSettingsValid(const std::string& key) {
    const Localization::LocaleStringTable* table = GetLocaleStringTable();
    if (LocalizationManager::KeyExists(table, key)) {
        _localeKeyMessage.clear();
        return true;
    }
    _localeKeyMessage = "No key found on " + (table ? table->GetName() : std::string("null"));
    return false;
}

void TARNText::SetLocaleItemKey(const std::string& key) {
    if (!LocalizationSettingsValid(key)) return;
    _localeItemKey = key;
    UpdateTextForLocale();
    RefreshTextStyle();
}

void TARNText::SetParameters(std::vector<std::string> parameters) {
    _parameters = std::move(parameters);
    UpdateTextForLocale();
}

void TARNText::AppendLocalisedText(const std::string& appendText) {
    // Setting the localised text afresh drops an earlier suffix: with the text "Score", appending
    // " 1" and then " 2" shows "Score 2". The suffix is not stored, so the next successful update
    // removes it too.
    UpdateTextForLocale();
    Engine::UI::Text* text = GetTextRenderer();
    text->SetText(text->GetText() + appendText);
}

void TARNText::SetTextColor(Engine::Color color) {
    GetTextRenderer()->SetColor(color);
}

void TARNText::UpdateTextForLocale() {
    // Any failure of the lookups ends the update quietly; what was set stays.
    try {
        const Localization::LocaleStringTable* table = GetLocaleStringTable();
        std::string text;
        if (LocalizationManager::KeyExists(table, _localeItemKey)) {
            text = LocalizationManager::GetCurrentLocaleString(table, _localeItemKey);
            if (text.empty()) text = MISSING_TRANSLATION;
        } else {
            text = INVALID_KEY;
        }
        // With no arguments the formatter is skipped, and placeholders in the text show as
        // written.
        if (!_parameters.empty()) {
            // Caught here and not by the outer handler, so the text is still set below. When
            // CompositeFormat throws, the assignment has not happened and text holds the
            // unformatted string.
            try {
                text = Localization::CompositeFormat(text, _parameters);
            } catch (const Localization::FormatError&) {
                Engine::Log::Error("Can not apply parameters " +
                                   QEL::Core::Util::StringUtil::ToString(_parameters) + " to text '" + text +
                                   "'");
            }
        }
        GetTextRenderer()->SetText(text);
        const TARNStyles* styles = TARNStyles::Instance();
        // The string is already on the renderer at this point, so a missing asset costs only the
        // font change.
        if (!styles) return;
        _style = styles->GetTextStyle(_styleType);
        GetTextRenderer()->SetFont(LocalizationManager::GetCurrentLocaleFont(_style.fontVariation));
    } catch (const std::exception&) {
    }
}

void TARNText::ApplyFont(const UI::Styles::TextStyle& style) {
    Engine::UI::Text* text = GetTextRenderer();
    text->SetFont(LocalizationManager::GetCurrentLocaleFont(style.fontVariation));
    text->SetFontSize(static_cast<float>(style.size));
    text->SetLineSpacing(static_cast<float>(style.lineHeight));
    text->SetCharacterSpacing(static_cast<float>(style.letterSpacing));
}

void TARNText::RefreshTextStyle() {
    const TARNStyles* styles = TARNStyles::Instance();
    if (!styles)
        throw std::runtime_error("No TARNStyles asset for the text style of " + GetGameObject()->GetName());
    _style = styles->GetTextStyle(_styleType);
    ApplyFont(_style);
}

std::vector<std::string> TARNText::AvailableKeys() const {
    std::vector<std::string> keys;
    if (const Localization::LocaleStringTable* table = GetLocaleStringTable())
        for (const auto& item : table->Entries) keys.push_back(item.key);
    return keys;
}

}  // namespace TARN::UI::Components
