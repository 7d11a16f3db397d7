#pragma once
// On a menu screen: once enough league matches have been played, asks a
// signed-in user to rate the game (once per device) or reminds a guest to
// make an account (again every _popupTriggerThreshold matches, the count
// starting over each time). The count is tested for reaching the threshold,
// not for equalling it, so a count that went past it while no menu screen
// was shown still brings the prompt.
//
// Both prompts read "ShouldShowRateGamePopup": after the rate prompt was
// shown, neither appears again. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/kernel/Behaviour.h"

namespace TARN::Review {

class MatchCountPopupTrigger : public Engine::Behaviour {
public:
    static constexpr const char* _SHOULD_SHOW_RATE_GAME_POPUP_KEY = "ShouldShowRateGamePopup";
    static constexpr const char* _SHOULD_SHOW_GUEST_SIGNUP_POPUP_KEY = "ShouldShowRateGamePopup";
    static constexpr const char* _REPEAT_MATCH_POPUP_NAME = "Popup_GuestSignUp_EveryFewMatches";
    static constexpr const char* RATE_GAME_POPUP = "Popup_RateGame";
    static constexpr const char* GUEST_SIGNUP_POPUP = "Popup_GuestSignUp";

    std::int32_t _popupTriggerThreshold = 4;  // designer-set

    // How a prompt is shown, by popup class name: the popup stack fills it.
    static inline std::function<void(const std::string& popupName)> showPopup;

    // Developer action: the prompts may show again.
    static void ResetStates();

    void OnEnable() override;

    static void DescribeFields(auto& t) {
        t.Field("_popupTriggerThreshold", &MatchCountPopupTrigger::_popupTriggerThreshold);
    }

private:
    static void Show(const std::string& popupName);
};

}  // namespace TARN::Review
