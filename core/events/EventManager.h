#pragma once
// The process-wide typed event bus.
//
// A dispatcher (an IEventDispatcher) raises an event, identified by an
// EventID, optionally with a payload. Listeners register through an owner and
// hear either one particular dispatcher (a typed registration, made for a
// dispatcher type D) or every dispatcher of the event (a global
// registration). Delivery rules:
// - A typed registration for type D is reached only by dispatches made with
//   the same static type D and the very same dispatcher object; dispatching
//   the same object through a base-class pointer does not reach it.
// - Global registrations are reached by every dispatch of the id, whatever
//   the dispatcher type, after the typed ones.
// - An owner holds at most one registration per id: a second AddListener for
//   the same owner and id is ignored, whatever its callback or kind.
// - Before every dispatch, registrations whose owner is gone are purged.
// - Without payload a throwing listener is logged ("Error: " + what) and the
//   others still run; with payload the first exception leaves Dispatch.
//
// Each pass works on a snapshot taken when it begins, so listeners may add
// and remove registrations while being called; a registration removed during
// a pass still receives that pass, unless its owner was destroyed meanwhile.
//
// Main thread only; no locks.
#include <cstddef>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

#include "core/events/Event.h"
#include "core/events/EventID.h"
#include "core/events/EventListener.h"
#include "core/events/IEventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "core/util/TypeName.h"

namespace QEL::Core::Events {

class EventManager {
public:
    // Logs an information line after every dispatch without payload.
    static inline bool DebugEvents = false;

    // Global registration without payload.
    static void AddListener(ListenerOwner owner, const EventID<>& id,
                            std::function<void(const Event<IEventDispatcher>&)> callback);

    // Global registration with payload.
    template <typename TData>
    static void AddListener(ListenerOwner owner, const EventID<TData>& id,
                            std::type_identity_t<std::function<void(const Event<IEventDispatcher, TData>&)>> callback) {
        auto listener = std::make_shared<EventListener<IEventDispatcher, TData>>(&id, std::move(callback), false, nullptr);
        listener->Listener = std::move(owner);
        Register(std::move(listener));
    }

    // Typed registration without payload: hears only `dispatcher`, dispatched as a TDispatcher.
    template <typename TDispatcher>
    static void AddListener(ListenerOwner owner, TDispatcher* dispatcher, const EventID<>& id,
                            std::type_identity_t<std::function<void(const Event<TDispatcher>&)>> callback) {
        static_assert(std::is_base_of_v<IEventDispatcher, TDispatcher>, "dispatchers are IEventDispatcher");
        auto listener = std::make_shared<EventListener<TDispatcher>>();
        listener->Listener = std::move(owner);
        listener->Dispatcher = dispatcher;
        listener->DispatcherText = dispatcher ? TextOf(dispatcher) : std::string();
        listener->EventIdentity = &id;
        listener->Callback = std::move(callback);
        Register(std::move(listener));
    }

    // Typed registration with payload.
    template <typename TDispatcher, typename TData>
    static void AddListener(ListenerOwner owner, TDispatcher* dispatcher, const EventID<TData>& id,
                            std::type_identity_t<std::function<void(const Event<TDispatcher, TData>&)>> callback) {
        static_assert(std::is_base_of_v<IEventDispatcher, TDispatcher>, "dispatchers are IEventDispatcher");
        auto listener = std::make_shared<EventListener<TDispatcher, TData>>(&id, std::move(callback), true, dispatcher);
        listener->Listener = std::move(owner);
        listener->Dispatcher = dispatcher;
        listener->DispatcherText = TextOf(dispatcher);
        Register(std::move(listener));
    }

    // Removes every registration of owner for id (either kind).
    static void RemoveListener(const ListenerOwner& owner, const EventID<>& id);
    // Removes every registration of owner.
    static void RemoveAllListeners(const ListenerOwner& owner);
    // Removes every registration for id.
    static void RemoveAllListeners(const EventID<>& id);

