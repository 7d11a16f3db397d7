#pragma once
// A Component is one piece of data or behaviour attached to a GameObject.
// The engine calls its virtual callbacks; game code overrides them and never
// calls them itself.
//
// Lifecycle (all on the main thread):
// - Awake: once, when the component first exists on an object that is active
//   in the hierarchy and not a stored template (templates never wake).
// - OnEnable / OnDisable: each time it becomes / stops being enabled on an
//   object active in the hierarchy.
// - Start: once, before its first FixedUpdate or Update, while enabled.
// - FixedUpdate each fixed step, Update each frame, LateUpdate after the
//   frame's routines; only when started, enabled and active.
// - OnDestroy: once, when destroyed, if it was awake (after OnDisable).
// An exception from a callback is logged and the frame goes on; a per-frame
// callback that threw is called again next time (a throwing Start still
// counts as started).
//
// Components are created by GameObject::AddComponent and owned by their
// object; reach them through pointers during a frame and through Ref<T>
// across frames.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;    // defined by the physics layer
struct Collision;  // defined by the physics layer
class FieldTableBase;
class Component;

// The physics callbacks a component type overrides, one bit each, so the
// physics layer can skip the objects that nobody listens on.
enum PhysicsCallback : std::uint8_t {
    kTriggerEnter = 1,
    kTriggerStay = 2,
    kTriggerExit = 4,
    kCollisionEnter = 8,
    kCollisionStay = 16,
    kCollisionExit = 32,
    kAllPhysicsCallbacks = 63,
};

namespace detail {
// Per-type operations captured by AddComponent<T>: make another T, its field
// table, and the T address of a component (for the type-erased table).
struct ComponentTypeOps {
    Component* (*make)(GameObject& on);  // null result: not default-constructible
    const FieldTableBase* (*fields)();
    void* (*self)(Component* c);
    const void* (*selfConst)(const Component* c);
    std::uint8_t physicsCallbacks = kAllPhysicsCallbacks;  // PhysicsCallback bits T overrides
    bool fixedUpdate = true;                               // T overrides FixedUpdate
};
}  // namespace detail

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    inline Transform* GetTransform() const;  // defined at the end of GameObject.h
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    // Enabled flag of behaviours; plain components are always enabled.
    virtual bool IsEnabled() const { return true; }
    // Enabled, its object active in the hierarchy and not destroyed.
    bool IsActiveAndEnabled() const;
    // Destroy() was called; the component goes at the end of the frame and
    // gets no further per-frame callbacks.
    bool IsDestroyPending() const { return _destroyPending; }

    // Shortcuts to the object's lookups (GameObject.h has them all).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;

    // How to copy it (set by AddComponent<T>).
    const detail::ComponentTypeOps* GetTypeOps() const { return _ops; }

    // --- engine callbacks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics; the collider/collision types come from the physics layer.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    // Called on every live component when the application quits.
    virtual void OnApplicationQuit() {}

protected:
    // Behaviour calls this when its enabled flag changes.
    void EnabledChanged();

private:
    friend class GameObject;
    friend class World;
    void Kill() { MarkDestroyed(); }

    const detail::ComponentTypeOps* _ops = nullptr;
    GameObject* _gameObject = nullptr;
    bool _awoken = false;                                   // Awake has run (so OnDestroy will)
    bool _enableDelivered = false;                          // OnEnable ran and OnDisable has not
    bool _started = false;                                  // Start has run
    bool _startQueued = false;                              // waiting in the start list
    bool _destroyPending = false;                           // Destroy() called, not yet carried out
    bool _destroyed = false;                                // destroyed; memory freed at the end of the frame
    std::size_t _liveIndex = static_cast<std::size_t>(-1);   // slot in the world's update list
    std::size_t _fixedIndex = static_cast<std::size_t>(-1);  // slot in the fixed-step list, if it has one
};

}  // namespace Engine

// The template members above are defined at the end of GameObject.h.
#include "engine/kernel/GameObject.h"
