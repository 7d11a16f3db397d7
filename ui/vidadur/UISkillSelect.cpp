/*
 * Fills a picker entry from a skill and passes clicks on its button to the screen given to
 * Initialize. The click listener is added in OnEnable and removed in OnDisable, so a disabled
 * entry reports no clicks.
 */
#include "ui/vidadur/UISkillSelect.h"

#include "data/global/GlobalData.h"
#include "engine/base/Log.h"

namespace TARN::UI::Components {

namespace {
// Gives an empty text for a null skill or an id without catalogue data, so callers need no check
// of their own.
std::string DisplayName(const std::shared_ptr<DudAzezIkill>& skill) {
    if (!skill) return {};
    const auto model = GlobalData::GetModelInfo(skill->id);
    return model ? model->displayName : std::string();
}
}  // namespace

void UISkillSelect::Initialize(ISkillSelectScreen* screen, std::shared_ptr<DudAzezIkill> data, bool inUse) {
    _modelData = std::move(data);
    _screen = screen;
    if (auto* text = _displayText.Get()) text->SetDynamicText(DisplayName(_modelData));
    if (auto* icon = _icon.Get()) icon->SetSprite(nullptr);
    if (auto* marker = _inUseMarker.Get()) marker->SetActive(inUse);
}

void UISkillSelect::OnEnable() {
    if (auto* button = _button.Get())
        _clickListener = button->onClick.AddListener([this](UIButton*) { OnClicked(); });
}

void UISkillSelect::OnDisable() {
    if (auto* button = _button.Get()) button->onClick.RemoveListener(_clickListener);
}

void UISkillSelect::OnClicked() {
    Engine::Log::Info("Skill button clicked, AI target: " + DisplayName(_modelData));
    if (_screen) _screen->OnSkillSelect(*this);
}

}  // namespace TARN::UI::Components
