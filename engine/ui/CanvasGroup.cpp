/*
 * Holds a group's alpha and flags and combines them with those of the enabled groups above an
 * object. A changed flag is announced to the enabled UI behaviours below, which can then ask for
 * the new state. No combined result is stored: Combined climbs the hierarchy on each call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/kernel/GameObject.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Alpha is applied when drawing: a fade tells nobody, every frame.
    _alpha = alpha;
}
void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    Changed();
}
void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocks == _blocksRaycasts) return;
    _blocksRaycasts = blocks;
    Changed();
}
void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == _ignoreParentGroups) return;
    _ignoreParentGroups = ignore;
    Changed();
}

CanvasGroup::State CanvasGroup::Combined(const GameObject* object) {
    State state;
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->GetParent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            // Alphas multiply, so a 0.5 group inside another 0.5 group gives 0.25.
            state.alpha *= g->_alpha;
            state.interactable = state.interactable && g->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->_blocksRaycasts;
            // The flag is only noted here, so every enabled group on this object still counts
            // before the climb ends.
            stop = stop || g->_ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

void CanvasGroup::Changed() {
    if (!GetGameObject() || GetGameObject()->IsTemplate()) return;
    // The controls below follow interactable and blocksRaycasts.
    for (UIBehaviour* b : GetGameObject()->GetComponentsInChildren<UIBehaviour>(false))
        if (b != this && b->IsActiveAndEnabled()) b->OnCanvasGroupChanged();
}

}  // namespace Engine::UI
