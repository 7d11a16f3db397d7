/*
 * Routes SDL window events to pointer, selection and text callbacks on UI objects. ProcessSdlEvent
 * converts coordinates and chooses a pointer id; the pointer methods then refresh that pointer's
 * position and raycast, update hover where it applies, and run the press, drag or release step. A
 * pointer's data is kept between events, so a release is judged against what the press stored.
 * Handlers run synchronously and may destroy objects, so weak handles are read again after calls.
 * Text and editing keys bypass the pointers and go to the selected object.
 */
#include "engine/ui/interaction/EventSystem.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/interaction/ExecuteEvents.h"

namespace Engine::UI {
namespace {

// Enabled event systems, the last enabled in use.
std::vector<EventSystem*>& Systems() {
    // Built on first use, so it is ready however early a component enables itself.
    static std::vector<EventSystem*> systems;
    return systems;
}

// Measured from press to press, not from release to press; see ProcessPress.
constexpr double kDoubleClickSeconds = 0.3;

// Mouse ids stay below zero (Left gives -1, Middle gives -3), which leaves zero and up to touches.
// PointerFor tells the two apart by the sign alone.
std::int64_t MousePointerId(PointerButton button) {
    return -1 - static_cast<std::int64_t>(button);
}

// SDL windows count y from the top; the UI counts from the bottom.
float WindowHeight() {
    Window* w = Window::Current();
    return w ? static_cast<float>(w->GetHeight()) : 0.0f;
}
float WindowWidth() {
    Window* w = Window::Current();
    return w ? static_cast<float>(w->GetWidth()) : 0.0f;
}
// Mouse positions come in window points; a high-density display draws
// more pixels than that, and the UI counts pixels.
glm::vec2 FromWindow(int x, int y) {
    // The scale stays 1 when there is no window or its size in points is zero, which also keeps
    // the divisions below from dividing by zero.
    float scaleX = 1.0f, scaleY = 1.0f;
    if (Window* w = Window::Current(); w && w->GetSdlWindow()) {
        int pointsW = 0, pointsH = 0;
        SDL_GetWindowSize(w->GetSdlWindow(), &pointsW, &pointsH);
        if (pointsW > 0 && pointsH > 0) {
            scaleX = static_cast<float>(w->GetWidth()) / static_cast<float>(pointsW);
            scaleY = static_cast<float>(w->GetHeight()) / static_cast<float>(pointsH);
        }
    }
    // The extra 1 makes the last row land on 0 at scale 1: in a window 600 high, y 599 becomes 0
    // and y 0 becomes 599. With 800x600 points drawn as 1600x1200 pixels, the point (100, 0)
    // becomes (200, 1199).
    return {static_cast<float>(x) * scaleX, WindowHeight() - 1.0f - static_cast<float>(y) * scaleY};
}

std::optional<PointerButton> ButtonOf(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return std::nullopt;
    }
}

// Keys without an entry give nullopt and are dropped by the caller; printable characters arrive
// separately as SDL_TEXTINPUT.
std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_HOME:
            return EditKey::Home;
        case SDLK_END:
            return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EditKey::Return;
        case SDLK_ESCAPE:
            return EditKey::Escape;
        case SDLK_TAB:
            return EditKey::Tab;
        default:
            return std::nullopt;
    }
}

// A destroyed entry reads as null, so it does not match a live object.
bool ContainsObject(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
}

// Nearest common ancestor (or self) of two objects, null when none.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Climbs from a and stops at the first ancestor that also holds b. Objects in separate trees
    // share none, and then the hover code walks both chains up to their tops.
    for (Transform* t = a->GetTransform(); t; t = t->GetParent())
        if (b->GetTransform()->IsChildOf(t)) return t->GetGameObject();
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    return systems.empty() ? nullptr : systems.back();
}

EventSystem* EventSystem::EnsureExists() {
    // An enabled system is reused; a disabled one is not in the list, so it does not count here.
    if (EventSystem* system = current()) return system;
    GameObject* host = GameObject::Create("EventSystem");
    auto* system = host->AddComponent<EventSystem>();
    DontDestroyOnLoad(host);
    return system;
}

void EventSystem::AttachTo(RenderSystem& render) {
    // The old handler is captured by value, because SetEventHandler replaces it. Call this once
    // per render system: a second call would wrap this handler as well and deliver each event
    // twice.
    std::function<void(const SDL_Event&)> previous = render.GetEventHandler();
    render.SetEventHandler([previous](const SDL_Event& event) {
        if (previous) previous(event);
        HandleSdlEvent(event);
    });
}

