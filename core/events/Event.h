#pragma once
// The record a listener receives: who dispatched, and the payload when the
// event carries one. A fresh record is made for every call.
namespace QEL::Core::Events {

template <typename TDispatcher, typename TData = void>
struct Event;

template <typename TDispatcher>
struct Event<TDispatcher, void> {
    TDispatcher* Dispatcher = nullptr;
};

template <typename TDispatcher, typename TData>
struct Event : Event<TDispatcher, void> {
    TData Data;  // a copy of the dispatched payload
};

}  // namespace QEL::Core::Events
