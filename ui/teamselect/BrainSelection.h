#pragma once
// The skill-model picker of the blend editor: one entry per skill model,
// and the two skill icons, of which at most one is selected at a time and
// takes the next model picked in the list. Picks and presses travel on
// class-wide events.
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/DudAzezIkill.h"
#include "engine/kernel/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/interaction/UIEvent.h"
#include "ui/lists/UICollection.h"

namespace TARN::UI {

class SelectBrainEntry final : public UICollectionEntryObject, public Engine::UI::IPointerClickHandler {
public:
    static inline Engine::UI::UIEvent<SelectBrainEntry*, std::shared_ptr<DudAzezIkill>> onModelSelected;

    const std::shared_ptr<DudAzezIkill>& ModeData() const { return _modeData; }
    const Engine::TweenHandle& PopInTween() const { return _popIn; }

    void OnEnable() override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    static void DescribeFields(auto& t) { t.Field("_textModelName", &SelectBrainEntry::_textModelName); }

    Engine::Ref<Engine::UI::Text> _textModelName;

protected:
    void OnBoundObjectSet() override;

private:
    std::shared_ptr<DudAzezIkill> _modeData;
    Engine::TweenHandle _popIn;
};

class ModelBlendingSelectIcon final : public Engine::Behaviour, public Engine::UI::IPointerDownHandler {
public:
    static inline Engine::UI::UIEvent<ModelBlendingSelectIcon*> onClicked;

    // `index` 1 edits the VurAvur's first equipped skill, 2 its second.
    void Initialize(int index, std::shared_ptr<CharacterData> vidAdur);
    // Shows the model's name and puts its id (and the VurAvur's level of
    // it, when the VurAvur has unlocked it) into the icon's skill.
    void SetModel(const std::shared_ptr<DudAzezIkill>& modelData);
    bool IsSelected() const { return _selected; }
    bool IsHighlightShown() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

    static void DescribeFields(auto& t) {
        t.Field("_highlight", &ModelBlendingSelectIcon::_highlight)
            .Field("_textModelName", &ModelBlendingSelectIcon::_textModelName)
            .Field("_indexInVidAdur", &ModelBlendingSelectIcon::_indexInVidAdur);
    }

    Engine::Ref<Engine::GameObject> _highlight;
    Engine::Ref<Engine::UI::Text> _textModelName;
    int _indexInVidAdur = 1;

private:
    void ShowHighlight(bool shown);
    void OnAnyIconClicked(ModelBlendingSelectIcon* sender);
    void OnModelPicked(const std::shared_ptr<DudAzezIkill>& model);

    bool _selected = false;
    std::shared_ptr<CharacterData> _vidAdur;
    Engine::UI::ListenerId _clickListener = 0, _pickListener = 0;
};

// The catalogue's display name of a skill id ("" when the catalogue lacks it).
std::string SkillDisplayName(const std::string& skillId);

}  // namespace TARN::UI
