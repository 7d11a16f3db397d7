#pragma once
// The one reaction of the app to a failed backend request: a message chosen
// by the kind of failure, a retry button for connection errors (the only
// failures a repeat can cure) and a close button otherwise.
//
// Callers show it through the popup stack and call Setup at once. A failure
// reported while one is already on top reuses it: the latest Setup sets the
// texts and buttons, and every caller keeps its own actions. Retry runs each
// caller's retry action, then hides the popup; any other way of hiding it
// runs each caller's cancel action instead. Never both.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/buttons/UIButton.h"
#include "app/popups/PopupBase.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "localization/components/TARNText.h"

namespace TARN::Popups {

class Popup_GenericWebError final : public UI::PopupBase {
public:
    using Action = std::function<void()>;  // may be empty

    // Designer-set keys of the content table, one per kind of failure. Their
    // texts take {0} (for protocol errors {0} the location, {1} the status,
    // {2} the detail).
    std::string connectionErrorKey = "Popups/WebError/Connection";
    std::string protocolErrorKey = "Popups/WebError/Protocol";
    std::string dataProcessingErrorKey = "Popups/WebError/DataProcessing";

    // What the content text shows: its key and format arguments. Kept as the
    // template has them for a result that is in progress or a success.
    std::string contentTextKey;
    std::vector<std::string> contentTextParams;
    bool retryButtonActive = false;
    bool closeButtonActive = true;

    // Keeps the actions and fills the popup from the failed result. The
    // request body is added to the detail in the "DEV" environment only,
    // with secrets masked. A kind outside the five known ones throws
    // std::out_of_range after the buttons are set.
    void Setup(const API::Transport::TARNWebResult<>& webResult, Action cancelCallback, Action retryCallback);

    void OnRetryButtonClicked();

    bool isRetryActive() const { return _isRetryActive; }
    UI::Components::TARNText* ContentText() const { return contentText.Get(); }
    UI::UIButton* RetryButton() const { return retryButton.Get(); }
    UI::UIButton* CloseButton() const { return closeButton.Get(); }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("connectionErrorKey", &Popup_GenericWebError::connectionErrorKey)
            .Field("protocolErrorKey", &Popup_GenericWebError::protocolErrorKey)
            .Field("dataProcessingErrorKey", &Popup_GenericWebError::dataProcessingErrorKey)
            .Field("contentText", &Popup_GenericWebError::contentText)
            .Field("retryButton", &Popup_GenericWebError::retryButton)
            .Field("closeButton", &Popup_GenericWebError::closeButton);
    }

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    Engine::Ref<UI::Components::TARNText> contentText;
    Engine::Ref<UI::UIButton> retryButton;
    Engine::Ref<UI::UIButton> closeButton;
    Engine::UI::ListenerId _retryListener = 0;
    std::vector<std::pair<Action, Action>> _callbacks;  // (cancel, retry) per caller
    bool _isRetryActive = false;
};

}  // namespace TARN::Popups
