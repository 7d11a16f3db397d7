/*
 * Builds option rows from a seed and passes a pick along two events: a row's toggle turning on
 * raises the row's event, then the selector updates the button text, closes the list and reports
 * outward. List and button swap places through their canvas groups, so neither object is
 * deactivated.
 */
#include "ui/widgets/TextOptionSelector.h"

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"

namespace TARN::UI {

TextSelectionOption* TextSelectionOption::Init() {
    _toggle = GetGameObject()->GetComponent<Engine::UI::Toggle>();
    if (auto* toggle = _toggle.Get())
        toggle->onValueChanged.AddListener([this](bool on) {
            // A row that turns off reports nothing. Without a text the object's name is sent,
            // which Initialize sets to the option as well.
            if (on) OnSelected.Invoke(text ? text->GetText() : GetGameObject()->GetName());
        });
    return this;
}

void TextSelectionOption::SetText(const std::string& localName) {
    if (auto* t = text.Get()) t->SetText(localName);
}

void TextOptionSelector::Start() {
    if (auto* button = selectionButton.Get())
        button->onClick.AddListener([this] { ShowSelectionWindow(true); });
}

void TextOptionSelector::Initialize(const std::vector<std::string>& options,
                                    const std::string& currentSelection) {
    for (TextSelectionOption* row : currentOptions) {
        // Out of the list now, so a second call never counts old rows.
        row->GetTransform()->SetParent(nullptr, false);
        Engine::Destroy(row->GetGameObject());
    }
    // These are raw pointers to rows just destroyed, so they must not be kept.
    currentOptions.clear();
    // The old rows are gone by now, but the button text stays and no event is raised.
    if (options.empty()) {
        Engine::Log::Warning("No options provided!");
        return;
    }
    TextSelectionOption* seed = seedSelectionOption.Get();
    if (!seed) return;
    for (const std::string& option : options) {
        Engine::GameObject* copy =
            Engine::Instantiate(seed->GetGameObject(), seed->GetTransform()->GetParent());
        auto* row = copy->GetComponent<TextSelectionOption>()->Init();
        // Toggle() needs the reference Init has just taken. The state is set silently and before
        // OnChosen is connected, so building a row never counts as a pick.
        if (auto* toggle = row->Toggle()) toggle->SetIsOnWithoutNotify(option == currentSelection);
        row->SetActive(true);
        row->SetText(option);
        copy->SetName(option);
        row->OnSelected.AddListener([this](const std::string& s) { OnChosen(s); });
        currentOptions.push_back(row);
    }
    // A selection matching no option is still shown and reported; it just leaves each row off.
    if (auto* t = selectionButtonText.Get()) t->SetText(currentSelection);
    OnSelectionChanged.Invoke(currentSelection);
}

void TextOptionSelector::OnChosen(const std::string& option) {
    if (auto* t = selectionButtonText.Get()) t->SetText(option);
    // Closed before reporting, so listeners find the list already shut.
    Close();
    OnSelectionChanged.Invoke(option);
}

void TextOptionSelector::ShowSelectionWindow(bool show) {
    if (auto* list = selectionOptionsGroup.Get()) {
        list->SetAlpha(show ? 1.0f : 0.0f);
        list->SetBlocksRaycasts(show);
        list->SetInteractable(show);
    }
    if (auto* button = selectionButtonGroup.Get()) {
        // The flag only keeps the button visible; it still lets clicks through while the list is
        // open.
        if (!ignoreHideSelectionButton) button->SetAlpha(show ? 0.0f : 1.0f);
        button->SetBlocksRaycasts(!show);
    }
}

}  // namespace TARN::UI
