#pragma once
// What a pointer handler is told: where the pointer is, where it was
// pressed, what it moved by, and the objects it is over, pressing and
// dragging. The objects are weak handles, so a handler that destroys its own
// object (a popup closing from its button) leaves them null, never dangling.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/GameObject.h"

namespace Engine::UI {

class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem;  // the one that sent it; may be null in tests
    // A handler that consumed the event; the sender may stop there.
    bool used = false;
    void Use() { used = true; }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// The top-most hit of a raycast.
struct RaycastHit2D {
    Ref<GameObject> gameObject;  // null: nothing hit
    glm::vec2 screenPosition{0.0f};
    int sortingOrder = 0;  // of the hit's canvas
    int depth = 0;         // draw order of the hit graphic within its canvas
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    // Mouse pointers are -1 (left), -2 (right), -3 (middle); touches use
    // their finger id (0 and up).
    std::int64_t pointerId = -1;
    PointerButton button = PointerButton::Left;

    // Screen pixels, origin at the bottom-left of the window, y up.
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};          // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};  // where the current press began
    glm::vec2 scrollDelta{0.0f};    // wheel clicks; y > 0 scrolls up (away from the user)

    RaycastHit2D pointerCurrentRaycast;  // under the pointer now
    RaycastHit2D pointerPressRaycast;    // under the pointer at the press

    Ref<GameObject> pointerEnter;     // hovered object (the raycast target)
    Ref<GameObject> pointerPress;     // got the down (or would get the click)
    Ref<GameObject> rawPointerPress;  // the raycast target at the press, handler or not
    Ref<GameObject> lastPress;        // previous pointerPress
    Ref<GameObject> pointerDrag;      // receives drag events of this press
    Ref<GameObject> pointerClick;     // got the click

    bool eligibleForClick = false;  // down seen and no drag started yet
    bool dragging = false;
    bool useDragThreshold = true;  // a drag handler may set false at initialise
    int clickCount = 0;            // 2 for a double click within 0.3 s
    double clickTime = 0.0;        // unscaled time of the last click

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace Engine::UI
