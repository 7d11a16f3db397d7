#pragma once
// How the callback lists hold an owner or a registered item: by the address
// of the whole object and, when it is an engine object, by its liveness. A
// registrant that is destroyed without unregistering is then skipped and
// dropped instead of being called through a dangling pointer, and a new
// object built at a freed address is never taken for the old one.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Object.h"

namespace QEL::Core::Callbacks {

// The address that identifies an object, whichever base pointer names it.
template <typename C>
const void* IdentityAddress(const C* object) {
    if constexpr (std::is_polymorphic_v<C>) {
        return object ? dynamic_cast<const void*>(object) : nullptr;
    } else {
        return object;
    }
}

class TrackedObject {
public:
    TrackedObject() = default;

    template <typename C>
    static TrackedObject Of(const C* object) {
        TrackedObject t;
        if (!object) return t;
        t._address = IdentityAddress(object);
        const Engine::Object* engineObject = nullptr;
        if constexpr (std::is_base_of_v<Engine::Object, C>) {
            engineObject = object;
        } else if constexpr (std::is_polymorphic_v<C>) {
            engineObject = dynamic_cast<const Engine::Object*>(object);
        }
        if (engineObject) {
            t._object = engineObject;
            t._liveness = engineObject->GetLiveness();
        }
        if constexpr (std::is_polymorphic_v<C>) {
            t._type = &typeid(*object);
        } else {
            t._type = &typeid(C);
        }
        return t;
    }

    const void* Address() const { return _address; }
    bool IsNull() const { return _address == nullptr; }
    // An engine object that has been destroyed.
    bool IsGone() const { return _liveness && !_liveness->target; }
    // Its text form: an engine object's name ("null" once destroyed), else
    // its type and address.
    std::string ToString() const;

    // Same address and, when both know it, the same liveness.
    friend bool operator==(const TrackedObject& a, const TrackedObject& b) {
        if (a._address != b._address) return false;
        return !a._liveness || !b._liveness || a._liveness == b._liveness;
    }

private:
    const void* _address = nullptr;
    const Engine::Object* _object = nullptr;      // set for engine objects; read only while alive
    std::shared_ptr<Engine::Liveness> _liveness;  // null: lifetime not tracked
    const std::type_info* _type = nullptr;
};

}  // namespace QEL::Core::Callbacks
