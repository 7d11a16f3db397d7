#include "popups/GlobalDataPopupHooks.h"

#include <string>
#include <utility>

#include "app/popups/PopUpsController.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"

namespace TARN::Popups {

namespace {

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
    hooks.showMessage = [](const std::string& text) {
        if (UI::PopUpsController* controller = Controller("Popup_GenericMessage"))
            controller->Show<Popup_GenericMessage>(std::any(text));
    };
}

}  // namespace TARN::Popups
