#include "app/buttons/UIButton_OpenPopup.h"

#include "app/popups/PopUpsController.h"
#include "engine/base/Log.h"

namespace TARN::UI {

void UIButton_OpenPopup::OnClick() {
    PopUpsController* popups = PopUpsController::Get();
    if (!popups) {
        Engine::Log::Error("No popup stack to open " + popup.popupName + " on");
        return;
    }
    // An unknown name is logged by the stack and opens nothing.
    popups->ShowWithName(popup.popupName);
}

}  // namespace TARN::UI
