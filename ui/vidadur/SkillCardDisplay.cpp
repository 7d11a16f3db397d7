/*
 * Fills a card's images and title from a skill looked up in the global catalogue, and switches its
 * material between the default and the locked one. Awake has to run first: it fetches the canvas
 * group that SetAlpha drives and the default material that SetLockedState puts back.
 */
#include "ui/vidadur/SkillCardDisplay.h"

#include <algorithm>
#include <string>

#include "data/global/GlobalData.h"
#include "engine/kernel/GameObject.h"

namespace TARN::UI::Components {

void SkillCardDisplay::Awake() {
    if (auto* background = skillBackgroundImage.Get()) _defaultMaterial = background->GetMaterialOverride();
    _canvasGroup = GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
}

int SkillCardDisplay::ShownLevel(int level) const {
    // With four sprites, level 6 gives 4 and level -1 gives 0; with no sprites the result is 0, so
    // the badge stays hidden.
    return std::clamp(level, 0, static_cast<int>(skillLevelSprites.size()));
}

void SkillCardDisplay::Setup(const DudAzezIkillDisplayData& data) {
    const std::shared_ptr<SkillResult> model = data.modelData(GlobalData::Skills);
    // An unknown skill counts as level 0, which selects background "0" and hides the badge.
    const int level = model ? ShownLevel(data.Level()) : 0;

    if (auto* icon = skillIconImage.Get()) {
        icon->GetGameObject()->SetActive(model != nullptr);
        if (model && skillIconMap)
            if (auto sprite = skillIconMap->Find(model->iconName)) icon->SetSprite(sprite);
    }
    if (auto* background = skillBackgroundImage.Get(); background && skillBackgroundMap)
        if (auto sprite = skillBackgroundMap->Find(std::to_string(level))) background->SetSprite(sprite);
    if (auto* name = nameText.Get()) {
        name->GetGameObject()->SetActive(model != nullptr);
        if (model) name->SetLocaleItemKey(model->TitleLocaleKey());
    }
    if (auto* badge = skillLevelImage.Get()) {
        badge->GetGameObject()->SetActive(level > 0);
        // Level 1 uses element 0; ShownLevel has already capped the level to the sprite count.
        if (level > 0) badge->SetSprite(skillLevelSprites[static_cast<std::size_t>(level - 1)]);
    }
}

void SkillCardDisplay::SetAlpha(float alpha) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

void SkillCardDisplay::SetLockedState(bool locked) {
    const auto& material = locked ? lockedStateMaterial : _defaultMaterial;
    for (auto* image : {skillIconImage.Get(), skillBackgroundImage.Get()})
        if (image) image->SetMaterial(material);
}

}  // namespace TARN::UI::Components
