/*
 * Enters button components in the type registry under their template names. One call does the
 * whole set, and later calls return at once.
 */
#include "app/buttons/ButtonTypes.h"

#include "app/buttons/ToggleEffect_Base.h"
#include "app/buttons/TARNButton.h"
#include "app/buttons/UIButton.h"
#include "app/buttons/UIButton_OpenPopup.h"
#include "app/buttons/UIButtonInteractbleStateListener.h"
#include "app/buttons/UIScaleOnEnable.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::UI {

void RegisterButtonTypes() {
    // UIButton is the first type registered below, so finding it stands for the whole set. A type
    // added to this function must stay behind this check.
    if (Engine::TypeRegistry::Of<UIButton>()) return;
    namespace Core = Scripts::UI::Core;
    Engine::TypeRegistry::Register<UIButton>("UIButton");
    Engine::TypeRegistry::Register<TARNButton>("TARNButton");
    Engine::TypeRegistry::Register<UIButton_OpenPopup>("UIButton_OpenPopup");
    Engine::TypeRegistry::Register<Core::SwapColourOnUIButtonInteractable>(
        "SwapColourOnUIButtonInteractable");
    Engine::TypeRegistry::Register<Core::SwapSpriteOnUIButtonInteractable>(
        "SwapSpriteOnUIButtonInteractable");
    Engine::TypeRegistry::Register<Core::ToggleObjectsOnUIButtonInteractable>(
        "ToggleObjectsOnUIButtonInteractable");
}

}  // namespace TARN::UI
