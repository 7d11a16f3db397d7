#pragma once
// The main hub, where a signed-in player arrives: buttons to every feature,
// a news badge counting the items published since the news were last read,
// the season button watched once a second (active, starting soon or coming
// soon), the offer of a finished season's reward, the battle pass's time
// left, and a guest's sign-up offer in place of the season text.
//
// It wires its own buttons (no UIButton routing). A button whose screen is
// not part of the game yet opens it by its registered name and, while no
// such screen exists, only logs.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/ScreenBase.h"
#include "battlepass/date/BattlePassRemainingTime.h"
#include "core/timers/DelayUntil.h"
#include "data/backend/api/models/SeasonData.h"
#include "data/backend/api/models/SeasonsResult.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "engine/kernel/Delay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "localization/TARNLocalizationKeySelector.h"
#include "localization/components/TARNDynamicText.h"
#include "localization/components/TARNText.h"

namespace TARN::UI {
class PopupBase;
}

namespace TARN::Screens {

class Screen_MainScreen : public UI::ScreenBase {
public:
    static constexpr const char* TIME_REMAINING_KEY = "BattlePass/MainScreen/TimeRemaining";
    static constexpr const char* TIME_REMAINING_DEFAULT = "{0} days {1} hours {2} minutes";
    static constexpr double LOADING_OVERLAY_TIMEOUT_MS = 15000.0;
    // Seconds between the countdown's ticks, read when a hub is made.
    static inline double battlePassTickSeconds = 30.0;

    Screen_MainScreen();

    using Button = Engine::Ref<Engine::UI::Button>;
    Button rewardScreenBtn, storeScreenBtn, clubRoomBtn, newsPopupButton, editSquadBtn, globalLeagueButton,
        challengeFriendBtn, battlePassButton, _seasonButton, _leagueButton, _unlockAllButton;
    Engine::Ref<Engine::UI::Image> seasonButtonImage;
    std::shared_ptr<Engine::UI::Sprite> seasonActiveButtonSprite, seasonUpcomingButtonSprite;
    Engine::Ref<UI::Components::TARNUIText> seasonStatusText;
    Localization::TARNLocalizationKeySelector seasonActiveKey, seasonStartingSoonKey, seasonComingSoonKey;
    Engine::Ref<Engine::GameObject> _newsCount;
    Engine::Ref<Engine::UI::Text> _newsCountUI;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _bottomBar;
    Engine::Ref<Engine::GameObject> loadingScreen;
    Engine::Ref<UI::Components::TARNDynamicText> battlePassText;

    // What the hub reads, for the tools and tests.
    const std::shared_ptr<SeasonData>& CurrentSeason() const { return _currentSeason; }
    int ShownUnreadNews() const { return _shownUnread; }
    const std::string& BattlePassTextShown() const { return _battlePassTextShown; }
    BattlePass::Date::BattlePassRemainingTime& RemainingTime() { return _battlePassRemainingTime; }

    // The news published after the last read (0 without news).
    static int GetUnreadNewsCount();
    // The time-left text: timeKey with the span's days, hours and minutes.
    static std::string FormatRemainingText(const std::string& timeKey, BattlePass::Date::BattlePassRemainingTime::Span span);
    // Developer action: every item counts as unread again.
    void ResetUnreadNewsCount();
    void DebugSeasonUnclaimedReward() {}

    // The unclaimed-seasons answer: a web error offers a retry, otherwise
    // the first unclaimed season's reward is offered.
    void HandleUnclaimedSeasonsResponse(const API::Transport::TARNWebResult<UnclaimedSeasonsResult>& response);

    // Opens a screen by its registered name, logging when the game has none.
    static void OpenScreen(const std::string& name, const std::any& payload = {});

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t);

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    void SetGuestAccountFeatureVisibility();
    void BattlePassInitialization();
    void OnBattlePassClicked();
    void InitNews();
    void UpdateUnreadNewsBadge(int unreadItems);
    void MarkNewsAsRead();
    void OnHidePopup(UI::PopupBase* popup);
    Engine::Routine QuerySeasonStatusUpdate();
    void ShowSeasonStatus();
    void RequestUnclaimedSeasons();
    void OnSeasonSelected();
    void OnUnlockAllSelected();
    Engine::Routine DelayedLayoutUpdate();
    void LoadingScreen(bool value, bool kill);
    void SetRemainingText(const std::string& timeKey, BattlePass::Date::BattlePassRemainingTime::Span span);
    void Wire(const Button& button, std::function<void()> action);
    // Our entry in the popup stack's hide listeners, found again by its type.
    struct HidePopupListener {
        Engine::Ref<Screen_MainScreen> screen;
        void operator()(UI::PopupBase* popup) const;
    };
    void RemoveHidePopupListener();
    void UnwireAll();

    std::shared_ptr<SeasonData> _currentSeason;
    std::shared_ptr<SeasonData> _lastActiveSeason;
    Util::DelayUntil DelayUntil;
    BattlePass::Date::BattlePassRemainingTime _battlePassRemainingTime{battlePassTickSeconds};
    std::any _payload;
    std::vector<std::pair<Button, Engine::UI::ListenerId>> _wired;
    Engine::UI::ListenerId _unlockAllListener = 0;
    std::uint64_t _quitListener = 0;
    Engine::DelayHandle _overlayTimeout;
    int _shownUnread = 0;
    bool _shown = false;
    bool _startCountdownOnEnable = false;
    std::string _battlePassTextShown;
};

template <typename T>
void Screen_MainScreen::DescribeFields(T& t) {
    UI::ScreenBase::DescribeFields(t);
    using S = Screen_MainScreen;
    auto sprite = [&t](const char* name, std::shared_ptr<Engine::UI::Sprite> S::*member) {
        t.Custom(
            name, [member](S& s, const Engine::Json& j, Engine::ReadContext&) { s.*member = Engine::UI::Image::ReadSprite(j); },
            [member](const S& s, Engine::WriteContext&) { return Engine::UI::Image::WriteSprite(s.*member); });
    };
    t.Field("rewardScreenBtn", &S::rewardScreenBtn)
        .Field("storeScreenBtn", &S::storeScreenBtn)
        .Field("clubRoomBtn", &S::clubRoomBtn)
        .Field("newsPopupButton", &S::newsPopupButton)
        .Field("editSquadBtn", &S::editSquadBtn)
        .Field("globalLeagueButton", &S::globalLeagueButton)
        .Field("challengeFriendBtn", &S::challengeFriendBtn)
        .Field("battlePassButton", &S::battlePassButton)
        .Field("_seasonButton", &S::_seasonButton)
        .Field("_leagueButton", &S::_leagueButton)
        .Field("_unlockAllButton", &S::_unlockAllButton)
        .Field("seasonButtonImage", &S::seasonButtonImage)
        .Field("seasonStatusText", &S::seasonStatusText)
        .Field("seasonActiveKey", &S::seasonActiveKey)
        .Field("seasonStartingSoonKey", &S::seasonStartingSoonKey)
        .Field("seasonComingSoonKey", &S::seasonComingSoonKey)
        .Field("_newsCount", &S::_newsCount)
        .Field("_newsCountUI", &S::_newsCountUI)
        .Field("_bottomBar", &S::_bottomBar)
        .Field("loadingScreen", &S::loadingScreen)
        .Field("battlePassText", &S::battlePassText);
    sprite("seasonActiveButtonSprite", &S::seasonActiveButtonSprite);
    sprite("seasonUpcomingButtonSprite", &S::seasonUpcomingButtonSprite);
}

}  // namespace TARN::Screens
