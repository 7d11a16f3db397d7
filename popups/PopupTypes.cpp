/*
 * Registers the component types that the popup templates name. The UI, localization, screen and
 * popup stack types come from their own modules' functions, and the popups here go through one
 * local helper. That helper skips a type the registry already knows, so a repeated call adds none
 * of these popups twice.
 */
#include "popups/PopupTypes.h"

#include "app/popups/PopupTypes.h"
#include "app/screens/ScreenTypes.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "localization/LocalizationTypes.h"
#include "popups/Popup_AccountAndRating.h"
#include "popups/Popup_ApplicationUpdate.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"
#include "popups/Popup_PurchaseResult.h"
#include "popups/Popup_RenameVidAdur.h"
#include "popups/news/NewsItem.h"
#include "popups/news/Popup_News.h"

namespace TARN::Popups {

void RegisterPopupTypes() {
    Engine::UI::RegisterUIComponentTypes();
    Engine::UI::RegisterUIControlTypes();
    Localization::RegisterLocalizationTypes();
    UI::RegisterScreenTypes();
    UI::RegisterPopupStackTypes();
    // T appears in no argument and cannot be deduced, hence the explicit add.operator()<T> calls
    // below.
    auto add = []<typename T>(const char* name) {
        if (!Engine::TypeRegistry::Of<T>()) Engine::TypeRegistry::Register<T>(name);
    };
    add.operator()<Popup_GenericMessage>("Popup_GenericMessage");
    add.operator()<Popup_GenericWebError>("Popup_GenericWebError");
    add.operator()<Popup_ApplicationUpdate>("Popup_ApplicationUpdate");
    add.operator()<Popup_GuestSignUp>("Popup_GuestSignUp");
    // Adds no members but is a C++ type of its own, so it needs its own entry.
    add.operator()<Popup_GuestSignUpTutorial>("Popup_GuestSignUpTutorial");
    add.operator()<Popup_RateGame>("Popup_RateGame");
    add.operator()<Popup_DeleteAccount>("Popup_DeleteAccount");
    add.operator()<Popup_RenameVidAdur>("Popup_RenameVidAdur");
    add.operator()<Popup_News>("Popup_News");
    // Not a popup: the row component that Popup_News copies for its items.
    add.operator()<NewsItem>("NewsItem");
    add.operator()<Popup_PurchaseResult>("Popup_PurchaseResult");
}

}  // namespace TARN::Popups
