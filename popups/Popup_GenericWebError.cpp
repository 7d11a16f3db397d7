#include "popups/Popup_GenericWebError.h"

#include <stdexcept>
#include <utility>

#include "app/popups/PopUpsController.h"
#include "data/environment/ConfigApp.h"

namespace TARN::Popups {

namespace {

using API::Transport::TransferResult;

// The environment this build talks to; "" when the app settings are not loaded.
std::string AppEnvironment() {
    try {
        return QEL::AI::Training::Config::ConfigApp::Current()->apiEnvironment;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void Popup_GenericWebError::Setup(const API::Transport::TARNWebResult<>& webResult, Action cancelCallback,
                                  Action retryCallback) {
    _cancelCallback = std::move(cancelCallback);
    _retryCallback = std::move(retryCallback);

    const TransferResult kind = webResult.responseResult;
    const std::string location = "[" + webResult.requestMethod + "] " + webResult.url;
    std::string detail = webResult.responseText;
    // Developers see what was sent, but never a secret of the request.
    if (AppEnvironment() == "DEV") detail += "\n" + webResult.MaskedRequestPacket();

    retryButtonActive = kind == TransferResult::ConnectionError;
    closeButtonActive = !retryButtonActive;

    const auto value = static_cast<int>(kind);
    if (value < 0 || value > static_cast<int>(TransferResult::DataProcessingError))
        throw std::out_of_range("result: " + std::to_string(value));

    switch (kind) {
        case TransferResult::ConnectionError:
            contentTextKey = connectionErrorKey;
            contentTextParams = {detail};
            break;
        case TransferResult::ProtocolError:
            contentTextKey = protocolErrorKey;
            contentTextParams = {location, std::to_string(webResult.responseCode), detail};
            break;
        case TransferResult::DataProcessingError:
            contentTextKey = dataProcessingErrorKey;
            contentTextParams = {detail};
            break;
        case TransferResult::InProgress:
        case TransferResult::Success:
            break;
    }
}

void Popup_GenericWebError::BeforeShow(const std::any&) { _isRetryActive = false; }

void Popup_GenericWebError::OnRetryButtonClicked() {
    _isRetryActive = true;
    // The action may start the request again at once; it runs before the
    // popup goes, so a failure that comes back later opens a fresh popup.
    if (Action retry = _retryCallback) retry();
    Hide(true);
}

void Popup_GenericWebError::OnCloseButtonClicked() {
    if (UI::PopUpsController* controller = UI::PopUpsController::Get()) controller->CloseTop(true);
}

void Popup_GenericWebError::AfterHide() {
    if (_isRetryActive) return;
    if (Action cancel = _cancelCallback) cancel();
}

}  // namespace TARN::Popups
