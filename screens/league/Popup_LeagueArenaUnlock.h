#pragma once
// Buying one arena with coins: its picture, name, description and price,
// and a confirm button while the profile can pay. The coins leave the
// device's profile only once the backend accepted the unlock.
#include <any>
#include <optional>
#include <string>

#include "app/buttons/TARNButton.h"
#include "app/popups/PopupBase.h"
#include "data/backend/api/ITARNGameAPI.h"
#include "data/global/ArenaData.h"
#include "engine/ui/Image.h"
#include "localization/components/TARNDynamicText.h"
#include "localization/components/TARNText.h"

namespace TARN::Screens {

class Popup_LeagueArenaUnlock final : public UI::PopupBase {
public:
    void UpdateDisplay();
    void OnBtnConfirmClicked();
    void OnBtnCloseClicked();
    void OnArenaUnlockResult(const API::Transport::TARNWebResult<ArenaStatusResult>& result);
    const std::optional<ArenaItem>& Arena() const { return arena; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("coinsText", &Popup_LeagueArenaUnlock::coinsText)
            .Field("lockImageContainer", &Popup_LeagueArenaUnlock::lockImageContainer)
            .Field("arenaNameDisplayText", &Popup_LeagueArenaUnlock::arenaNameDisplayText)
            .Field("descriptionText", &Popup_LeagueArenaUnlock::descriptionText)
            .Field("arenaDisplayImage", &Popup_LeagueArenaUnlock::arenaDisplayImage)
            .Field("btnConfirm", &Popup_LeagueArenaUnlock::btnConfirm)
            .Field("btnClose", &Popup_LeagueArenaUnlock::btnClose)
            .Field("unlockCompletedLabel", &Popup_LeagueArenaUnlock::unlockCompletedLabel);
    }

    Engine::Ref<UI::Components::TARNDynamicText> coinsText;
    Engine::Ref<Engine::GameObject> lockImageContainer;
    Engine::Ref<UI::Components::TARNText> arenaNameDisplayText, descriptionText;
    Engine::Ref<Engine::UI::Image> arenaDisplayImage;
    Engine::Ref<UI::TARNButton> btnConfirm, btnClose;
    std::string unlockCompletedLabel;  // content key of the unlock-completed text

protected:
    // Payload: the ArenaItem to buy.
    void BeforeShow(const std::any& payload) override;

private:
    std::optional<ArenaItem> arena;
    Engine::UI::ListenerId _confirmListener = 0, _closeListener = 0;
};

}  // namespace TARN::Screens
