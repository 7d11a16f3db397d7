#pragma once
// Sending one event to the components of an object, and finding the object
// that handles it: the target itself or the nearest ancestor with an active,
// enabled component implementing the handler interface. A press on a button's
// label therefore reaches the button.
//
// The component list is copied before the first call and every component is
// checked again before its own call, so a handler may destroy its object or
// its siblings mid-event.
#include <exception>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"

namespace Engine::UI::ExecuteEvents {

template <typename Handler>
bool CanHandle(const GameObject* go) {
    if (!IsAlive(go) || !go->ActiveInHierarchy()) return false;
    for (Component* c : go->GetComponents<Component>())
        if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c)) return true;
    return false;
}

// Calls `call(handler)` on every active, enabled component of `go` that
// implements Handler. True when at least one was called.
template <typename Handler, typename Call>
bool Execute(GameObject* go, Call&& call) {
    if (!IsAlive(go) || !go->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (Component* c : go->GetComponents<Component>())
        if (dynamic_cast<Handler*>(c)) targets.emplace_back(c);
    bool handled = false;
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        handled = true;
        try {
            call(*dynamic_cast<Handler*>(c));
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    return handled;
}

// The object at or above `go` that handles Handler, or null.
template <typename Handler>
GameObject* GetEventHandler(GameObject* go) {
    if (!IsAlive(go)) return nullptr;
    for (Transform* t = go->GetTransform(); t; t = t->GetParent()) {
        GameObject* candidate = t->GetGameObject();
        if (CanHandle<Handler>(candidate)) return candidate;
    }
    return nullptr;
}

// Sends the event to the nearest handler at or above `go`; answers the
// object that took it (null: none).
template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* go, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(go);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace Engine::UI::ExecuteEvents
