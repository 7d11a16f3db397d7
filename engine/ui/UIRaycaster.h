#pragma once
// Which graphics lie under a screen point, top-most first: what the event
// system hands pointer events to.
//
// Drawing layers are asked from the top one down (Canvas::SortedLayers read
// backwards); inside a layer, later-drawn graphics come first. A graphic
// counts when Graphic::Raycast accepts the point: it is a raycast target,
// active, inside its rectangle, and no filter on it or above it objects
// (masks and rectangular clips, CanvasGroup blocksRaycasts, per-graphic
// filters such as a spotlight's cut-out).
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;         // the drawing layer it belongs to
    Camera* eventCamera = nullptr;    // null: overlay
    int sortingOrder = 0;             // the layer's
    int depth = 0;                    // draw position inside the layer; higher is on top
    glm::vec2 screenPosition{0.0f};
};

class UIRaycaster {
public:
    // Every hit, top-most first (`out` is cleared first).
    static void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out);
    // The top-most hit's graphic, or null.
    static Graphic* RaycastTop(glm::vec2 screenPoint);
};

}  // namespace Engine::UI