void EventSystem::HandleSdlEvent(const SDL_Event& event) {
    // The system is looked up for each event, so the handler installed by AttachTo keeps working
    // when systems are enabled or disabled later. With none enabled the event is dropped.
    if (EventSystem* system = current()) system->ProcessSdlEvent(event);
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    // Removing first keeps the list free of duplicates and moves a re-enabled system to the back,
    // where current() looks. If A and then B are enabled, B is in use, and disabling B hands
    // control back to A.
    std::erase(systems, this);
    systems.push_back(this);
}

void EventSystem::OnDisable() {
    // Must come before the removal, so that handlers told about the release still find this system
    // in the list.
    ReleaseAll();
    std::erase(Systems(), this);
}

void EventSystem::OnDestroy() {
    // Does nothing if OnDisable already removed the entry.
    std::erase(Systems(), this);
}

void EventSystem::ReleaseAll() {
    // Hovered objects are told the pointer left; presses and drags end
    // without a click, as when the pointer is lost.
    for (auto& [id, p] : _pointers) {
        PointerEventData& d = p->data;
        if (GameObject* press = d.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // Only a drag that really began gets an end; a press still under the threshold never sent
        // a begin.
        if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
        // Cleared before the exit calls below, so exit handlers see a pointer that no longer
        // presses or drags anything.
        d.pointerPress = nullptr;
        d.pointerDrag = nullptr;
        d.dragging = false;
        d.eligibleForClick = false;
        HandleEnterAndExit(*p, nullptr);
    }
    _pointers.clear();
    SetSelectedGameObject(nullptr);
}

// Looks up without creating an entry, unlike PointerFor. The result stays valid until the entry is
// erased, which happens when a finger lifts or the system is disabled, so don't keep it across
// events.
const PointerEventData* EventSystem::GetPointer(std::int64_t pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second->data;
}

EventSystem::Pointer& EventSystem::PointerFor(std::int64_t pointerId) {
    // The map inserts an empty slot for a new id, which is filled just below. Since each Pointer
    // sits behind a unique_ptr, references to it survive later insertions.
    auto& slot = _pointers[pointerId];
    if (!slot) {
        slot = std::make_unique<Pointer>();
        slot->data.eventSystem = this;
        slot->data.pointerId = pointerId;
        slot->touch = pointerId >= 0;
    }
    return *slot;
}

RaycastHit2D EventSystem::Raycast(glm::vec2 screenPosition) const {
    std::vector<RaycastResult> hits;
    UIRaycaster::RaycastAll(screenPosition, hits);
    RaycastHit2D top;
    top.screenPosition = screenPosition;
    // The first hit is taken as the top-most, so this relies on the order in which RaycastAll
    // fills the list. With no hit the object stays null, but the screen position is still set.
    if (!hits.empty()) {
        top.gameObject = hits.front().gameObject;
        top.sortingOrder = hits.front().sortingOrder;
        top.depth = hits.front().depth;
    }
    return top;
}

bool EventSystem::IsPointerOverGameObject() const {
    // The handle reads as null once its object is destroyed, so a pointer whose target has gone no
    // longer counts.
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](const auto& entry) { return static_cast<bool>(entry.second->data.pointerEnter); });
}

void EventSystem::UpdatePosition(Pointer& p, glm::vec2 position) {
    PointerEventData& d = p.data;
    // Must be computed before the position is overwritten. A new pointer starts at (0, 0), so its
    // first delta is its whole position.
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Raycast(position);
    d.pointerCurrentRaycast.screenPosition = position;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Guards against a select or deselect handler changing the selection again from inside this
    // call; the nested request is logged and dropped. Execute catches std::exception from
    // handlers, so such a throw does not leave the flag set.
    if (_selecting) {
        Log::Error("EventSystem: SetSelectedGameObject called while a selection is being changed");
        return;
    }
    if (_selected.Get() == go) return;
    _selecting = true;
    BaseEventData data(this);
    if (GameObject* old = _selected.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&data](IDeselectHandler& h) { h.OnDeselect(data); });
    // Assigned between the two calls: during OnDeselect the system still reports the old object,
    // during OnSelect the new one.
    _selected = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&data](ISelectHandler& h) { h.OnSelect(data); });
    _selecting = false;
}

