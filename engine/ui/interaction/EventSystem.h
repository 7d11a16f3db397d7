#pragma once
// Turns the window's mouse, touch and keyboard events into the UI's pointer
// and selection events. Each event is handled as it arrives (the render
// system polls the window at the start of the frame, before any update):
// the top-most raycast target under the pointer gets pointer enter/exit,
// down, up and click; the nearest drag handler above the press gets begin
// drag, drag and end drag once the pointer moved past the drag threshold;
// the wheel scrolls the nearest scroll handler; typed text and editing keys
// go to the selected object.
//
// One EventSystem component serves the process (the last one enabled is
// `current`). Every object it remembers (hovered, pressed, dragged,
// selected) is a weak handle, so a handler that destroys its own object
// leaves nothing dangling.
//
// Tests and tools feed it real SDL events: push them with SDL_PushEvent and
// let the frame loop poll the window, or hand them to HandleSdlEvent.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/interaction/PointerEventData.h"

union SDL_Event;

namespace Engine {
class RenderSystem;
}

namespace Engine::UI {

class EventSystem final : public Behaviour {
public:
    // The event system in use, or null.
    static EventSystem* current();
    // The current one, or a new persistent "EventSystem" object kept across
    // scene loads.
    static EventSystem* EnsureExists();

    // Chains the render system's window-event handler: whatever handled the
    // events before (the keyboard input) still gets every event first.
    static void AttachTo(RenderSystem& render);
    // Hands one window event to the current event system (if any).
    static void HandleSdlEvent(const SDL_Event& event);

    // Pixels the pointer must move while pressed before a drag begins.
    int pixelDragThreshold = 10;

    // --- selection (the object that takes the keyboard) ---
    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object (IDeselectHandler) and selects the new one
    // (ISelectHandler); null clears the selection.
    void SetSelectedGameObject(GameObject* go);

    // The top-most raycast target at a screen point (pixels from the
    // bottom-left), over every canvas.
    RaycastHit2D Raycast(glm::vec2 screenPosition) const;
    // True while a pointer is over a raycast target.
    bool IsPointerOverGameObject() const;

    // --- the pointer state machine, also used by HandleSdlEvent ---
    // Screen positions are pixels from the bottom-left of the window.
    void PointerMove(std::int64_t pointerId, glm::vec2 position);
    void PointerDown(std::int64_t pointerId, PointerButton button, glm::vec2 position);
    void PointerUp(std::int64_t pointerId, PointerButton button, glm::vec2 position);
    void Scroll(glm::vec2 position, glm::vec2 delta);
    void TextInput(const std::string& utf8);
    void EditKeyDown(EditKey key);

    // The state of a pointer (null when it never appeared).
    const PointerEventData* GetPointer(std::int64_t pointerId) const;

    static void DescribeFields(auto& t) { t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // the entered chain, target first
        bool touch = false;
    };
    Pointer& PointerFor(std::int64_t pointerId);
    void UpdatePosition(Pointer& p, glm::vec2 position);
    void HandleEnterAndExit(Pointer& p, GameObject* newTarget);
    void ProcessPress(Pointer& p);
    void ProcessRelease(Pointer& p);
    void ProcessDrag(Pointer& p);
    void ProcessSdlEvent(const SDL_Event& event);
    void ReleaseAll();

    std::map<std::int64_t, std::unique_ptr<Pointer>> _pointers;
    Ref<GameObject> _selected;
    bool _selecting = false;  // inside SetSelectedGameObject
};

}  // namespace Engine::UI
