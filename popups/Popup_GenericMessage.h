#pragma once
// A keyed message box, filled from a GenericMessageData payload (a notice,
// a season that ended, a finished rename): title, optional body with format
// arguments, a confirm button and an optional close button.
//
// A plain text payload keeps the template's title and buttons and shows the
// text itself as the body (rich text off): the few messages that reach it
// that way (the season list problems of the sign-in) are meant to be read,
// and a generic template text would hide what went wrong. Any other payload
// leaves the template as it is.
#include <functional>
#include <string>
#include <vector>

#include "app/buttons/UIButton.h"
#include "app/popups/PopupBase.h"
#include "localization/components/TARNDynamicText.h"
#include "localization/components/TARNText.h"
#include "popups/GenericMessageData.h"

namespace TARN::Popups {

class Popup_GenericMessage final : public UI::PopupBase {
public:
    using Text = UI::Components::TARNText;

    // What the popup shows; the defaults are the template's.
    std::string titleTextKey = "Popups/Message/Title";
    std::string bodyTextKey = "Popups/Message/Body";
    std::vector<std::string> bodyTextParams;
    std::string bodyLiteralText;  // a plain text shown instead of a keyed body
    bool bodyTextVisible = true;
    std::string confirmButtonTextKey = "Popups/Message/Confirm";
    bool closeButtonVisible = false;
    bool confirmButtonVisible = true;

    Text* TitleText() const { return titleText.Get(); }
    Text* BodyText() const { return bodyText.Get(); }
    Text* ConfirmButtonText() const { return confirmButtonText.Get(); }
    UI::Components::TARNDynamicText* BodyPlainText() const { return bodyPlainText.Get(); }
    UI::UIButton* ConfirmButton() const { return confirmButton.Get(); }
    UI::UIButton* CloseButton() const { return closeButton.Get(); }

    // The given confirm action, else closing.
    void OnConfirmButtonClicked();
    // Hides the popup with the close clip.
    void OnCloseButtonClicked() { Hide(true); }

    void Awake() override;
    void Start() override;

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("titleTextKey", &Popup_GenericMessage::titleTextKey)
            .Field("bodyTextKey", &Popup_GenericMessage::bodyTextKey)
            .Field("confirmButtonTextKey", &Popup_GenericMessage::confirmButtonTextKey)
            .Field("closeButtonVisible", &Popup_GenericMessage::closeButtonVisible)
            .Field("confirmButtonVisible", &Popup_GenericMessage::confirmButtonVisible)
            .Field("titleText", &Popup_GenericMessage::titleText)
            .Field("bodyText", &Popup_GenericMessage::bodyText)
            .Field("bodyPlainText", &Popup_GenericMessage::bodyPlainText)
            .Field("confirmButtonText", &Popup_GenericMessage::confirmButtonText)
            .Field("confirmButton", &Popup_GenericMessage::confirmButton)
            .Field("closeButton", &Popup_GenericMessage::closeButton);
    }

protected:
    void BeforeShow(const std::any& payload) override;

private:
    // Puts the state above on the texts and buttons.
    void Apply();

    std::function<void()> _onConfirm;  // empty: confirm closes the popup
    Engine::Ref<Text> titleText;
    Engine::Ref<Text> bodyText;
    Engine::Ref<UI::Components::TARNDynamicText> bodyPlainText;
    Engine::Ref<Text> confirmButtonText;
    Engine::Ref<UI::UIButton> confirmButton;
    Engine::Ref<UI::UIButton> closeButton;
};

}  // namespace TARN::Popups
