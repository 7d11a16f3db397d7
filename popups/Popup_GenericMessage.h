#pragma once
// A keyed message box, filled from a GenericMessageData payload (a notice,
// a season that ended, a finished rename).
//
// A plain text payload keeps the template's title and buttons and shows the
// text itself as the body: the few messages that reach it that way (the
// season list problems of the sign-in) are meant to be read, and a generic
// template text would hide what went wrong. Any other payload leaves the
// template as it is.
#include <functional>
#include <string>
#include <vector>

#include "app/popups/PopupBase.h"
#include "popups/GenericMessageData.h"

namespace TARN::Popups {

class Popup_GenericMessage final : public UI::PopupBase {
public:
    // What the popup shows; the defaults are the template's.
    std::string titleTextKey = "Popups/Message/Title";
    std::string bodyTextKey = "Popups/Message/Body";
    std::vector<std::string> bodyTextParams;
    std::string bodyLiteralText;  // a plain text shown instead of a keyed body
    bool bodyTextVisible = true;
    std::string confirmButtonTextKey = "Popups/Message/Confirm";
    bool closeButtonVisible = false;
    bool confirmButtonVisible = true;

    void OnConfirmButtonClicked();
    void OnCloseButtonClicked() { Hide(true); }

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("titleTextKey", &Popup_GenericMessage::titleTextKey)
            .Field("bodyTextKey", &Popup_GenericMessage::bodyTextKey)
            .Field("confirmButtonTextKey", &Popup_GenericMessage::confirmButtonTextKey)
            .Field("closeButtonVisible", &Popup_GenericMessage::closeButtonVisible)
            .Field("confirmButtonVisible", &Popup_GenericMessage::confirmButtonVisible);
    }

protected:
    void BeforeShow(const std::any& payload) override;

private:
    std::function<void()> _onConfirm;  // empty: confirm closes the popup
};

}  // namespace TARN::Popups
