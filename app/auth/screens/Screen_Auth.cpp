/*
 * Links the sign-in buttons and the controller's events to this screen while it is shown.
 * BeforeShow adds the listeners and keeps their ids, and AfterHide needs those ids to remove them,
 * so the two belong in pairs. Clicks are reported to analytics and passed to the controller, whose
 * loading, progress and token events come back to change the widgets. Unset widget references are
 * skipped, so the handlers also run without a template.
 */
#include "app/auth/screens/Screen_Auth.h"

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/AnalyticsController.h"
#include "app/analytics/AppTrackingTransparencyManager.h"
#include "app/auth/AuthController.h"
#include "app/auth/DeviceId.h"
#include "app/auth/SignInBrowser.h"
#include "app/settings/SettingsManager.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "localization/TARNLocalizationUtility.h"

namespace TARN::Screens {

namespace {

// The search goes on behind the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. The placeholder must not be empty: an empty one matches at
// every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// A display name that matches no locale leaves the language as it is.
void Screen_Auth::OnLanguageChosen(const std::string& displayName) {
    Settings::SettingsManager* settings = Settings::SettingsManager::Instance();
    Localization::Locale* locale = Localization::TARNLocalizationUtility::GetLocaleFromDisplayName(displayName);
    if (settings && locale) settings->SetLocale(locale);
}

void Screen_Auth::BeforeShow(const std::any&) {
    if (Engine::Behaviour* selector = languageSelector.Get(); selector && languageChoice) {
        Settings::SettingsManager* settings = Settings::SettingsManager::Instance();
        languageChoice(selector, Localization::TARNLocalizationUtility::GetAllLocaleDisplayNames(),
                       Localization::TARNLocalizationUtility::GetDisplayName(settings ? settings->Locale() : nullptr),
                       &Screen_Auth::OnLanguageChosen);
    }
    Auth::AuthController* auth = Auth::AuthController::Instance();
    // The callbacks capture this reference rather than the bare pointer and check it on each call,
    // so one that arrives after the screen is gone does nothing.
    Engine::Ref<Screen_Auth> self(this);
    if (Engine::UI::Button* button = signInButton.Get())
        _signInClick = button->onClick.AddListener([self] {
            if (Screen_Auth* me = self.Get()) me->OnClick_SignIn();
        });
    if (Engine::UI::Button* button = guestSignInButton.Get())
        _guestClick = button->onClick.AddListener([self] {
            if (Screen_Auth* me = self.Get()) me->OnClick_Guest();
        });
    if (auth) {
        _loadingToggle = auth->onLoadingToggle.Add([self](bool loading, const std::string&) {
            if (Screen_Auth* me = self.Get()) me->OnLoadingToggle(loading);
        });
        _progressChange = auth->onLoadingProgressChange.Add([self](float p) {
            if (Screen_Auth* me = self.Get()) me->OnLoadingProgressChange(p);
        });
        _tokenInvalid = auth->onTokenInvalid.Add([self] {
            if (Screen_Auth* me = self.Get()) me->OnInvalidToken();
        });
    }
    SetShown(invalidTokenText, false);
    // The controller may already be busy (a cached token being checked).
    OnLoadingToggle(auth && auth->IsLoading());
}

void Screen_Auth::AfterHide() {
    if (Engine::UI::Button* button = signInButton.Get()) button->onClick.RemoveListener(_signInClick);
    if (Engine::UI::Button* button = guestSignInButton.Get()) button->onClick.RemoveListener(_guestClick);
    if (Auth::AuthController* auth = Auth::AuthController::Instance()) {
        auth->onLoadingToggle.Remove(_loadingToggle);
        auth->onLoadingProgressChange.Remove(_progressChange);
        auth->onTokenInvalid.Remove(_tokenInvalid);
    }
    // Zero stands for no listener, so the old ids are not used again after the screen is hidden.
    _signInClick = _guestClick = _loadingToggle = _progressChange = _tokenInvalid = 0;
}

// Reports to two receivers: the static GUI event, and the events controller when an instance
// exists.
void Screen_Auth::SendInteraction(const std::string& name) {
    Analytics::AnalyticsController::GuiInteractEvent(
        _AUTH_SCREEN_NAME, Analytics::AnalyticsController::InteractEventTypes::PointerClick, name);
    if (Analytics::AAnalyticsController* events = Analytics::AAnalyticsController::Instance())
        events->SendInteractionEvent(_AUTH_SCREEN_NAME, name);
}

void Screen_Auth::OnClick_SignIn() {
    SetShown(invalidTokenText, false);
    SendInteraction("SignIn");
    Auth::AuthController* auth = Auth::AuthController::Instance();
    if (!auth) return;
    // Without tracking consent the page sets no cookies.
    const bool approved = Analytics::AppTrackingTransparencyManager::IsStatusApproved();
    auth->OpenSignInPage(approved ? "" : "?no-cookies");
}

// Compares the configured split with the user's bucket. With a split of 30, bucket 45 is forced
// because 30 < 45, while bucket 30 is not because the comparison is strict. A missing key never
// forces.
Screen_Auth::GuestChoice Screen_Auth::ChooseGuestSignIn() {
    const auto found = GlobalData::ConfigVariants.find("force-signup-split");
    if (found == GlobalData::ConfigVariants.end()) {
        Engine::Log::Info("Missing config key: force-signup-split");
        return {false, "GuestSignIn"};
    }
    // The value may come as a number or as text. atoi reads leading digits, so "25" gives 25 and
    // text without a number gives 0. Any other type also leaves 0, which forces every bucket above
    // 0.
    int split = 0;
    if (found->second.is_number())
        split = found->second.get<int>();
    else if (found->second.is_string())
        split = std::atoi(found->second.get<std::string>().c_str());
    Engine::Log::Warning("Force Signup Split: " + std::to_string(split));
    if (split < GlobalData::UserVariantBucket) {
        Engine::Log::Warning("Forcing signup");
        return {true, "GuestForceSignup"};
    }
    return {false, "GuestSignIn"};
}

void Screen_Auth::OnClick_Guest() {
    SetShown(invalidTokenText, false);
    // Decided before the report, because the interaction name depends on the outcome, and the same
    // choice then goes to the controller.
    const GuestChoice choice = ChooseGuestSignIn();
    SendInteraction(choice.interaction);
    if (Auth::AuthController* auth = Auth::AuthController::Instance()) auth->GuestSignIn(choice.forced);
}

// Starting a load clears the old notice and sets the bar back to 0. Ending one leaves the notice
// alone, so a rejected-token message raised during the load stays visible after it.
void Screen_Auth::OnLoadingToggle(bool isLoading) {
    if (Engine::UI::Button* button = signInButton.Get()) button->SetInteractable(!isLoading);
    if (Engine::UI::Button* button = guestSignInButton.Get()) button->SetInteractable(!isLoading);
    SetShown(signinLoadingContainer, isLoading);
    if (isLoading) {
        SetShown(invalidTokenText, false);
        OnLoadingProgressChange(0.0f);
    }
}

void Screen_Auth::OnLoadingProgressChange(float progress) {
    // Kept even when no image is set, so ShownProgress still answers without a template.
    _shownProgress = progress;
    if (Engine::UI::Image* fill = loadingProgressFill.Get()) fill->SetFillAmount(progress);
}

void Screen_Auth::OnInvalidToken() { SetShown(invalidTokenText, true); }

bool Screen_Auth::IsLoadingShown() const {
    const Engine::GameObject* o = signinLoadingContainer.Get();
    // An unset container counts as not shown.
    return o && o->ActiveSelf();
}

bool Screen_Auth::IsInvalidTokenShown() const {
    const Engine::GameObject* o = invalidTokenText.Get();
    return o && o->ActiveSelf();
}

void Screen_Auth::OpenGuestUpgrade() {
    // Counts requests, not pages opened: it goes up, and the interaction is reported, even when
    // the checks below stop the call.
    ++guestUpgradeOpened;
    SendInteraction("OpenSignUp");
    if (!GlobalData::targetEnvironment) {
        Engine::Log::Error("Cannot open the guest upgrade: no environment was chosen");
        return;
    }
    std::string suffix = UPGRADE_URL_SUFFIX;
    // The search is case-sensitive, so it hits the upper-case placeholder and leaves the parameter
    // name "deviceId" alone. The first call on a device also creates and saves the id.
    ReplaceAll(suffix, "DEVICEID", Auth::DeviceUniqueIdentifier(GlobalData::Preferences()));
    // With a profile id of "u1" the address ends in "userId=u1"; without a profile it ends in
    // "userId=".
    ReplaceAll(suffix, "USERID", GlobalData::LocalUserProfile ? GlobalData::LocalUserProfile->id : "");
    std::string error;
    // The suffix brings its own '?', so PageUrl joins the state value to it with '&'.
    if (!Auth::SignInBrowser::Open(GlobalData::targetEnvironment->loginUrl, suffix, error))
        Engine::Log::Error("Cannot open the guest upgrade page: " + error);
}

}  // namespace TARN::Screens
