#pragma once
// The arena list, a page per arena with the unlocked ones first. A locked
// arena offers its price (or, to a guest, the sign-up); opened for a match
// (Select context) the screen offers the kick-off, which sends the match's
// START event with the line-up and hands over to the match loading screen.
#include <any>
#include <vector>

#include "app/buttons/TARNButton.h"
#include "app/screens/ScreenBase.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "data/global/ArenaData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "localization/TARNLocalizationKeySelector.h"
#include "localization/components/TARNDynamicText.h"
#include "localization/components/TARNText.h"
#include "screens/league/ScreenArenasDisplayConfig.h"
#include "ui/widgets/PaginationBar.h"
#include "ui/widgets/ScreenHeader.h"

namespace TARN::Screens {

class Screen_LeagueArenas final : public UI::ScreenBase {
public:
    using Selector = Localization::TARNLocalizationKeySelector;

    // The catalogue sorted so that owned arenas come first, each group in catalogue order.
    void UpdateArenaOrder();
    // The ordered arena at the bar's page; null when there is none.
    const ArenaItem* GetSelectedArena() const;
    const std::vector<ArenaItem>& OrderedArenas() const { return _orderedArenas; }

    void OnArenaIndexChanged(int index);
    void OnUnlockTriggered();
    void OnGuestUnlockTriggered();
    void OnPopupClosed();
    void OnKickOffTriggered();
    void StartTournament();

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("arenaData", &Screen_LeagueArenas::arenaData)
            .Field("paginationBar", &Screen_LeagueArenas::paginationBar)
            .Field("arenaTitle", &Screen_LeagueArenas::arenaTitle)
            .Field("arenaExtraDescription", &Screen_LeagueArenas::arenaExtraDescription)
            .Field("coinsText", &Screen_LeagueArenas::coinsText)
            .Field("arenaDisplayImage", &Screen_LeagueArenas::arenaDisplayImage)
            .Field("arenaUnlockContainer", &Screen_LeagueArenas::arenaUnlockContainer)
            .Field("arenaGuestUnlockContainer", &Screen_LeagueArenas::arenaGuestUnlockContainer)
            .Field("btnKickOff", &Screen_LeagueArenas::btnKickOff)
            .Field("btnUnlock", &Screen_LeagueArenas::btnUnlock)
            .Field("btnGuestUnlock", &Screen_LeagueArenas::btnGuestUnlock)
            .Field("_screenHeader", &Screen_LeagueArenas::_screenHeader)
            .Field("notEnoughCoinsPopupTitleKey", &Screen_LeagueArenas::notEnoughCoinsPopupTitleKey)
            .Field("notEnoughCoinsPopupBodyKey", &Screen_LeagueArenas::notEnoughCoinsPopupBodyKey)
            .Field("notEnoughCoinsPopupButtonTextKey", &Screen_LeagueArenas::notEnoughCoinsPopupButtonTextKey);
    }

    Engine::Ref<ArenaData> arenaData;  // the game state's catalogue when unset
    Engine::Ref<UI::PaginationBar> paginationBar;
    Engine::Ref<UI::Components::TARNText> arenaTitle, arenaExtraDescription;
    Engine::Ref<UI::Components::TARNDynamicText> coinsText;
    Engine::Ref<Engine::UI::Image> arenaDisplayImage;
    Engine::Ref<Engine::GameObject> arenaUnlockContainer, arenaGuestUnlockContainer;
    Engine::Ref<UI::TARNButton> btnKickOff, btnUnlock, btnGuestUnlock;
    Engine::Ref<UI::ScreenHeader> _screenHeader;
    Selector notEnoughCoinsPopupTitleKey{Selector::KeyType::HEADING};
    Selector notEnoughCoinsPopupBodyKey{Selector::KeyType::TEXT};
    Selector notEnoughCoinsPopupButtonTextKey{Selector::KeyType::LABEL};

protected:
    // Payload: a Ref<ScreenArenasDisplayConfig>; only Select shows the kick-off.
    void BeforeShow(const std::any& payload) override;

private:
    const ArenaData* Catalogue() const;
    int IndexOfSelectedArena() const;
    void OnStartTournamentResult(const API::Transport::TARNWebResult<TournamentResult>& result);

    std::vector<ArenaItem> _orderedArenas;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::UI::ListenerId _pageListener = 0, _kickOffListener = 0, _unlockListener = 0, _guestListener = 0;
};

}  // namespace TARN::Screens
