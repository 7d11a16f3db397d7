#include "popups/Popup_GenericMessage.h"

namespace TARN::Popups {

void Popup_GenericMessage::BeforeShow(const std::any& payload) {
    if (const auto* text = std::any_cast<std::string>(&payload)) {
        bodyLiteralText = *text;
        bodyTextKey.clear();
        bodyTextVisible = !text->empty();
        return;
    }
    const auto* data = std::any_cast<GenericMessageData>(&payload);
    if (!data) return;

    titleTextKey = data->titleTextKey;
    bodyLiteralText.clear();
    bodyTextVisible = !data->bodyTextKey.empty();
    if (bodyTextVisible) {
        bodyTextKey = data->bodyTextKey;
        if (data->bodyTextParams) bodyTextParams = *data->bodyTextParams;
    }
    preventClosing = data->preventClosing;
    closeButtonVisible = data->showCloseButton;
    confirmButtonVisible = data->showConfirmButton;
    if (!data->confirmButtonTextKey.empty()) confirmButtonTextKey = data->confirmButtonTextKey;
    _onConfirm = data->onConfirmButtonClicked;
}

void Popup_GenericMessage::OnConfirmButtonClicked() {
    // A given action decides itself whether the popup closes.
    if (_onConfirm) _onConfirm();
    else OnCloseButtonClicked();
}

}  // namespace TARN::Popups
