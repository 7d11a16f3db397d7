// The canvas-group switch of ExtensionMethods.
#include "core/extensions/ExtensionMethods.h"
#include "engine/ui/CanvasGroup.h"

namespace TARN::Util {

// Switches alpha, interaction and raycast blocking together, so a group dimmed to minAlpha also
// stops taking input; a null group is ignored.
void ExtensionMethods::SetActive(Engine::UI::CanvasGroup* group, bool active, float minAlpha) {
    if (!group) return;
    group->SetAlpha(active ? 1.0f : minAlpha);
    group->SetInteractable(active);
    group->SetBlocksRaycasts(active);
}

}  // namespace TARN::Util
