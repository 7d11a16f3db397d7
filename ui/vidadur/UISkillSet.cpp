/*
 * Draws a skill's level by resetting all marks and then lighting the ones reached. The active flag
 * that Reset and Activate keep is what SetLevel reads at the end to find the mark for the plus.
 */
#include "ui/vidadur/UISkillSet.h"

#include <algorithm>

namespace TARN::UI::Components {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& object, bool visible) {
    if (auto* go = object.Get()) go->SetActive(visible);
}
}  // namespace

void UISkillSet::LevelUI::Reset() {
    Show(activeObj, false);
    Show(plusIcon, false);
    if (auto* text = levelText.Get()) text->GetGameObject()->SetActive(false);
    active = false;
}

void UISkillSet::LevelUI::Activate(int level) {
    Show(activeObj, true);
    active = true;
    if (level == -1) return;
    if (auto* text = levelText.Get()) {
        text->GetGameObject()->SetActive(true);
        text->SetDynamicText("Lv. " + std::to_string(level));
    }
}

void UISkillSet::LevelUI::ActivatePlus() {
    Show(plusIcon, true);
}

void UISkillSet::AssignSkill(const std::string& skillName, std::shared_ptr<Engine::UI::Sprite> skillIcon, int level) {
    if (auto* name = _skillName.Get()) name->SetDynamicText(skillName);
    if (auto* icon = _skillIcon.Get()) icon->SetSprite(std::move(skillIcon));
    SetLevel(level);
}

void UISkillSet::SetLevel(int level) {
    for (LevelUI& ui : _levelUI) ui.Reset();
    if (level <= 0) {
        Show(_lockIcon, true);
        for (const auto& graphic : _graphicsToDisable)
            if (auto* g = graphic.Get()) g->SetColor(_disabledColor);
        return;
    }
    Show(_lockIcon, false);
    for (const auto& graphic : _graphicsToDisable)
        if (auto* g = graphic.Get()) g->SetColor(Engine::Color{1, 1, 1, 1});
    // With five marks, level 3 lights elements 0 and 1 without a label, labels element 2 "Lv. 3"
    // and puts the plus on element 3. Level 7 is capped to 5, and no plus appears because no mark
    // is left unlit.
    level = std::min(level, static_cast<int>(_levelUI.size()));
    // Reached when there are no marks at all; going on would index element -1.
    if (level == 0) return;
    for (int i = 0; i < level - 1; ++i) _levelUI[static_cast<std::size_t>(i)].Activate(-1);
    _levelUI[static_cast<std::size_t>(level - 1)].Activate(level);
    for (LevelUI& ui : _levelUI)
        if (!ui.active) {
            ui.ActivatePlus();
            break;
        }
}

}  // namespace TARN::UI::Components
