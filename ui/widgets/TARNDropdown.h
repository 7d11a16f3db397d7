#pragma once
// A searchable drop-down on the toolkit's drop-down: the opened list holds a
// search field; submitting a text shows only the options containing it (any
// case, by the current culture), and a pick is read from the list shown.
#include <string>
#include <vector>

#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"

namespace TARN::UI {

// True when `str` contains any keyword, ignoring case by the current culture.
bool ContainsAny(const std::string& str, const std::vector<std::string>& keywords);

class TARNDropdown : public Engine::UI::Dropdown {
public:
    void Init(const std::vector<std::string>& initialOptions, const std::string& placeholderText);
    const std::string& GetCurrentValue() const { return _currentValue; }
    // What a search for `text` does (the list's field calls it on submit).
    void Submit(const std::string& text);

protected:
    void OnListShown(Engine::GameObject* list) override;

private:
    void OnPicked(int index);

    Engine::Ref<Engine::UI::InputField> _inputField;
    std::string _currentValue;
    std::string _filter;
    std::vector<std::string> _options;
    std::vector<std::string> _filteredOptions;
    bool _listening = false;
};

}  // namespace TARN::UI
