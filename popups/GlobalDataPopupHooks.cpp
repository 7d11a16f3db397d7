/*
 * Connects the data layer's requests for messages to the popups that show them, so that layer
 * needs no knowledge of the popup classes. InstallGlobalDataHooks fills the callbacks of two
 * shared objects, and calling it again simply replaces them. Each callback looks up the popup
 * controller when it runs, so the hooks can be installed before a controller exists.
 */
#include "popups/GlobalDataPopupHooks.h"

#include <string>
#include <utility>

#include "app/popups/PopUpsController.h"
#include "data/environment/EnvironmentPopups.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "popups/GenericMessageData.h"
#include "popups/Popup_ApplicationUpdate.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"

namespace TARN::Popups {

namespace {

// Returns null after logging when there is no controller; callers then skip the popup, and the
// request is not kept for later.
UI::PopUpsController* Controller(const std::string& what) {
    UI::PopUpsController* controller = UI::PopUpsController::Get();
    if (!controller) Engine::Log::Error("No popup controller to show " + what);
    return controller;
}

}  // namespace

void InstallGlobalDataHooks() {
    GlobalDataHooks& hooks = GlobalDataHooks::Get();
    hooks.showWebError = [](const API::Transport::TARNWebResult<>& result, GlobalDataHooks::Action cancel,
                            GlobalDataHooks::Action retry) {
        if (UI::PopUpsController* controller = Controller("Popup_GenericWebError"))
            controller->Show<Popup_GenericWebError>()->Setup(result, std::move(cancel), std::move(retry));
    };
    // Passes a plain string, while the maintenance notice passes a GenericMessageData, so
    // Popup_GenericMessage receives two payload types.
    hooks.showMessage = [](const std::string& text) {
        if (UI::PopUpsController* controller = Controller("Popup_GenericMessage"))
            controller->Show<Popup_GenericMessage>(std::any(text));
    };

    Environment::EnvironmentPopups& environment = Environment::EnvironmentPopups::Get();
    environment.showMaintenanceNotice = [](const Environment::MaintenanceNotice& notice) {
        // The title key is not set and stays empty; the other fields are copied from the notice
        // one by one, so a new notice field needs a line here to reach the popup.
        GenericMessageData data;
        data.bodyTextKey = notice.bodyTextKey;
        data.bodyTextParams = notice.bodyTextParams;
        data.confirmButtonTextKey = notice.confirmButtonTextKey;
        data.onConfirmButtonClicked = notice.onConfirmButtonClicked;
        data.showConfirmButton = notice.showConfirmButton;
        data.showCloseButton = notice.showCloseButton;
        data.preventClosing = notice.preventClosing;
        if (UI::PopUpsController* controller = Controller("Popup_GenericMessage"))
            controller->Show<Popup_GenericMessage>(std::any(data));
    };
    environment.showApplicationUpdate = [] {
        if (UI::PopUpsController* controller = Controller("Popup_ApplicationUpdate"))
            controller->Show<Popup_ApplicationUpdate>();
    };
}

}  // namespace TARN::Popups
