/*
 * Turns a screen point into an ordered hit list. Each drawing layer's graphics are first gathered
 * in draw order, then tested from the last to the first, so the front of the list is the top-most
 * hit.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {
namespace {

// Graphics of one layer in draw order (nested layers left out).
void Collect(Transform* t, Canvas* layerRoot, std::vector<Graphic*>& out) {
    GameObject* go = t->GetGameObject();
    if (!go->ActiveSelf()) return;
    // An enabled canvas with its own sorting is a separate layer; descending into it would list
    // its graphics twice.
    if (auto* canvas = go->GetComponent<Canvas>();
        canvas && canvas != layerRoot && canvas->IsEnabled() && canvas->overrideSorting)
        return;
    // A disabled graphic is left out, but its children are still visited.
    if (auto* g = go->GetComponent<Graphic>(); g && g->IsEnabled()) out.push_back(g);
    for (Transform* child : t->GetChildren()) Collect(child, layerRoot, out);
}

}  // namespace

void UIRaycaster::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    const std::vector<Canvas*> layers = Canvas::SortedLayers();
    std::vector<Graphic*> graphics;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Canvas* layer = *it;
        graphics.clear();
        Collect(layer->GetTransform(), layer, graphics);
        Camera* camera = layer->GetEventCamera();
        // The index counts graphics that miss as well: with three collected, they are tested as 2,
        // 1, 0.
        for (int i = static_cast<int>(graphics.size()) - 1; i >= 0; --i) {
            Graphic* g = graphics[static_cast<std::size_t>(i)];
            if (!g->Raycast(screenPoint, camera)) continue;
            out.push_back({g, g->GetGameObject(), layer, camera, layer->sortingOrder, i, screenPoint});
        }
    }
}

Graphic* UIRaycaster::RaycastTop(glm::vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front().graphic;
}

}  // namespace Engine::UI