// Exit goes to the objects of the old chain that are not above the new
// target, enter to those of the new chain that were not hovered yet.
void EventSystem::HandleEnterAndExit(Pointer& p, GameObject* newTarget) {
    PointerEventData& d = p.data;
    GameObject* old = d.pointerEnter.Get();
    if (!newTarget || !old) {
        // Nothing hovered any more, or the hovered target was destroyed:
        // everything still alive in the old chain is left.
        for (const Ref<GameObject>& ref : std::vector(p.hovered))
            if (GameObject* go = ref.Get())
                ExecuteEvents::Execute<IPointerExitHandler>(
                    go, [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
        // Cleared only after the exit calls, which walk a copy of the list so that a handler may
        // change it.
        p.hovered.clear();
        d.pointerEnter = nullptr;
        if (!newTarget) return;
        old = nullptr;
    }
    if (old == newTarget) return;
    // The shared ancestor and everything above it stay hovered and get no event. Moving from a
    // label in a button to an icon beside that button, all in one panel, sends exit to label and
    // button and enter to the icon, while the panel hears nothing.
    GameObject* root = CommonRoot(old, newTarget);
    if (old) {
        for (Transform* t = old->GetTransform(); t && t->GetGameObject() != root; t = t->GetParent()) {
            GameObject* go = t->GetGameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go,
                                                        [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
            // Also drops entries whose objects were destroyed meanwhile, so the list doesn't
            // gather dead handles.
            std::erase_if(p.hovered, [go](const Ref<GameObject>& r) { return r.Get() == go || !r; });
        }
    }
    // Set between the two passes, so exit handlers still read the old target and enter handlers
    // read the new one.
    d.pointerEnter = newTarget;
    // The chain is collected before any call, so a handler that changes parents cannot alter the
    // walk.
    std::vector<GameObject*> chain;
    for (Transform* t = newTarget->GetTransform(); t && t->GetGameObject() != root; t = t->GetParent())
        chain.push_back(t->GetGameObject());
    for (GameObject* go : chain) {
        if (ContainsObject(p.hovered, go)) continue;
        p.hovered.emplace_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go,
                                                     [&d](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

void EventSystem::ProcessPress(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* target = d.pointerCurrentRaycast.gameObject.Get();
    d.eligibleForClick = true;
    // Wipes the jump made by placing the pointer: a finger first seen at (300, 400) would
    // otherwise report that whole distance as movement.
    d.delta = glm::vec2(0.0f);
    d.dragging = false;
    // Reset for each press, because a handler of the initialise event below may turn it off for
    // this press only.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // A press elsewhere than on the selected object clears the selection; an
    // interactable control selects itself in its down handler.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != _selected.Get())
        SetSelectedGameObject(nullptr);
    target = d.pointerCurrentRaycast.gameObject.Get();  // selection handlers may destroy it

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that only handles clicks still counts as pressed, so it takes part in counting
    // double clicks.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);

    const double now = Time::unscaledTime();
    // Needs the same object within the limit of the previous press. Presses at 1.0, 1.2 and 1.4 s
    // count 1, 2 and 3, since the time moves on with each press; the next at 2.0 s starts again at
    // 1.
    if (pressed && d.lastPress.Get() == pressed && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = target;
    // Remembered for the release, which clicks only if the pointer is then over the same click
    // handler.
    d.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&d](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessRelease(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* target = d.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* press = d.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Read again because the up handler may have destroyed the target.
    target = d.pointerCurrentRaycast.gameObject.Get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    GameObject* click = d.pointerClick.Get();
    // Click and drop exclude each other. The drop is sent while the drag is still marked as
    // running, so the drop handler can read which object is being dragged.
    if (click && click == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(click,
                                                     [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.pointerDrag && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, [&d](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    // Saved before the press is cleared, for the double click test. If a drag took the press away
    // this becomes null, and the next press counts as 1.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerClick = nullptr;
    // Ends the drag after the drop, so the receiver acts before the dragged object cleans up.
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    // A lifted finger hovers nothing; the mouse hovers what is under it now
    // (its other buttons share the left one's hover).
    if (p.touch)
        HandleEnterAndExit(p, nullptr);
    else if (d.pointerId == MousePointerId(PointerButton::Left))
        HandleEnterAndExit(p, d.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        const glm::vec2 moved = d.position - d.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths to avoid a square root. With a threshold of 10, a move of (6,
        // 7) gives 85 against 100 and waits, while (6, 8) gives 100 and begins the drag. The
        // distance counts from the press, so slow moves add up.
        if (d.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // The begin handler may destroy the object or clear the drag, so the handle is read again
        // before going on.
        drag = d.pointerDrag.Get();
        if (!drag) return;
    }
    // Once a drag runs, the press it grew out of is over: no click follows.
    if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
        // A button inside a scrolling list gets its up here and loses the click once the list is
        // dragged. When one object takes both press and drag this is skipped, and its up comes
        // with the release.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if ((drag = d.pointerDrag.Get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&d](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerMove(std::int64_t pointerId, glm::vec2 position) {
    Pointer& p = PointerFor(pointerId);
    UpdatePosition(p, position);
    // Hover follows the mouse even with no button held; touches hover only
    // while they are down.
    if (!p.touch || p.data.pointerPress || p.data.pointerDrag || p.data.eligibleForClick)
        HandleEnterAndExit(p, p.data.pointerCurrentRaycast.gameObject.Get());
    ProcessDrag(p);
    // The mouse buttons share one position: a held right button drags too.
    if (pointerId == MousePointerId(PointerButton::Left)) {
        for (PointerButton b : {PointerButton::Right, PointerButton::Middle}) {
            auto it = _pointers.find(MousePointerId(b));
            // A button with no drag candidate is skipped, so it costs no extra raycast.
            if (it == _pointers.end() || !it->second->data.pointerDrag) continue;
            UpdatePosition(*it->second, position);
            ProcessDrag(*it->second);
        }
    }
}

void EventSystem::PointerDown(std::int64_t pointerId, PointerButton button, glm::vec2 position) {
    Pointer& p = PointerFor(pointerId);
    p.data.button = button;
    UpdatePosition(p, position);
    // Only touches and the left mouse pointer carry hover; the other buttons would otherwise send
    // a second enter for the same mouse.
    if (p.touch || pointerId == MousePointerId(PointerButton::Left))
        HandleEnterAndExit(p, p.data.pointerCurrentRaycast.gameObject.Get());
    ProcessPress(p);
}

void EventSystem::PointerUp(std::int64_t pointerId, PointerButton button, glm::vec2 position) {
    Pointer& p = PointerFor(pointerId);
    p.data.button = button;
    UpdatePosition(p, position);
    // Catches movement that had no motion event of its own. Pressed at (100, 100) and released at
    // (130, 100), the drag begins, moves and ends within this call.
    if (p.data.IsPointerMoving()) ProcessDrag(p);
    ProcessRelease(p);
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
    Pointer& p = PointerFor(MousePointerId(PointerButton::Left));
    // An unmoved pointer reuses its last raycast.
    if (p.data.position != position) UpdatePosition(p, position);
    PointerEventData& d = p.data;
    d.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get(),
                                                    [&d](IScrollHandler& h) { h.OnScroll(d); });
    // The data outlives this event, so the wheel amount is cleared to keep later handlers from
    // reading it again.
    d.scrollDelta = glm::vec2(0.0f);
}

void EventSystem::TextInput(const std::string& utf8) {
    // Goes to the selected object alone; unlike pointer events, text does not climb to an
    // ancestor.
    if (GameObject* go = _selected.Get())
        ExecuteEvents::Execute<ITextInputHandler>(go, [&utf8](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::EditKeyDown(EditKey key) {
    if (GameObject* go = _selected.Get())
        ExecuteEvents::Execute<ITextInputHandler>(go, [key](ITextInputHandler& h) { h.OnEditKey(key); });
}

void EventSystem::ProcessSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            PointerMove(MousePointerId(PointerButton::Left), FromWindow(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const auto button = ButtonOf(event.button.button);
            // Extra mouse buttons have no mapping and are ignored.
            if (!button) return;
            const glm::vec2 at = FromWindow(event.button.x, event.button.y);
            // Keep the left pointer's position (hover) in step with any button.
            if (*button != PointerButton::Left)
                UpdatePosition(PointerFor(MousePointerId(PointerButton::Left)), at);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(MousePointerId(*button), *button, at);
            else
                PointerUp(MousePointerId(*button), *button, at);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL reports reversed values when the system scrolls in the flipped direction; a y of
            // 1 becomes -1, which restores the usual meaning.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            auto it = _pointers.find(MousePointerId(PointerButton::Left));
            // Prefers the position already tracked; the polled one serves only before the first
            // motion or button event.
            const glm::vec2 at = it != _pointers.end() ? it->second->data.position : FromWindow(x, y);
            Scroll(at,
                   glm::vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * flip);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are normalised to the window.
            const glm::vec2 at{event.tfinger.x * WindowWidth(), (1.0f - event.tfinger.y) * WindowHeight()};
            // Clearing the top bit keeps the id at zero or above, so a finger cannot be taken for
            // a mouse button.
            const auto id = static_cast<std::int64_t>(event.tfinger.fingerId & 0x7fffffffffffffffLL);
            if (event.type == SDL_FINGERDOWN)
                PointerDown(id, PointerButton::Left, at);
            else if (event.type == SDL_FINGERUP) {
                PointerUp(id, PointerButton::Left, at);
                // Erased only after PointerUp has returned, since that call holds a reference to
                // the entry. A reused finger id then starts with fresh state.
                _pointers.erase(id);
            } else
                PointerMove(id, at);
            return;
        }
        case SDL_TEXTINPUT:
            TextInput(event.text.text);
            return;
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held, and repeats are not filtered, so
            // holding Backspace keeps deleting if the selected object acts on each call.
            if (auto key = EditKeyOf(event.key.keysym.sym)) EditKeyDown(*key);
            return;
        default:
            return;
    }
}

}  // namespace Engine::UI
