#pragma once
// Marks objects that may raise events on the bus and be named as a
// listener's dispatcher filter. It has no operations of its own.
namespace QEL::Core::Events {

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;
};

}  // namespace QEL::Core::Events
