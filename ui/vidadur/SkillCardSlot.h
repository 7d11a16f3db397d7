#pragma once
// A place for one skill card: a skill can be assigned (once, unless
// forced) and removed again with the slot's free button.
#include <memory>
#include <optional>

#include "app/buttons/TARNButton.h"
#include "data/backend/api/models/DudAzezIkillDisplayData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/UIEvent.h"
#include "ui/vidadur/SkillCardDisplay.h"

namespace TARN::UI::Components {

class SkillCardSlot : public Engine::Behaviour {
public:
    Engine::Ref<SkillCardDisplay> skillCardDisplay;
    Engine::Ref<TARNButton> freeSlotButton;
    Engine::UI::UIEvent<const DudAzezIkillDisplayData&> onAssignedSkillRemoved;
    Engine::UI::UIEvent<const DudAzezIkillDisplayData&> onAssignedSkillChanged;

    const std::optional<DudAzezIkillDisplayData>& assignedSkill() const { return _assignedSkill; }
    // False, changing nothing, when a skill is assigned and `force` is false.
    bool AssignSkill(const DudAzezIkillDisplayData& data, bool force);

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("skillCardDisplay", &SkillCardSlot::skillCardDisplay)
            .Field("freeSlotButton", &SkillCardSlot::freeSlotButton);
    }

private:
    void OnFreeSlotClicked();
    void ShowCard(bool visible);

    std::optional<DudAzezIkillDisplayData> _assignedSkill;
    Engine::UI::ListenerId _clickListener = 0;
};

}  // namespace TARN::UI::Components
