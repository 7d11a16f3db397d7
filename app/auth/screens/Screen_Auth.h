#pragma once
// The sign-in screen as the sign-in flow sees it: the hand-back of a token
// (onWebViewClose) and the guest-upgrade page. Its visuals (buttons, language
// choice, loading bar) are built on top of this by the screens.
#include <functional>
#include <string>

#include "app/screens/ScreenBase.h"

namespace TARN::Screens {

class Screen_Auth : public UI::ScreenBase {
public:
    static constexpr const char* UPGRADE_URL_SUFFIX = "/upgrade-guest?deviceId=DEVICEID&userId=USERID";

    // Set by the sign-in controller; invoked with the token the sign-in page handed back.
    std::function<void(const std::string& token)> onWebViewClose;

    // Opens the guest-upgrade page in the browser (with the device and user
    // ids; the guest secret stays out of the address).
    virtual void OpenGuestUpgrade();
    int guestUpgradeOpened = 0;  // how often the upgrade page was asked for

    // Hands a token to the sign-in controller, as the web page's end does.
    void CloseWebView(const std::string& token) {
        if (onWebViewClose) onWebViewClose(token);
    }
};

}  // namespace TARN::Screens
