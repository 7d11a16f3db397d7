/*
 * Lets a player put an owned skill into one of a character's two skill slots. Clicking a
 * SelectBrainEntry raises onModelSelected with its skill, and the enabled ModelBlendingSelectIcons
 * listen for it. The icon that was last pressed takes the skill through SetModel, which writes it
 * into the character record passed to Initialize. Initialize therefore has to run before a pick
 * can change the record.
 */
#include "ui/teamselect/BrainSelection.h"

#include "data/global/GlobalData.h"
#include "engine/tween/Tweens.h"
#include "ui/teamselect/PopIn.h"

namespace TARN::UI {

std::string SkillDisplayName(const std::string& skillId) {
    // An id without model info gives an empty name, which callers show as blank text.
    const auto info = GlobalData::GetModelInfo(skillId);
    return info ? info->displayName : std::string();
}

void SelectBrainEntry::OnEnable() { _popIn = PopIn(GetTransform(), 0); }

void SelectBrainEntry::OnBoundObjectSet() {
    // The pointer form of any_cast returns null on a different type instead of throwing, so an
    // entry bound to something else ends up with no skill and a blank name.
    const auto* model = std::any_cast<std::shared_ptr<DudAzezIkill>>(&boundObject);
    _modeData = model ? *model : nullptr;
    if (auto* text = _textModelName.Get()) text->SetText(_modeData ? SkillDisplayName(_modeData->id) : "");
}

void SelectBrainEntry::OnPointerClick(Engine::UI::PointerEventData&) {
    if (onModelSelected.ListenerCount() > 0) onModelSelected.Invoke(this, _modeData);
}

void ModelBlendingSelectIcon::Initialize(int index, std::shared_ptr<CharacterData> vidAdur) {
    _indexInVidAdur = index;
    _vidAdur = std::move(vidAdur);
}

void ModelBlendingSelectIcon::SetModel(const std::shared_ptr<DudAzezIkill>& modelData) {
    ShowHighlight(false);
    if (!modelData) return;
    if (auto* text = _textModelName.Get()) text->SetText(SkillDisplayName(modelData->id));
    if (!_vidAdur || !_vidAdur->skills) return;
    // Index 1 means skill1 and any other index skill2. The reference makes a skill created below
    // land in the record itself.
    auto& skill = _indexInVidAdur == 1 ? _vidAdur->skills->skill1 : _vidAdur->skills->skill2;
    if (!skill) skill = std::make_shared<DudAzezIkill>();
    // Picking the skill already equipped leaves its level untouched.
    if (skill->id == modelData->id) return;
    skill->id = modelData->id;
    // The equipped skill plays at the level the VurAvur owns it at, not at
    // the level of the skill it replaces.
    for (const auto& owned : _vidAdur->unlockedSkills)
        if (owned && owned->id == modelData->id) {
            skill->level = owned->level;
            break;
        }
}

bool ModelBlendingSelectIcon::IsHighlightShown() const {
    const auto* h = _highlight.Get();
    return h && h->ActiveSelf();
}

void ModelBlendingSelectIcon::ShowHighlight(bool shown) {
    if (auto* h = _highlight.Get()) h->SetActive(shown);
}

void ModelBlendingSelectIcon::OnEnable() {
    ShowHighlight(false);
    Engine::Ref<ModelBlendingSelectIcon> self(this);
    // Listening lasts only while the icon is enabled; OnDisable removes both listeners, so
    // enabling it again doesn't stack them.
    _clickListener = onClicked.AddListener([self](ModelBlendingSelectIcon* sender) {
        if (auto* me = self.Get()) me->OnAnyIconClicked(sender);
    });
    _pickListener =
        SelectBrainEntry::onModelSelected.AddListener([self](SelectBrainEntry*, std::shared_ptr<DudAzezIkill> model) {
            if (auto* me = self.Get()) me->OnModelPicked(model);
        });
}

void ModelBlendingSelectIcon::OnDisable() {
    onClicked.RemoveListener(_clickListener);
    SelectBrainEntry::onModelSelected.RemoveListener(_pickListener);
}

void ModelBlendingSelectIcon::OnPointerDown(Engine::UI::PointerEventData&) { onClicked.Invoke(this); }

void ModelBlendingSelectIcon::OnAnyIconClicked(ModelBlendingSelectIcon* sender) {
    // A press on this icon selects it, and an event from any other sender drops the selection and
    // its highlight.
    _selected = sender == this;
    ShowHighlight(_selected);
}

void ModelBlendingSelectIcon::OnModelPicked(const std::shared_ptr<DudAzezIkill>& model) {
    // The pick is announced to every listening icon, so unselected ones must ignore it or they
    // would take the skill too.
    if (!_selected) return;
    SetModel(model);
    // Enlarged first, so the tween has 1.3 to bounce back from to normal size.
    GetTransform()->SetLocalScale(glm::vec3(1.3f));
    Engine::Tweens::Scale(GetTransform(), 1.0f, 0.24)->SetEase(Engine::Ease::InOutBounce);
}

}  // namespace TARN::UI
