/*
 * Puts the current locale's font, and the size and spacing of the chosen style, on a text renderer
 * whose string comes from other code. A style lookup goes by _styleType, lands in _style and is
 * applied by ApplyTextStyle. The locale callback is added on initialisation and taken off again on
 * destruction.
 */
#include "localization/components/TARNDynamicText.h"

#include <stdexcept>

#include "engine/kernel/GameObject.h"
#include "localization/LocalizationManager.h"

namespace TARN::UI::Components {

using Localization::LocaleCallbackOf;
using Localization::LocalizationManager;
using Settings::TARNStyles;

Engine::UI::Text* TARNDynamicText::GetTextRenderer() {
    if (!_textUI) {
        _textUI = GetGameObject()->GetComponent<Engine::UI::Text>();
        if (!_textUI) _textUI = GetGameObject()->AddComponent<Engine::UI::Text>();
    }
    return _textUI.Get();
}

void TARNDynamicText::InitializeDependencies() {
    GetTextRenderer();
    LocalizationManager::AddLocaleChangedCallback(LocaleCallbackOf(this));
    UpdateStylesForLocale();
}

void TARNDynamicText::OnDestroyed() {
    LocalizationManager::RemoveLocaleChangedCallback(LocaleCallbackOf(this));
}

void TARNDynamicText::SetDynamicText(const std::string& text) {
    GetTextRenderer()->SetText(text);
    RefreshTextStyle();
}

// Without a styles asset this returns quietly and leaves the renderer's look alone, so
// SetDynamicText still shows its string; UpdateStylesForLocale throws in the same case.
void TARNDynamicText::RefreshTextStyle() {
    const TARNStyles* styles = TARNStyles::Instance();
    if (!styles) return;
    _style = styles->GetTextStyle(_styleType);
    _hasStyle = true;
    ApplyTextStyle();
}

void TARNDynamicText::UpdateStylesForLocale() {
    GetTextRenderer();
    const TARNStyles* styles = TARNStyles::Instance();
    if (!styles) throw std::runtime_error("TextStyle is null on " + GetGameObject()->GetName());
    _style = styles->GetTextStyle(_styleType);
    _hasStyle = true;
    ApplyTextStyle();
}

void TARNDynamicText::ApplyTextStyle() {
    Engine::UI::Text* text = GetTextRenderer();
    // False until a lookup has filled _style, which keeps the zero size of a default TextStyle off
    // the renderer.
    if (!_hasStyle) return;
    text->SetFont(LocalizationManager::GetCurrentLocaleFont(_style.fontVariation));
    text->SetFontSize(static_cast<float>(_style.size));
    text->SetLineSpacing(static_cast<float>(_style.lineHeight));
    text->SetCharacterSpacing(static_cast<float>(_style.letterSpacing));
}

}  // namespace TARN::UI::Components
