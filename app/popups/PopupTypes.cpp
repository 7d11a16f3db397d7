/*
 * Adds the popup stack's types to the type registry, skipping what is already there.
 */
#include "app/popups/PopupTypes.h"

#include "app/popups/BtnCloseTopPopup.h"
#include "app/popups/PopUpsController.h"
#include "app/popups/PopupDimmer.h"
#include "app/popups/PopupMaps.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::UI {

void RegisterPopupStackTypes() {
    // PopupDimmer stands for the whole set: once it is registered, later calls end here.
    if (Engine::TypeRegistry::Of<PopupDimmer>()) return;
    Engine::TypeRegistry::Register<PopupDimmer>("PopupDimmer");
    Engine::TypeRegistry::Register<BtnCloseTopPopup>("BtnCloseTopPopup");
    // This type and the two below are also registered by macros in their own source files, so each
    // is checked separately.
    if (!Engine::TypeRegistry::Of<PopUpsController>())
        Engine::TypeRegistry::Register<PopUpsController>("PopUpsController");
    if (!Engine::TypeRegistry::Of<PopupResourcesMap>())
        Engine::TypeRegistry::Register<PopupResourcesMap>("PopupResourcesMap");
    if (!Engine::TypeRegistry::Of<PopupBackgroundColorMap>())
        Engine::TypeRegistry::Register<PopupBackgroundColorMap>("PopupBackgroundColorMap");
}

}  // namespace TARN::UI
