/*
 * Wires the buttons of the sign-up, rating and account deletion popups for as long as each is
 * shown. BeforeShow attaches the click listeners through Listen and keeps their ids; AfterHide
 * passes the same ids to Unlisten, so showing a popup again does not stack a second listener on
 * its buttons.
 */
#include "popups/Popup_AccountAndRating.h"

#include <SDL2/SDL.h>

#include "app/popups/PopUpsController.h"
#include "app/review/InAppReviewManager.h"
#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/ScreensController.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"

namespace TARN::Popups {

namespace {

// Returns the listener id, or 0 when the button is not set; Unlisten reads 0 as nothing to remove.
template <typename P>
std::uint64_t Listen(const Engine::Ref<Engine::UI::Button>& button, P* popup, void (P::*handler)()) {
    Engine::UI::Button* b = button.Get();
    if (!b) return 0;
    // The listener keeps a Ref instead of the raw pointer and resolves it on each click, so a
    // click does nothing once the Ref yields null.
    Engine::Ref<P> self(popup);
    return b->onClick.AddListener([self, handler] {
        if (P* me = self.Get()) (me->*handler)();
    });
}

void Unlisten(const Engine::Ref<Engine::UI::Button>& button, std::uint64_t& id) {
    if (Engine::UI::Button* b = button.Get(); b && id) b->onClick.RemoveListener(id);
    // Clearing the id makes a second call do nothing.
    id = 0;
}

}  // namespace

// ----- guest sign-up -----

void Popup_GuestSignUp::BeforeShow(const std::any&) {
    _signUpClick = Listen(signUpBtn, this, &Popup_GuestSignUp::SignUp);
    // Only a guest has an account to upgrade.
    _closeAtOnce = !GlobalData::UserIsGuest;
}

void Popup_GuestSignUp::Start() {
    // Relies on BeforeShow having set the flag.
    if (_closeAtOnce) Hide(true);
}

void Popup_GuestSignUp::AfterHide() { Unlisten(signUpBtn, _signUpClick); }

void Popup_GuestSignUp::SignUp() {
    // Set before the scene load, so the mark is already there when the auth scene starts.
    GlobalData::GuestUpgradeTriggered = true;
    if (UI::ScreensController* screens = UI::ScreensController::instance())
        if (UI::ScreenBase* current = screens->Current()) current->Hide();
    Scenes::ScenesController::LoadScene(Scenes::SceneIndex::auth, -1, true, {});
    if (UI::PopUpsController* popups = UI::PopUpsController::Get()) popups->CloseTop(true);
}

// ----- rating -----

void Popup_RateGame::BeforeShow(const std::any&) {
    _rateClick = Listen(_rateGameButton, this, &Popup_RateGame::Rate);
    _rejectClick = Listen(_rejectButton, this, &Popup_RateGame::Reject);
}

void Popup_RateGame::AfterHide() {
    Unlisten(_rateGameButton, _rateClick);
    Unlisten(_rejectButton, _rejectClick);
}

void Popup_RateGame::Rate() {
    Review::InAppReviewManager::RequestReview();
    Hide(true);
}

void Popup_RateGame::Reject() { Hide(true); }

// ----- account deletion -----

void Popup_DeleteAccount::BeforeShow(const std::any&) {
    _copyClick = Listen(_copyButton, this, &Popup_DeleteAccount::CopyEmailClicked);
    _closeClick = Listen(_closeButton, this, &Popup_DeleteAccount::OnCloseButtonClicked);
}

void Popup_DeleteAccount::AfterHide() {
    Unlisten(_copyButton, _copyClick);
    Unlisten(_closeButton, _closeClick);
}

bool Popup_DeleteAccount::CopyEmail() {
    if (supportEmail.empty()) {
        Engine::Log::Warning("No support address is set to copy");
        return false;
    }
    // SDL returns 0 on success and a negative value on failure.
    if (SDL_SetClipboardText(supportEmail.c_str()) != 0) {
        Engine::Log::Warning(std::string("The support address could not be copied: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Popup_DeleteAccount::OnCloseButtonClicked() {
    // Goes through the stack, as Hide would close just this popup.
    if (UI::PopUpsController* popups = UI::PopUpsController::Get()) popups->HideAll();
}

}  // namespace TARN::Popups
