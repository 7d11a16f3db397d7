#pragma once
// The sign-in screen: a button that opens the sign-in page in the browser,
// a guest button, the notice shown when the backend rejected a token, and a
// loading bar that mirrors the sign-in controller's progress. It never
// talks to the backend itself: it asks the controller for a guest sign-in
// or the page, and hands a token back on onWebViewClose.
//
// Its look is the template "Screens/Screen_Auth"; without one (headless
// runs and tests) the references stay unset and only the hand-over works.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/ScreenBase.h"
#include "engine/base/Object.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/interaction/Button.h"

namespace TARN::Screens {

class Screen_Auth : public UI::ScreenBase {
public:
    static constexpr const char* _AUTH_SCREEN_NAME = "Screen_Auth";
    // The guest secret stays out of the address: the page matches the guest
    // by the device and user ids, and a secret in a URL would end up in the
    // browser's history.
    static constexpr const char* UPGRADE_URL_SUFFIX = "/upgrade-guest?deviceId=DEVICEID&userId=USERID";

    // The language choice is a widget of the layer above; start-up fills
    // this with how to fill it: the options, the current one, and what to
    // call with each choice (also once with the current one).
    using LanguageChoice = std::function<void(Engine::Behaviour* selector, const std::vector<std::string>& options,
                                              const std::string& current,
                                              std::function<void(const std::string& displayName)> chosen)>;
    static inline LanguageChoice languageChoice;
    // Sets the interface language from a display name.
    static void OnLanguageChosen(const std::string& displayName);

    // Set by the sign-in controller; invoked with the token the sign-in page handed back.
    std::function<void(const std::string& token)> onWebViewClose;

    // Opens the guest-upgrade page in the browser.
    virtual void OpenGuestUpgrade();
    int guestUpgradeOpened = 0;  // how often the upgrade page was asked for

    // Hands a token to the sign-in controller, as the web page's end does.
    void CloseWebView(const std::string& token) {
        if (onWebViewClose) onWebViewClose(token);
    }

    // The button handlers (public for the tools that drive the screen).
    void OnClick_SignIn();
    void OnClick_Guest();
    // Buttons off, busy notice and bar shown while loading.
    void OnLoadingToggle(bool isLoading);
    void OnLoadingProgressChange(float progress);
    void OnInvalidToken();

    // What the guest button decides from the A/B split and the bucket:
    // forced (open the upgrade page after the guest login) when the split
    // is strictly below the bucket.
    struct GuestChoice {
        bool forced = false;
        std::string interaction;  // "GuestSignIn" or "GuestForceSignup"
    };
    static GuestChoice ChooseGuestSignIn();

    bool IsLoadingShown() const;
    bool IsInvalidTokenShown() const;
    float ShownProgress() const { return _shownProgress; }

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("languageSelector", &Screen_Auth::languageSelector)
            .Field("signInButton", &Screen_Auth::signInButton)
            .Field("guestSignInButton", &Screen_Auth::guestSignInButton)
            .Field("invalidTokenText", &Screen_Auth::invalidTokenText)
            .Field("signinLoadingContainer", &Screen_Auth::signinLoadingContainer)
            .Field("loadingProgressFill", &Screen_Auth::loadingProgressFill);
    }

    // Designer-set.
    Engine::Ref<Engine::Behaviour> languageSelector;
    Engine::Ref<Engine::UI::Button> signInButton;
    Engine::Ref<Engine::UI::Button> guestSignInButton;
    Engine::Ref<Engine::GameObject> invalidTokenText;
    Engine::Ref<Engine::GameObject> signinLoadingContainer;
    Engine::Ref<Engine::UI::Image> loadingProgressFill;  // a filled image; its fill shows the progress

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    static void SendInteraction(const std::string& name);

    std::uint64_t _signInClick = 0, _guestClick = 0;
    std::uint64_t _loadingToggle = 0, _progressChange = 0, _tokenInvalid = 0;
    float _shownProgress = 0.0f;
};

}  // namespace TARN::Screens
