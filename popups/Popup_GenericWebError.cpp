/*
 * Shows a failed request and settles what its callers do next. Setup stores a cancel and retry
 * pair per caller and fills in the message and buttons. A click on retry sets _isRetryActive, runs
 * the retry actions and hides the popup; AfterHide reads that flag and runs the cancel actions
 * only when it is false.
 */
#include "popups/Popup_GenericWebError.h"

#include <stdexcept>
#include <utility>

#include "data/environment/ConfigApp.h"
#include "engine/kernel/GameObject.h"

namespace TARN::Popups {

namespace {

using API::Transport::TransferResult;

// The environment this build talks to; "" when the app settings are not loaded.
std::string AppEnvironment() {
    // Unloaded settings must not break the error popup; the result then differs from "DEV" and the
    // request body stays out of the detail.
    try {
        return QEL::AI::Training::Config::ConfigApp::Current()->apiEnvironment;
    } catch (const std::exception&) {
        return {};
    }
}

void SetVisible(Engine::Component* component, bool visible) {
    if (component) component->GetGameObject()->SetActive(visible);
}

}  // namespace

void Popup_GenericWebError::Awake() {
    PopupBase::Awake();
    if (UI::UIButton* retry = retryButton.Get())
        _retryListener = retry->onClick.AddListener([this](UI::UIButton*) { OnRetryButtonClicked(); });
}

void Popup_GenericWebError::OnDestroy() {
    // The listener captures a raw this, so it must not outlive the popup.
    if (UI::UIButton* retry = retryButton.Get()) retry->onClick.RemoveListener(_retryListener);
    PopupBase::OnDestroy();
}

void Popup_GenericWebError::Setup(const API::Transport::TARNWebResult<>& webResult, Action cancelCallback,
                                  Action retryCallback) {
    // Stored first, so the actions are kept even if the range check below throws.
    _callbacks.emplace_back(std::move(cancelCallback), std::move(retryCallback));

    const TransferResult kind = webResult.responseResult;
    const std::string location = "[" + webResult.requestMethod + "] " + webResult.url;
    std::string detail = webResult.responseText;
    // Developers see what was sent, but never a secret of the request.
    if (AppEnvironment() == "DEV") detail += "\n" + webResult.MaskedRequestPacket();

    retryButtonActive = kind == TransferResult::ConnectionError;
    closeButtonActive = !retryButtonActive;
    SetVisible(retryButton.Get(), retryButtonActive);
    SetVisible(closeButton.Get(), closeButtonActive);

    const auto value = static_cast<int>(kind);
    // A value outside the enum would match no case in the switch and pass unnoticed.
    // DataProcessingError serves as the upper bound, so a kind added after it needs this check
    // changed too.
    if (value < 0 || value > static_cast<int>(TransferResult::DataProcessingError))
        throw std::out_of_range("result: " + std::to_string(value));

    // The key and arguments are recorded even when no text component is set.
    auto show = [this](const std::string& key, std::vector<std::string> parameters) {
        contentTextKey = key;
        contentTextParams = std::move(parameters);
        if (UI::Components::TARNText* text = contentText.Get()) {
            text->SetLocaleItemKey(contentTextKey);
            text->SetParameters(contentTextParams);
        }
    };
    switch (kind) {
        case TransferResult::ConnectionError:
            show(connectionErrorKey, {detail});
            break;
        case TransferResult::ProtocolError:
            // A GET answered with 404 gives {0} "[GET] " plus the url, {1} "404" and {2} the
            // response text.
            show(protocolErrorKey, {location, std::to_string(webResult.responseCode), detail});
            break;
        case TransferResult::DataProcessingError:
            show(dataProcessingErrorKey, {detail});
            break;
        case TransferResult::InProgress:
        case TransferResult::Success:
            break;
    }
}

void Popup_GenericWebError::BeforeShow(const std::any&) {
    // A retry from an earlier showing would otherwise suppress the cancel actions of this one.
    _isRetryActive = false;
}

void Popup_GenericWebError::OnRetryButtonClicked() {
    // Must be set before Hide, since AfterHide decides by it.
    _isRetryActive = true;
    // The actions may start their requests again at once; they run before
    // the popup goes, so a failure that comes back later opens a fresh popup.
    const auto callbacks = _callbacks;
    // Walks a copy: a retry action that leads to Setup appends to _callbacks, which could
    // invalidate the iterators.
    for (const auto& [cancel, retry] : callbacks)
        if (retry) retry();
    Hide(true);
}

void Popup_GenericWebError::AfterHide() {
    PopupBase::AfterHide();
    if (_isRetryActive) return;
    // Moved out before the calls, so each action runs once and a pair added by a cancel action
    // lands in the emptied member, not in this loop.
    const auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (const auto& [cancel, retry] : callbacks)
        if (cancel) cancel();
}

}  // namespace TARN::Popups
