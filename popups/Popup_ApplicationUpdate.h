#pragma once
// Asks the user to update the app; its button opens the app's page in the
// platform's store. Shown with no payload and no close action.
#include <functional>
#include <string>

#include "app/popups/PopupBase.h"

namespace TARN::Popups {

class Popup_ApplicationUpdate final : public UI::PopupBase {
public:
    std::string storeUrl;  // designer-set: the app's store page

    // Opens storeUrl through OpenURL.
    void OnUpdateButtonClicked();

    // How a web page is opened: the windowed shell installs the system
    // browser; without one the request is logged.
    static inline std::function<void(const std::string& url)> OpenURL;

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("storeUrl", &Popup_ApplicationUpdate::storeUrl);
    }
};

}  // namespace TARN::Popups
