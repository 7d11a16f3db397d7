/*
 * Each time the component is enabled it compares the stored match count with the threshold and
 * reads the preference flag, then takes one of two branches by guest state. The signed-in branch
 * sets the flag to 0, which blocks both prompts until ResetStates writes 1 again; the guest branch
 * sets the count back to 0. Both end in Show, which passes a popup name to the showPopup callback.
 */
#include "app/review/MatchCountPopupTrigger.h"

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/DesignAnalyticsSeam.h"
#include "app/review/InAppReviewManager.h"
#include "app/review/NumberOfMatchesTracker.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::Review::MatchCountPopupTrigger, "MatchCountPopupTrigger")

namespace TARN::Review {

namespace {
bool PromptsMayShow() {
    // A device with no stored entry reads as 1, so prompts are allowed until a 0 is saved.
    return Engine::PreferenceStore::Default().GetInt(MatchCountPopupTrigger::_SHOULD_SHOW_RATE_GAME_POPUP_KEY,
                                                     1) == 1;
}
}  // namespace

void MatchCountPopupTrigger::ResetStates() {
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Default();
    prefs.SetInt(_SHOULD_SHOW_RATE_GAME_POPUP_KEY, 1);
    prefs.Save();
}

void MatchCountPopupTrigger::Show(const std::string& popupName) {
    if (showPopup)
        showPopup(popupName);
    else
        Engine::Log::Warning("No popup stack to show " + popupName);
}

void MatchCountPopupTrigger::OnEnable() {
    const bool reached = NumberOfMatchesTracker::NumberOfMatchesPlayed() >= _popupTriggerThreshold;
    if (!reached || !PromptsMayShow()) return;
    if (!GlobalData::UserIsGuest) {
        if (InAppReviewManager::HasReviewed()) return;
        Engine::PreferenceStore& prefs = Engine::PreferenceStore::Default();
        // Saved before Show, so the rate prompt is already spent when the popup code runs.
        prefs.SetInt(_SHOULD_SHOW_RATE_GAME_POPUP_KEY, 0);
        prefs.Save();
        Show(RATE_GAME_POPUP);
        return;
    }
    if (Analytics::DesignAnalyticsSeam::guiScreenEvent)
        Analytics::DesignAnalyticsSeam::guiScreenEvent(_REPEAT_MATCH_POPUP_NAME, "Opened");
    if (Analytics::AAnalyticsController* analytics = Analytics::AAnalyticsController::Instance())
        analytics->SendScreenEvent(_REPEAT_MATCH_POPUP_NAME, "Opened");
    // With a threshold of 4, a count of 4 or 6 restarts at 0 alike, and four more recorded matches
    // bring the next reminder.
    NumberOfMatchesTracker::SetNumberOfMatchesPlayed(0);
    Show(GUEST_SIGNUP_POPUP);
}

}  // namespace TARN::Review
