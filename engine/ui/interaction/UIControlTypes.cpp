/*
 * Fills the type registry with the UI controls, layout components and widgets, passing each one
 * through a helper that skips names already present.
 */
#include "engine/ui/interaction/UIControlTypes.h"

#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/interaction/Slider.h"
#include "engine/ui/interaction/Toggle.h"
#include "engine/ui/interaction/ToggleGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"

namespace Engine::UI {
namespace {
// The check is by name alone, so the first type registered under a name stays and a repeated call
// changes nothing. T can't be deduced from the argument and has to be spelled out at each call.
template <typename T>
void Once(const char* name) {
    if (!TypeRegistry::Find(name)) TypeRegistry::Register<T>(name);
}
}  // namespace

// Templates refer to these strings, so changing one breaks the templates that use it.
void RegisterUIControlTypes() {
    Once<EventSystem>("EventSystem");
    Once<Selectable>("Selectable");
    Once<Button>("Button");
    Once<Toggle>("Toggle");
    Once<ToggleGroup>("ToggleGroup");
    Once<Slider>("Slider");
    Once<LayoutElement>("LayoutElement");
    Once<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Once<VerticalLayoutGroup>("VerticalLayoutGroup");
    Once<GridLayoutGroup>("GridLayoutGroup");
    Once<ContentSizeFitter>("ContentSizeFitter");
    Once<ScrollRect>("ScrollRect");
    Once<Dropdown>("Dropdown");
    Once<InputField>("InputField");
}

}  // namespace Engine::UI
