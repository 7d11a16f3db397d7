#pragma once
// One registration on the bus, and the owner it belongs to.
//
// The owner is what the registration is removed by (RemoveListener,
// RemoveAllListeners) and what the purge before every dispatch tests. C++
// callbacks are not bound to an object, so the owner is given explicitly:
// - an Engine::Object: purged once the engine destroys it;
// - any other address, optionally with a liveness handle that says when it
//   is gone; without one it stays until removed;
// - none (nullptr): purged at the next dispatch, before anyone is called.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "core/events/Event.h"
#include "core/events/EventID.h"
#include "core/events/IEventDispatcher.h"
#include "core/util/TypeName.h"
#include "engine/base/Object.h"

namespace QEL::Core::Events {

class ListenerOwner {
public:
    ListenerOwner() = default;
    ListenerOwner(std::nullptr_t) {}
    ListenerOwner(const Engine::Object* object);
    ListenerOwner(const void* key, std::shared_ptr<Engine::Liveness> liveness = nullptr)
        : _key(key), _liveness(std::move(liveness)) {}

    const void* Key() const { return _key; }
    // False for no owner and for an owner whose liveness says it is gone.
    bool IsPresent() const;
    // The owner's text form: an engine object's name ("null" once destroyed),
    // else its address; empty for no owner.
    std::string ToString() const;

    // Same owner: same address and, when both carry one, the same liveness
    // (a new object built where a destroyed one lived is a different owner).
    bool SameAs(const ListenerOwner& other) const;

private:
    const void* _key = nullptr;
    std::shared_ptr<Engine::Liveness> _liveness;  // null: the owner's lifetime is not tracked
    bool _isEngineObject = false;
};

class BaseEventListener {
public:
    virtual ~BaseEventListener() = default;

    ListenerOwner Listener;
    const void* Dispatcher = nullptr;            // the dispatcher filter; null for a global registration
    std::string DispatcherText;                  // its text form, for debug listings
    const EventID<>* EventIdentity = nullptr;    // the id registered for (compared by identity)
};

template <typename TDispatcher, typename TData = void>
class EventListener;

template <typename TDispatcher>
class EventListener<TDispatcher, void> : public BaseEventListener {
public:
    std::function<void(const Event<TDispatcher>&)> Callback;
};

template <typename TDispatcher, typename TData>
class EventListener : public BaseEventListener {
public:
    // The payload kinds check their arguments; the plain kinds do not.
    EventListener(const EventID<TData>* id, std::function<void(const Event<TDispatcher, TData>&)> callback,
                  bool typed, const void* dispatcher) {
        if (id == nullptr) throw std::invalid_argument("eventID cannot be null");
        const std::string idText = Util::QualifiedTypeName(typeid(*id));
        if (!callback) throw std::invalid_argument("Callback for " + idText + " cannot be null");
        if (typed && dispatcher == nullptr)
            throw std::invalid_argument("Dispatcher for " + idText + " cannot be null");
        TypedEventID = id;
        EventIdentity = id;
        Callback = std::move(callback);
    }

    const EventID<TData>* TypedEventID = nullptr;  // the same object as EventIdentity
    std::function<void(const Event<TDispatcher, TData>&)> Callback;
};

}  // namespace QEL::Core::Events
