#pragma once
// The user's line-up: four starting places and one place per substitute,
// rebuilt from the profile's team on every show. A starter or a filled
// substitute opens the VurAvur popup, an empty substitute place the
// VurAvur selection. Opened between matchmaking and the arena choice it
// also shows the user's record and leads on to the arenas.
#include <any>
#include <vector>

#include "app/screens/ScreenBase.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/interaction/Button.h"
#include "localization/components/TARNDynamicText.h"
#include "screens/league/LeagueLineUpSlots.h"
#include "screens/league/LineUpContext.h"
#include "screens/league/ScreenArenasDisplayConfig.h"

namespace TARN::Screens {

class Screen_LeagueLineUp final : public UI::ScreenBase {
public:
    using Context = LineUpContext;

    static void ShowSelectionScreen(int lineupIndex);
    static void ShowPopupScreen(int lineupIndex);

    // The places made on the last show, in line-up order.
    const std::vector<Engine::Ref<LeagueLineUp_PlayerSlot>>& Slots() const { return _slots; }

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("startingPlayerSlotSeedObject", &Screen_LeagueLineUp::startingPlayerSlotSeedObject)
            .Field("subPlayerSlotSeedObject", &Screen_LeagueLineUp::subPlayerSlotSeedObject)
            .Field("doneButton", &Screen_LeagueLineUp::doneButton)
            .Field("statsContainerCanvasGroup", &Screen_LeagueLineUp::statsContainerCanvasGroup)
            .Field("wonMatchesText", &Screen_LeagueLineUp::wonMatchesText)
            .Field("lostMatchesText", &Screen_LeagueLineUp::lostMatchesText)
            .Field("drawnMatchesText", &Screen_LeagueLineUp::drawnMatchesText)
            .Field("nextBtn", &Screen_LeagueLineUp::nextBtn)
            .Field("arenaConfig", &Screen_LeagueLineUp::arenaConfig);
    }

    Engine::Ref<LeagueLineUp_StartingPlayerSlot> startingPlayerSlotSeedObject;  // inactive, inside its layout
    Engine::Ref<LeagueLineUp_SubPlayerSlot> subPlayerSlotSeedObject;            // inactive, inside its layout
    Engine::Ref<Engine::GameObject> doneButton;
    Engine::Ref<Engine::UI::CanvasGroup> statsContainerCanvasGroup;
    Engine::Ref<UI::Components::TARNDynamicText> wonMatchesText, lostMatchesText, drawnMatchesText;
    Engine::Ref<Engine::UI::Button> nextBtn;
    Engine::Ref<ScreenArenasDisplayConfig> arenaConfig;  // Select: the arena screen offers the kick-off

protected:
    // Payload: a LineUpContext, or nothing (the main menu's way).
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    void OnSlotClicked(int lineupIndex, bool isSubstitute);
    void OnRemoveSubstitute(int lineupIndex);

    std::vector<Engine::Ref<LeagueLineUp_PlayerSlot>> _slots;
    Engine::UI::ListenerId _nextListener = 0;
};

}  // namespace TARN::Screens
