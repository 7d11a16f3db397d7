/*
 * Gives a group of texts one font size by measuring its longest member, at start and after each
 * locale change, and separately animates dots behind a text with a timer.
 */
#include "ui/widgets/TextWidgets.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "localization/LocalizationManager.h"

namespace TARN::UI {

using Localization::LocaleChangedCallback;
using Localization::LocalizationManager;

void TextAutoSizeGroup::Start() {
    LocalizationManager::AddLocaleChangedCallback(
        LocaleChangedCallback::Of(this, &TextAutoSizeGroup::UpdateTextSize));
    UpdateTextSize();
}

void TextAutoSizeGroup::OnDestroy() {
    // Built again from the same object and method as in Start, which is what identifies the
    // callback to remove.
    LocalizationManager::RemoveLocaleChangedCallback(
        LocaleChangedCallback::Of(this, &TextAutoSizeGroup::UpdateTextSize));
}

void TextAutoSizeGroup::UpdateTextSize() {
    if (!GetGameObject() || textComponents.empty()) return;
    Engine::UI::RectTransform* container =
        targetContainer ? targetContainer.Get() : GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    // The layout is brought up to date first, so the text is fitted to the current rectangle.
    if (container) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    Engine::UI::Text* longest = nullptr;
    for (auto& ref : textComponents)
        if (Engine::UI::Text* t = ref.Get();
            t && (!longest || t->GetText().size() > longest->GetText().size()))
            longest = t;
    if (!longest) return;
    // A limit of 0 leaves the text's own limit in place.
    if (fontSizeMin != 0.0f) longest->SetFontSizeMin(fontSizeMin);
    if (fontSizeMax != 0.0f) longest->SetFontSizeMax(fontSizeMax);
    longest->SetAutoSizing(true);
    // The size is resolved by this update, so it must run with auto-sizing on and before the size
    // is read. If it comes out as 26, every text in the group gets 26.
    longest->ForceMeshUpdate();
    const float size = longest->GetResolvedFontSize();
    longest->SetAutoSizing(false);
    for (auto& ref : textComponents)
        if (Engine::UI::Text* t = ref.Get()) {
            t->SetAutoSizing(false);
            t->SetFontSize(size);
        }
}

void TARNUI_Text_LoadingDots::OnEnable() {
    _uiText = GetGameObject()->GetComponent<Components::TARNText>();
    counter = 0.0f;
    dotStr.clear();
}

void TARNUI_Text_LoadingDots::Update() {
    counter += static_cast<float>(Engine::Time::deltaTime());
    // With a delay of 0.3 and frames of 0.125 the third frame, at 0.375, takes a step. The excess
    // is dropped, so a step lasts longer than the delay.
    if (counter <= delay) return;
    counter = 0.0f;
    // The fourth dot string only adds a space, so three dots stay visible for two steps before the
    // cycle empties.
    if (dotStr.empty())
        dotStr = ".";
    else if (dotStr == ".")
        dotStr = "..";
    else if (dotStr == "..")
        dotStr = "...";
    else if (dotStr == "...")
        dotStr = "... ";
    else
        dotStr.clear();
    // Hands over the whole dot string each time, not just the dot added.
    if (auto* text = _uiText.Get()) text->AppendLocalisedText(dotStr);
}

}  // namespace TARN::UI
