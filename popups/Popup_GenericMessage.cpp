/*
 * Turns a payload into the popup's public state, then puts that state on the texts and buttons.
 * BeforeShow does the first step and ends in Apply, which does the second for any payload, so an
 * unknown one shows the values already held. The body has two text components, one keyed and one
 * plain, and at most one is visible.
 */
#include "popups/Popup_GenericMessage.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"

namespace TARN::Popups {

namespace {

// Switches the component's whole game object; a reference that is not set is passed over.
void SetVisible(Engine::Component* component, bool visible) {
    if (component) component->GetGameObject()->SetActive(visible);
}

}  // namespace

void Popup_GenericMessage::Awake() {
    PopupBase::Awake();
    if (auto* confirm = confirmButton.Get())
        confirm->onClick.AddListener([this](UI::UIButton*) { OnConfirmButtonClicked(); });
}

void Popup_GenericMessage::Start() {
    if (auto* close = closeButton.Get())
        close->onClick.AddListener([this](UI::UIButton*) { OnCloseButtonClicked(); });
}

void Popup_GenericMessage::BeforeShow(const std::any& payload) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: an any made from a string literal holds a const char* and is not taken as
    // text.
    if (const auto* text = std::any_cast<std::string>(&payload)) {
        bodyLiteralText = *text;
        bodyTextKey.clear();
        bodyTextVisible = !text->empty();
    } else if (const auto* data = std::any_cast<GenericMessageData>(&payload)) {
        titleTextKey = data->titleTextKey;
        // Apply prefers literal text, so text left from an earlier payload would hide the keyed
        // body.
        bodyLiteralText.clear();
        bodyTextVisible = !data->bodyTextKey.empty();
        if (bodyTextVisible) {
            bodyTextKey = data->bodyTextKey;
            if (data->bodyTextParams) bodyTextParams = *data->bodyTextParams;
        }
        preventClosing = data->preventClosing;
        closeButtonVisible = data->showCloseButton;
        confirmButtonVisible = data->showConfirmButton;
        // An empty key keeps the caption already set.
        if (!data->confirmButtonTextKey.empty()) confirmButtonTextKey = data->confirmButtonTextKey;
        _onConfirm = data->onConfirmButtonClicked;
    }
    Apply();
}

void Popup_GenericMessage::Apply() {
    if (auto* title = titleText.Get()) title->SetLocaleItemKey(titleTextKey);
    // For the payload "Closed", literal is true: the plain text shows and the keyed one hides. For
    // an empty string bodyTextVisible is false and both hide.
    const bool literal = !bodyLiteralText.empty();
    SetVisible(bodyText.Get(), bodyTextVisible && !literal);
    SetVisible(bodyPlainText.Get(), bodyTextVisible && literal);
    if (auto* plain = bodyPlainText.Get(); plain && literal) {
        // Shown as typed: a tag in a server message is never markup.
        plain->GetTextRenderer()->SetRichText(false);
        plain->SetDynamicText(bodyLiteralText);
    }
    if (auto* body = bodyText.Get(); body && bodyTextVisible && !literal) {
        body->SetLocaleItemKey(bodyTextKey);
        if (!bodyTextParams.empty()) {
            // Arguments that cannot be applied cost only a warning, so the buttons below are still
            // set up.
            try {
                body->SetParameters(bodyTextParams);
            } catch (const std::exception& e) {
                Engine::Log::Warning(std::string("Message arguments not applied: ") + e.what());
            }
        }
    }
    SetVisible(closeButton.Get(), closeButtonVisible);
    SetVisible(confirmButton.Get(), confirmButtonVisible);
    if (auto* caption = confirmButtonText.Get()) caption->SetLocaleItemKey(confirmButtonTextKey);
}

void Popup_GenericMessage::OnConfirmButtonClicked() {
    // A given action decides itself whether the popup closes.
    if (_onConfirm)
        _onConfirm();
    else
        OnCloseButtonClicked();
}

}  // namespace TARN::Popups
