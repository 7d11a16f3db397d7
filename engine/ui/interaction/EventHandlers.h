#pragma once
// The pointer and selection callbacks a component receives by implementing
// one of these interfaces. The event system sends each event to the nearest
// object at or above the raycast target that has an active, enabled
// component implementing the interface (ExecuteEvents.h); enter and exit go
// to every object along the hovered chain.
#include <string>

namespace Engine::UI {

class PointerEventData;
class BaseEventData;

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// Down and up on the same handler without a drag in between.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent at the press to the object that would be dragged, before any motion.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
// Sent once the pointer moved past the drag threshold while pressed.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Sent to the object under the pointer when a drag ends over it.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Selection: the one object that takes the keyboard (an input field).
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

// Keys the selected object is told about (the ones text editing needs).
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape, Tab };

// The selected object receives typed text and editing keys.
class ITextInputHandler : public virtual IEventSystemHandler {
public:
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
};

}  // namespace Engine::UI
