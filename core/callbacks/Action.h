#pragma once
// A parameterless callback that can be compared. The tick lists, the interval
// callbacks and one-shot events refuse duplicates and remove "an equal
// callback", but std::function has no equality, so an Action carries an
// identity beside the function:
//
//   Action::Bind(this, &Arena::Refresh)   equal to any Action binding the same
//                                         method of the same object
//   Action(&FreeFunction)                 equal by function address
//   Action::Keyed(this, "refresh", fn)    equal by (target, key): for lambdas
//                                         that must be removable later
//   Action([...] { ... })                 anonymous: equal only to its copies,
//                                         so keep the Action to remove it
//
// We weighed returning a handle from every Add instead; the identity form
// keeps the "add twice = once" rule of the callers that rely on it, and the
// anonymous form is a handle in all but name.
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/callbacks/TrackedObject.h"

namespace QEL::Core::Callbacks {

class Action {
public:
    Action() = default;

    // A free function; equal to every Action of the same function.
    Action(void (*function)()) : _function(function), _kind(function ? Kind::Function : Kind::Empty) {
        if (function) StoreBits(function);
    }

    // Any other callable (lambdas included), with no identity of its own.
    template <typename F>
    requires(std::invocable<F&> && !std::is_same_v<std::remove_cvref_t<F>, Action>) Action(F&& callable)
        : _function(std::forward<F>(callable)), _kind(Kind::Anonymous), _serial(NextSerial()) {}

    // A method of `target` (or of a base of it); equal to every binding of
    // that method of that object.
    template <typename C, typename M>
    requires std::is_base_of_v<M, C>
    static Action Bind(C* target, void (M::*method)()) {
        Action a;
        if (!target || !method) return a;
        a._function = [target, method] { (target->*method)(); };
        a.SetMethodIdentity(static_cast<const C*>(target), method);
        return a;
    }
    template <typename C, typename M>
    requires std::is_base_of_v<M, C>
    static Action Bind(const C* target, void (M::*method)() const) {
        Action a;
        if (!target || !method) return a;
        a._function = [target, method] { (target->*method)(); };
        a.SetMethodIdentity(target, method);
        return a;
    }

    // A callable named by its target and a key of the caller's choosing.
    template <typename C, typename F>
    static Action Keyed(const C* target, std::string_view key, F&& callable) {
        Action a;
        a._function = std::forward<F>(callable);
        a._kind = Kind::Keyed;
        a._tracked = TrackedObject::Of(target);
        a._target = a._tracked.Address();
        a._key = key;
        return a;
    }

    explicit operator bool() const { return static_cast<bool>(_function); }
    void operator()() const { _function(); }
    // The bound object or key target; null for free functions and anonymous actions.
    const void* Target() const { return _target; }
    // Bound to an engine object that has been destroyed: must not be called.
    bool IsTargetGone() const { return _tracked.IsGone(); }

    friend bool operator==(const Action& a, const Action& b) {
        if (a._kind != b._kind) return false;
        switch (a._kind) {
            case Kind::Empty:
                return true;
            case Kind::Anonymous:
                return a._serial == b._serial;
            case Kind::Keyed:
                return a._tracked == b._tracked && a._key == b._key;
            case Kind::Function:
            case Kind::Method:
                return a._tracked == b._tracked && a._bitsUsed == b._bitsUsed &&
                       std::memcmp(a._bits.data(), b._bits.data(), a._bitsUsed) == 0;
        }
        return false;
    }

private:
    enum class Kind : std::uint8_t { Empty, Function, Method, Keyed, Anonymous };

    static std::uint64_t NextSerial();

    template <typename C, typename P>
    void SetMethodIdentity(const C* target, const P& method) {
        _kind = Kind::Method;
        _tracked = TrackedObject::Of(target);
        _target = _tracked.Address();
        StoreBits(method);
    }

    template <typename P>
    void StoreBits(const P& pointer) {
        static_assert(sizeof(P) <= sizeof(_bits), "member pointer larger than expected");
        std::memcpy(_bits.data(), &pointer, sizeof(P));
        _bitsUsed = sizeof(P);
    }

    std::function<void()> _function;
    Kind _kind = Kind::Empty;
    const void* _target = nullptr;                         // bound object (Method, Keyed)
    TrackedObject _tracked;                                // bound object with its liveness (Method)
    std::array<unsigned char, 2 * sizeof(void*)> _bits{};  // function or member pointer (Function, Method)
    std::size_t _bitsUsed = 0;
    std::string _key;           // Keyed only
    std::uint64_t _serial = 0;  // Anonymous only; shared by copies
};

}  // namespace QEL::Core::Callbacks
