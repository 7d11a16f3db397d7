/*
 * Keeps the full option list apart from the entries on show, so each search filters the full list
 * and not the previous result. A submitted text closes the list, swaps the entries and opens it
 * again, and the search text is put back into the field of the opened list.
 */
#include "ui/widgets/TARNDropdown.h"

#include "core/util/Culture.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/Text.h"

namespace TARN::UI {

using QEL::Core::Util::Culture;

bool ContainsAny(const std::string& str, const std::vector<std::string>& keywords) {
    const std::string haystack = Culture::ToLower(str);
    for (const std::string& k : keywords)
        if (haystack.find(Culture::ToLower(k)) != std::string::npos) return true;
    return false;
}

void TARNDropdown::Init(const std::vector<std::string>& initialOptions, const std::string& placeholderText) {
    _options = initialOptions;
    _currentValue = placeholderText;
    if (auto* label = dynamic_cast<Engine::UI::Text*>(placeholder.Get())) label->SetText(placeholderText);
    ClearOptions();
    AddOptions(_options);
    // -1 lies outside the entries, so none counts as chosen.
    SetValueWithoutNotify(-1);
    // Init may run again; without the flag each call would add a listener and one pick would be
    // handled several times.
    if (!_listening) {
        onValueChanged.AddListener([this](int index) { OnPicked(index); });
        _listening = true;
    }
}

void TARNDropdown::OnPicked(int index) {
    Engine::Log::Info("Dropdown value: " + std::to_string(index));
    // The entries shown are the ones picked from: after a search they are
    // the filtered ones until the next search or Init.
    const auto& shown = GetOptions();
    // An index outside the entries, such as -1, leaves the current value alone.
    if (index >= 0 && index < static_cast<int>(shown.size())) {
        _currentValue = shown[index].text;
        if (auto* label = dynamic_cast<Engine::UI::Text*>(placeholder.Get())) label->SetText(_currentValue);
    }
    _filteredOptions.clear();
}

void TARNDropdown::OnListShown(Engine::GameObject* list) {
    _inputField = list->GetComponentInChildren<Engine::UI::InputField>();
    if (auto* field = _inputField.Get()) {
        field->SetTextWithoutNotify(_filter);
        field->onSubmit.AddListener([this](const std::string& t) { Submit(t); });
    }
    SetValueWithoutNotify(-1);
}

// With options Red, Green and Blue, "RE" leaves Red and Green. An empty text is found in every
// option, so it brings the full list back.
void TARNDropdown::Submit(const std::string& text) {
    _filter = text;
    _filteredOptions.clear();
    Hide();
    ClearOptions();
    for (const std::string& option : _options)
        if (ContainsAny(option, {text})) _filteredOptions.push_back(option);
    AddOptions(_filteredOptions);
    Show();
}

}  // namespace TARN::UI
