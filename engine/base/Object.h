#pragma once
// Base of everything the engine can destroy: scene objects, components,
// assets. Identity is the object's address; liveness is shared with every
// weak handle (Ref) so a handle that outlives its target reads as null
// instead of pointing at freed memory.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// Shared between an object and its handles. `target` is cleared the moment
// the object is destroyed (or freed), whichever comes first.
struct Liveness {
    void* target = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return _instanceId; }
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // False once the engine has destroyed the object, even while its memory
    // is still held (deferred frees at the end of the frame).
    bool IsAlive() const { return _liveness->target != nullptr; }

    // The text form of an object: its name, or "null" once destroyed, which
    // is what owners are tested by when registrations are purged.
    std::string ToString() const;

    const std::shared_ptr<Liveness>& GetLiveness() const { return _liveness; }

protected:
    // Called by the engine when it destroys the object; handles read null
    // from here on.
    void MarkDestroyed() { _liveness->target = nullptr; }

private:
    std::uint64_t _instanceId;
    std::string _name;
    std::shared_ptr<Liveness> _liveness;
};

// Tests an object pointer the way game code tests an engine object:
// null and destroyed objects both count as absent.
inline bool IsAlive(const Object* o) { return o != nullptr && o->IsAlive(); }

// A weak handle. Copyable, cheap, and null once its target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            _liveness = static_cast<const Object*>(target)->GetLiveness();
            _target = target;
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (_liveness && _liveness->target) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Handles compare by the object they were made for, alive or not.
    friend bool operator==(const Ref& a, const Ref& b) { return a._target == b._target; }
    friend bool operator==(const Ref& a, const T* b) { return a._target == b; }

    // True when the handle was set and its target is gone.
    bool IsStale() const { return _target != nullptr && Get() == nullptr; }
    // The address it was made for, for identity keys only; never dereference.
    const void* Key() const { return _target; }

private:
    std::shared_ptr<Liveness> _liveness;
    T* _target = nullptr;
};

}  // namespace Engine
