#pragma once
// The places of the line-up screen: a starting place shows its VurAvur's
// panel; a substitute place shows a portrait, or an add button while empty,
// and a remove button. A tap on either raises OnClicked with the place's
// line-up index.
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/UIEvent.h"

namespace TARN::Screens {

class LeagueLineUp_PlayerSlot : public Engine::Behaviour {
public:
    Engine::UI::UIEvent<int> OnClicked;
    int lineupIndex = 0;

    virtual void Initialize(int index, const std::shared_ptr<CharacterData>& config) { lineupIndex = index; }

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) { t.Field("button", &LeagueLineUp_PlayerSlot::button); }

    Engine::Ref<Engine::UI::Button> button;

private:
    Engine::UI::ListenerId _listener = 0;
};

class LeagueLineUp_StartingPlayerSlot final : public LeagueLineUp_PlayerSlot {
public:
    void Initialize(int index, const std::shared_ptr<CharacterData>& config) override;

    static void DescribeFields(auto& t) {
        LeagueLineUp_PlayerSlot::DescribeFields(t);
        t.Field("vidAdurDisplay", &LeagueLineUp_StartingPlayerSlot::vidAdurDisplay);
    }

    Engine::Ref<Engine::Component> vidAdurDisplay;  // a VurAvur panel (VidAdurPanels.h)
};

class LeagueLineUp_SubPlayerSlot final : public LeagueLineUp_PlayerSlot {
public:
    Engine::UI::UIEvent<int> RemovePlayerButtonClicked;

    void Initialize(int index, const std::shared_ptr<CharacterData>& config) override;
    void SetEmpty();
    // True while the add group takes the taps.
    bool IsEmpty() const;
    // Bound to the remove button in the template.
    void OnRemoveSubButtonClicked() { RemovePlayerButtonClicked.Invoke(lineupIndex); }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        LeagueLineUp_PlayerSlot::DescribeFields(t);
        t.Field("addSubGroup", &LeagueLineUp_SubPlayerSlot::addSubGroup)
            .Field("playerGroup", &LeagueLineUp_SubPlayerSlot::playerGroup)
            .Field("playerPortrait", &LeagueLineUp_SubPlayerSlot::playerPortrait)
            .Field("addSubButton", &LeagueLineUp_SubPlayerSlot::addSubButton)
            .Field("removeButton", &LeagueLineUp_SubPlayerSlot::removeButton);
    }

    Engine::Ref<Engine::UI::CanvasGroup> addSubGroup, playerGroup;
    Engine::Ref<Engine::Component> playerPortrait;  // a VurAvur panel (VidAdurPanels.h)
    Engine::Ref<Engine::UI::Image> addSubButton;
    Engine::Ref<Engine::UI::Button> removeButton;

private:
    Engine::UI::ListenerId _removeListener = 0;
};

}  // namespace TARN::Screens
