/*
 * Builds the selection rows by copying the template, and keeps a Ref to each copy until Clear
 * destroys it. Selection set by code goes through SetIsOnWithoutNotify, so it is not meant to
 * raise events; a tap reaches the listener attached in Add and leaves the list as
 * onSelectionChanged.
 */
#include "screens/league/LeagueVidAdurList.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "screens/league/VidAdurPanels.h"

namespace TARN::Screens::League {

void LeagueVidAdurListItem::Set(std::shared_ptr<CharacterData> config) {
    _config = std::move(config);
    ShowVidAdur(panel.Get(), _config);
}

void LeagueVidAdurListItem::SetInTeam(bool inTeam) {
    if (auto* marker = inTeamText.Get()) marker->SetActive(inTeam);
}

bool LeagueVidAdurListItem::IsInTeamShown() const {
    const auto* marker = inTeamText.Get();
    return marker && marker->ActiveSelf();
}

void LeagueVidAdurListItem::SetIsOn(bool on) {
    if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}

bool LeagueVidAdurListItem::IsOn() const {
    const auto* t = toggle.Get();
    return t && t->GetIsOn();
}

void LeagueVidAdurList::Clear() {
    for (auto& item : _items)
        if (auto* row = item.Get()) Engine::Destroy(row->GetGameObject());
    _items.clear();
    // Undoes what SelectNone allowed, so a refilled list starts with the strict group again.
    if (auto* group = toggleGroup.Get()) group->allowSwitchOff = false;
}

LeagueVidAdurListItem* LeagueVidAdurList::Add(std::shared_ptr<CharacterData> config) {
    const LeagueVidAdurListItem* original = rowTemplate.Get();
    Engine::GameObject* parent = container.Get();
    if (!original) return nullptr;
    // Without a container the copy is placed beside the template, under the same parent.
    Engine::GameObject* copy = Engine::Instantiate(original->GetGameObject(),
                                                   parent ? parent->GetTransform() : original->GetTransform()->GetParent());
    copy->SetActive(true);
    auto* row = copy->GetComponent<LeagueVidAdurListItem>();
    row->Set(std::move(config));
    if (auto* t = row->toggle.Get()) {
        // Switched off before it joins the group, so a template saved as on can't compete with the
        // row already selected.
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(toggleGroup.Get());
        Engine::Ref<LeagueVidAdurList> self(this);
        Engine::Ref<LeagueVidAdurListItem> rowRef(row);
        t->onValueChanged.AddListener([self, rowRef](bool on) {
            // Choosing a row also turns the previous one off; dropping that change leaves one
            // event for the choice.
            if (!on) return;
            if (auto* me = self.Get(); me && rowRef) me->onSelectionChanged.Invoke(rowRef.Get());
        });
    }
    _items.emplace_back(row);
    return row;
}

void LeagueVidAdurList::Select(const std::string& vidAdurId) {
    // A row without a config counts as no match. An id that no row has passes false to every row.
    for (auto& item : _items)
        if (auto* row = item.Get()) row->SetIsOn(row->Config() && row->Config()->id == vidAdurId);
}

void LeagueVidAdurList::SelectNone() {
    // Comes first, because a group that forbids switching off may hold on to its last active row.
    if (auto* group = toggleGroup.Get()) group->allowSwitchOff = true;
    for (auto& item : _items)
        if (auto* row = item.Get()) row->SetIsOn(false);
}

}  // namespace TARN::Screens::League
