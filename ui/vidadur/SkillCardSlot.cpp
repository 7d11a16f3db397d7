/*
 * Holds at most one skill, shows its card and free button together, and tells listeners about
 * changes. AssignSkill fills the slot and a click on the button empties it; both update the stored
 * skill and the display before raising their event, so a listener sees the finished state.
 */
#include "ui/vidadur/SkillCardSlot.h"

#include "app/sound/SoundManager.h"
#include "engine/kernel/GameObject.h"

namespace TARN::UI::Components {

void SkillCardSlot::Awake() {
    ShowCard(false);
    if (auto* button = freeSlotButton.Get())
        _clickListener = button->onClick.AddListener([this](UIButton*) { OnFreeSlotClicked(); });
}

void SkillCardSlot::OnDestroy() {
    if (auto* button = freeSlotButton.Get()) button->onClick.RemoveListener(_clickListener);
}

void SkillCardSlot::ShowCard(bool visible) {
    if (auto* card = skillCardDisplay.Get()) card->GetGameObject()->SetActive(visible);
    if (auto* button = freeSlotButton.Get()) button->GetGameObject()->SetActive(visible);
}

bool SkillCardSlot::AssignSkill(const DudAzezIkillDisplayData& data, bool force) {
    if (_assignedSkill && !force) return false;
    _assignedSkill = data;
    if (auto* card = skillCardDisplay.Get()) card->Setup(data);
    ShowCard(true);
    onAssignedSkillChanged.Invoke(*_assignedSkill);
    return true;
}

void SkillCardSlot::OnFreeSlotClicked() {
    if (!_assignedSkill) return;
    // Copied because the reset below destroys the stored value, which the event still has to
    // report.
    const DudAzezIkillDisplayData removed = *_assignedSkill;
    _assignedSkill.reset();
    ShowCard(false);
    onAssignedSkillRemoved.Invoke(removed);
    if (auto* sound = Audio::SoundManager::Instance()) sound->PlayOnce(sound->lowPriorityClip, 1.0f);
}

}  // namespace TARN::UI::Components
