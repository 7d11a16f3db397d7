#pragma once
// Tells the player that this version can no longer be used; its button opens
// the app's store page and the popup stays open. Shown with no payload and
// no close action.
#include <functional>
#include <string>

#include "app/buttons/UIButton.h"
#include "app/popups/PopupBase.h"

namespace TARN::Popups {

class Popup_ApplicationUpdate final : public UI::PopupBase {
public:
    std::string storeUrl;  // designer-set: the app's store page

    // Opens storeUrl through OpenURL.
    void GoToStore();

    // How a web page is opened: the windowed shell installs the system
    // browser; without one the request is logged.
    static inline std::function<void(const std::string& url)> OpenURL;

    void Awake() override;

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("storeUrl", &Popup_ApplicationUpdate::storeUrl)
            .Field("updateButton", &Popup_ApplicationUpdate::updateButton);
    }

private:
    Engine::Ref<UI::UIButton> updateButton;
};

}  // namespace TARN::Popups
