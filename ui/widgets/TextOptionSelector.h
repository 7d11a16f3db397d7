#pragma once
// A drop-down list of strings (the language choice): a button showing the
// current choice opens a list of option rows made from a seed row; picking
// one closes the list and reports it.
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/Toggle.h"

namespace TARN::UI {

class TextSelectionOption : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> text;
    Engine::UI::UIEvent<const std::string&> OnSelected;

    Engine::UI::Toggle* Toggle() const { return _toggle.Get(); }
    // Takes the toggle on its object and reports a change to on.
    TextSelectionOption* Init();
    void SetActive(bool value) { GetGameObject()->SetActive(value); }
    void SetText(const std::string& localName);

    static void DescribeFields(auto& t) { t.Field("text", &TextSelectionOption::text); }

private:
    Engine::Ref<Engine::UI::Toggle> _toggle;
};

class TextOptionSelector : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> selectionButton;
    bool ignoreHideSelectionButton = false;
    Engine::Ref<Engine::UI::CanvasGroup> selectionButtonGroup;
    Engine::Ref<Engine::UI::Text> selectionButtonText;
    Engine::Ref<Engine::UI::CanvasGroup> selectionOptionsGroup;
    Engine::Ref<TextSelectionOption> seedSelectionOption;
    Engine::UI::UIEvent<const std::string&> OnSelectionChanged;

    // Rebuilds the rows (one per option, the current one on) and reports the
    // current selection. No options: a warning and no rows.
    void Initialize(const std::vector<std::string>& options, const std::string& currentSelection);
    void ShowSelectionWindow(bool show);
    void Close() { ShowSelectionWindow(false); }
    const std::vector<TextSelectionOption*>& CurrentOptions() const { return currentOptions; }

    void Start() override;

    static void DescribeFields(auto& t) {
        t.Field("selectionButton", &TextOptionSelector::selectionButton)
            .Field("ignoreHideSelectionButton", &TextOptionSelector::ignoreHideSelectionButton)
            .Field("selectionButtonGroup", &TextOptionSelector::selectionButtonGroup)
            .Field("selectionButtonText", &TextOptionSelector::selectionButtonText)
            .Field("selectionOptionsGroup", &TextOptionSelector::selectionOptionsGroup)
            .Field("seedSelectionOption", &TextOptionSelector::seedSelectionOption);
    }

private:
    void OnChosen(const std::string& option);
    std::vector<TextSelectionOption*> currentOptions;
};

}  // namespace TARN::UI