    // Raises id without payload.
    template <typename TDispatcher>
    static void Dispatch(TDispatcher* dispatcher, const EventID<>& id,
                         std::source_location where = std::source_location::current()) {
        static_assert(std::is_base_of_v<IEventDispatcher, TDispatcher>, "dispatchers are IEventDispatcher");
        DiscoverDestroyedListeners();
        const std::string caller = CallerText(where, true);

        for (const auto& listener : GetListeners<TDispatcher>(id)) {
            if (listener->Dispatcher != static_cast<const void*>(dispatcher) || !StillWanted(*listener)) continue;
            try {
                listener->Callback(Event<TDispatcher>{dispatcher});
            } catch (const std::exception& e) {
                HandleDispatchException(e.what(), id, *listener, caller);
            } catch (...) {
                HandleDispatchException("unknown exception", id, *listener, caller);
            }
        }
        IEventDispatcher* asBase = dispatcher;
        for (const auto& listener : GetListeners<IEventDispatcher>(id)) {
            if (!StillWanted(*listener)) continue;
            try {
                listener->Callback(Event<IEventDispatcher>{asBase});
            } catch (const std::exception& e) {
                HandleDispatchException(e.what(), id, *listener, caller);
            } catch (...) {
                HandleDispatchException("unknown exception", id, *listener, caller);
            }
        }
        if (DebugEvents) DebugToConsole(id, caller);
    }

    // Raises id with a payload; each listener gets its own copy of data. The
    // first listener that throws ends the dispatch with its exception.
    template <typename TDispatcher, typename TData>
    static void Dispatch(TDispatcher* dispatcher, const EventID<TData>& id, const std::type_identity_t<TData>& data,
                         std::source_location where = std::source_location::current()) {
        static_assert(std::is_base_of_v<IEventDispatcher, TDispatcher>, "dispatchers are IEventDispatcher");
        DiscoverDestroyedListeners();
        const std::string caller = CallerText(where, false);

        for (const auto& listener : GetListeners<TDispatcher, TData>(id)) {
            if (listener->Dispatcher != static_cast<const void*>(dispatcher) || !StillWanted(*listener)) continue;
            Event<TDispatcher, TData> record{{dispatcher}, data};
            listener->Callback(record);
        }
        IEventDispatcher* asBase = dispatcher;
        for (const auto& listener : GetListeners<IEventDispatcher, TData>(id)) {
            if (!StillWanted(*listener)) continue;
            Event<IEventDispatcher, TData> record{{asBase}, data};
            listener->Callback(record);
        }
        if (DebugEvents) DebugToConsole(id, caller);
    }

    // Developer listing of every registration, as warnings.
    static void DebugListeners();

    // Developer listing of who a dispatch would reach; calls nobody.
    template <typename TDispatcher, typename TData>
    static void DebugDispatch(TDispatcher* dispatcher, const EventID<TData>& id, const std::type_identity_t<TData>& data,
                              std::source_location where = std::source_location::current()) {
        std::vector<std::string> lines;
        lines.push_back("Debug Event " + id.Name + " dispatched by " + TextOf(dispatcher));
        int position = 1;
        for (const auto& listener : GetListeners<TDispatcher, TData>(id)) {
            if (listener->Dispatcher != static_cast<const void*>(dispatcher)) continue;
            lines.push_back("Strictly Typed: " + listener->Listener.ToString() + " - " + std::to_string(position++));
        }
        position = 1;
        for (const auto& listener : GetListeners<IEventDispatcher, TData>(id))
            lines.push_back("Global (Loosely Typed): " + listener->Listener.ToString() + " - " + std::to_string(position++));
        LogFramed(lines);
    }

    // Number of registrations in the list (diagnostics and tests).
    static std::size_t ListenerCount();

private:
    using ListenerList = std::vector<std::shared_ptr<BaseEventListener>>;
    static ListenerList& Listeners();

    static void Register(std::shared_ptr<BaseEventListener> listener);
    static bool ListenerExists(const BaseEventListener& listener);
    static void DiscoverDestroyedListeners();
    static bool StillWanted(const BaseEventListener& listener) { return listener.Listener.IsPresent(); }
    static std::string CallerText(const std::source_location& where, bool lineMarker);
    static void DebugToConsole(const BaseEventID& id, const std::string& caller);
    static void HandleDispatchException(const std::string& what, const BaseEventID& id,
                                        const BaseEventListener& listener, const std::string& caller);
    static void LogFramed(const std::vector<std::string>& lines);

    template <typename TDispatcher, typename TData = void>
    static std::vector<std::shared_ptr<EventListener<TDispatcher, TData>>> GetListeners(const EventID<TData>& id) {
        std::vector<std::shared_ptr<EventListener<TDispatcher, TData>>> found;
        for (const auto& listener : Listeners()) {
            auto typed = std::dynamic_pointer_cast<EventListener<TDispatcher, TData>>(listener);
            if (typed && typed->EventIdentity == &id) found.push_back(std::move(typed));
        }
        return found;
    }

    template <typename T>
    static std::string TextOf(T* object) {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            return object->ToString();
        } else {
            return Util::QualifiedTypeName(typeid(*object));
        }
    }
};

}  // namespace QEL::Core::Events
