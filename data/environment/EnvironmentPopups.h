#pragma once
// The two popups the environment check opens besides the shared error popup
// (which it reaches through GlobalDataHooks::showWebError): the blocking
// maintenance notice and the application-update popup. They live above the
// data layer, so the popup service fills these slots at start-up; an empty
// slot logs what the user would have seen.
#include <functional>
#include <string>
#include <vector>

namespace TARN::Environment {

// What Popup_GenericMessage shows for maintenance (its GenericMessageData).
struct MaintenanceNotice {
    std::string bodyTextKey;                 // text key of the body
    std::vector<std::string> bodyTextParams;  // the configured environment name
    std::string confirmButtonTextKey;        // label of the confirm button
    bool showConfirmButton = true;
    bool showCloseButton = false;
    bool preventClosing = true;              // the notice cannot be dismissed
    std::function<void()> onConfirmButtonClicked;  // starts a new check
};

struct EnvironmentPopups {
    // Popup_GenericMessage with the notice as payload.
    std::function<void(const MaintenanceNotice& notice)> showMaintenanceNotice;
    // Popup_ApplicationUpdate, no payload and no close action.
    std::function<void()> showApplicationUpdate;

    // The one table of the process. Main thread only.
    static EnvironmentPopups& Get();
    // Empties both slots (tests).
    static void Clear();
};

}  // namespace TARN::Environment
