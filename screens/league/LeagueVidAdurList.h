#pragma once
// The list of owned VurAvur on the selection screen: one toggle row per
// VurAvur under a container, at most one on, with the in-team marker and
// the VurAvur's panel. Rows are copies of an inactive template row; the
// list raises onSelectionChanged with the row a tap turned on.
#include <memory>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Toggle.h"
#include "engine/ui/interaction/ToggleGroup.h"
#include "engine/ui/interaction/UIEvent.h"

namespace TARN::Screens::League {

class LeagueVidAdurListItem final : public Engine::Behaviour {
public:
    void Set(std::shared_ptr<CharacterData> config);
    const std::shared_ptr<CharacterData>& Config() const { return _config; }
    void SetInTeam(bool inTeam);
    bool IsInTeamShown() const;
    // Whether the row is the selected one.
    void SetIsOn(bool on);
    bool IsOn() const;

    static void DescribeFields(auto& t) {
        t.Field("toggle", &LeagueVidAdurListItem::toggle)
            .Field("panel", &LeagueVidAdurListItem::panel)
            .Field("inTeamText", &LeagueVidAdurListItem::inTeamText);
    }

    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::Component> panel;  // a VurAvur panel (VidAdurPanels.h)
    Engine::Ref<Engine::GameObject> inTeamText;

private:
    std::shared_ptr<CharacterData> _config;
};

class LeagueVidAdurList final : public Engine::Behaviour {
public:
    Engine::UI::UIEvent<LeagueVidAdurListItem*> onSelectionChanged;

    void Clear();
    LeagueVidAdurListItem* Add(std::shared_ptr<CharacterData> config);
    const std::vector<Engine::Ref<LeagueVidAdurListItem>>& Items() const { return _items; }
    // Turns on the row of that VurAvur (and the others off).
    void Select(const std::string& vidAdurId);
    // Lets the group have no row on, and turns every row off.
    void SelectNone();

    static void DescribeFields(auto& t) {
        t.Field("rowTemplate", &LeagueVidAdurList::rowTemplate)
            .Field("container", &LeagueVidAdurList::container)
            .Field("toggleGroup", &LeagueVidAdurList::toggleGroup);
    }

    Engine::Ref<LeagueVidAdurListItem> rowTemplate;  // inactive
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;

private:
    std::vector<Engine::Ref<LeagueVidAdurListItem>> _items;
};

}  // namespace TARN::Screens::League
