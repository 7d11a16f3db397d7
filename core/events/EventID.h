#pragma once
// The identity of an event on the bus. Ids compare by object identity only,
// so each id is declared once, as a class-wide member, and passed by
// reference; copying one would make a different event, so they cannot be
// copied. Name is for logs.
//
//   struct QELAgent : ... {
//       static inline QEL_EVENT_ID(EpisodeStarted);                 // EventID<>
//       static inline QEL_EVENT_ID(ActionsReceived, ActionBuffers); // EventID<ActionBuffers>
//   };
//
// EventID<> carries no payload; EventID<TData> carries a TData and is also an
// EventID<> (a listener without payload may register on it).
#include <string>

namespace QEL::Core::Events {

class BaseEventID {
public:
    virtual ~BaseEventID() = default;
    BaseEventID(const BaseEventID&) = delete;
    BaseEventID& operator=(const BaseEventID&) = delete;

    std::string Name;  // empty until set

protected:
    BaseEventID() = default;
};

template <typename TData = void>
class EventID;

template <>
class EventID<void> : public BaseEventID {
public:
    // The declaring member's name is the usual Name; a non-empty debugName
    // wins over it.
    explicit EventID(std::string debugName = "", std::string callerName = "") {
        Name = debugName.empty() ? std::move(callerName) : std::move(debugName);
    }
};

template <typename TData>
class EventID : public EventID<void> {
public:
    using DataType = TData;
    explicit EventID(std::string debugName = "", std::string callerName = "")
        : EventID<void>(std::move(debugName), std::move(callerName)) {}
};

}  // namespace QEL::Core::Events

// Declares an id whose Name is the member's own name.
#define QEL_EVENT_ID(member, ...) const ::QEL::Core::Events::EventID<__VA_ARGS__> member{"", #member}
