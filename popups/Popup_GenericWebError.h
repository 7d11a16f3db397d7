#pragma once
// The one reaction of the app to a failed backend request: a message chosen
// by the kind of failure, a retry button for connection errors (the only
// failures a repeat can cure) and a close button otherwise.
//
// Callers show it through the popup stack and call Setup at once; a failure
// reported while one is already on top reuses it, and the latest Setup wins.
// Retry runs the retry action and hides the popup; any other way of hiding
// it runs the cancel action instead. Never both.
#include <functional>
#include <string>
#include <vector>

#include "app/popups/PopupBase.h"
#include "data/backend/api/transport/TARNWebResult.h"

namespace TARN::Popups {

class Popup_GenericWebError final : public UI::PopupBase {
public:
    using Action = std::function<void()>;  // may be empty

    // Designer-set message keys, one per kind of failure. Their texts take
    // {0} (and for protocol errors {1} the status, {2} the detail).
    std::string connectionErrorKey = "Popups/WebError/Connection";
    std::string protocolErrorKey = "Popups/WebError/Protocol";
    std::string dataProcessingErrorKey = "Popups/WebError/DataProcessing";

    // What the content text shows: its key and format arguments. Kept as the
    // template has them for a result that is in progress or a success.
    std::string contentTextKey;
    std::vector<std::string> contentTextParams;
    bool retryButtonActive = false;
    bool closeButtonActive = true;

    // Keeps both actions and fills the popup from the failed result. The
    // request body is added to the detail in the "DEV" environment only,
    // with secrets masked. A kind outside the five known ones throws
    // std::out_of_range after the buttons are set.
    void Setup(const API::Transport::TARNWebResult<>& webResult, Action cancelCallback, Action retryCallback);

    void OnRetryButtonClicked();
    // The close button closes the top popup, as every close button does.
    void OnCloseButtonClicked();

    bool isRetryActive() const { return _isRetryActive; }

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("connectionErrorKey", &Popup_GenericWebError::connectionErrorKey)
            .Field("protocolErrorKey", &Popup_GenericWebError::protocolErrorKey)
            .Field("dataProcessingErrorKey", &Popup_GenericWebError::dataProcessingErrorKey);
    }

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    Action _cancelCallback;
    Action _retryCallback;
    bool _isRetryActive = false;
};

}  // namespace TARN::Popups
