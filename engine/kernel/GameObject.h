#pragma once
// A GameObject is a named node of the scene graph: a Transform, a list of
// components, a tag, a layer and an active flag. The World owns every object;
// create one with GameObject::Create or Instantiate and remove it with
// Destroy / DestroyImmediate (World.h).
//
// Where an object lives:
// - in a loaded scene (the usual case, the persistent scene included),
// - in a scene that is still loading (no callbacks until it is loaded),
// - in no scene: a stored template (never gets callbacks), or an object made
//   while no scene was loaded (gets callbacks, but belongs to no loaded scene
//   until it is moved into one).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldTable.h"

namespace Engine {

class Scene;
class Transform;

// Bit flags for objects that the tools do not show or that are never saved.
enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,  // not listed by developer tools
    DontSave = 2,         // never written when a scene or template is saved
    HideAndDontSave = 3,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(HideFlags set, HideFlags flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) ==
           static_cast<std::uint32_t>(flag);
}

inline constexpr const char* kUntagged = "Untagged";

class GameObject final : public Object {
public:
    // A new, active object at the root of the active scene (no scene when
    // none is loaded), or under `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    Transform* GetTransform() const { return _transform; }

    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    int GetLayer() const { return _layer; }
    // 0 to 31; anything else is refused with an error.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    // Delivers OnEnable/OnDisable (and a first Awake) to the components of
    // every object whose active-in-hierarchy state changes.
    void SetActive(bool active);

    HideFlags GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }

    // The scene this object belongs to (its root's), null when in none.
    Scene* GetScene() const;
    // True when its scene is loaded (the persistent scene counts). False for
    // templates and for objects made while no scene was loaded.
    bool IsInLoadedScene() const;
    // A stored template (or part of one): never receives callbacks.
    bool IsTemplate() const;

    // --- components ---
    // Adds a component of type T built from `args`. On a live active object
    // it wakes at once (Awake, then OnEnable).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // Adds a component by its registered type name; null (with an error
    // naming it) when the name is not registered as a component.
    Component* AddComponent(std::string_view typeName);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Every component, the Transform first. Destroyed ones are skipped.
    std::vector<Component*> GetAllComponents() const;
    // The PhysicsCallback bits of every component ever attached (a component
    // that left may still count): false means no component takes them.
    bool MayReceivePhysics(std::uint8_t callbacks) const { return (_physicsCallbacks & callbacks) != 0; }

    // Moves on whenever a component is attached or an object gains, changes
    // or loses its parent, anywhere: every change that can alter what the
    // lookups above find, short of the found component being destroyed.
    // Lookup caches compare it (LookupCache.h).
    static std::uint64_t GetHierarchyVersion() { return s_hierarchyVersion; }

    // --- lookups over the loaded scenes (active objects only) ---
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    struct Passkey {};

public:
    GameObject(Passkey, std::string name);  // use Create

private:
    Component* Attach(std::unique_ptr<Component> component);
    void Kill() { MarkDestroyed(); }
    // Components of this object and its descendants, depth-first.
    void CollectInChildren(bool includeInactive, std::vector<Component*>& out) const;
    // This object and its ancestors, nearest first.
    std::vector<GameObject*> SelfAndAncestors(bool includeInactive) const;

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;  // [0] is the Transform
    std::string _tag = kUntagged;
    int _layer = 0;
    bool _activeSelf = true;
    HideFlags _hideFlags = HideFlags::None;
    Scene* _scene = nullptr;  // set on root objects only; children use their root's
    bool _template = false;   // stored template (on the root)
    bool _destroyPending = false;
    bool _destroyed = false;
    std::uint8_t _physicsCallbacks = 0;

    static inline std::uint64_t s_hierarchyVersion = 0;
};

// ----- template members -----

namespace detail {
// A member pointer to a callback T does not override still has Component's
// type; one that T made protected or private (by overriding it) is out of
// reach here, which counts as overridden too.
#define TARN_OVERRIDES_CALLBACK(T, name, bit)                                                  \
    [] {                                                                                       \
        if constexpr (requires { &T::name; })                                                  \
            return std::is_same_v<decltype(&T::name), decltype(&Component::name)> ? 0 : (bit); \
        else                                                                                   \
            return (bit);                                                                      \
    }()
template <typename T>
constexpr std::uint8_t PhysicsCallbacksOf() {
    return static_cast<std::uint8_t>(TARN_OVERRIDES_CALLBACK(T, OnTriggerEnter, kTriggerEnter) |
                                     TARN_OVERRIDES_CALLBACK(T, OnTriggerStay, kTriggerStay) |
                                     TARN_OVERRIDES_CALLBACK(T, OnTriggerExit, kTriggerExit) |
                                     TARN_OVERRIDES_CALLBACK(T, OnCollisionEnter, kCollisionEnter) |
                                     TARN_OVERRIDES_CALLBACK(T, OnCollisionStay, kCollisionStay) |
                                     TARN_OVERRIDES_CALLBACK(T, OnCollisionExit, kCollisionExit));
}
template <typename T>
constexpr bool OverridesFixedUpdate() {
    return TARN_OVERRIDES_CALLBACK(T, FixedUpdate, 1) != 0;
}
#undef TARN_OVERRIDES_CALLBACK

// What Instantiate needs to copy a component of a type it cannot name.
template <typename T>
const ComponentTypeOps& OpsFor() {
    static const ComponentTypeOps ops{
        [](GameObject& go) -> Component* {
            if constexpr (std::is_default_constructible_v<T>)
                return go.AddComponent<T>();
            else
                return nullptr;
        },
        [] { return static_cast<const FieldTableBase*>(&FieldTableOf<T>()); },
        [](Component* c) -> void* { return static_cast<T*>(c); },
        [](const Component* c) -> const void* { return static_cast<const T*>(c); },
        PhysicsCallbacksOf<T>(),
        OverridesFixedUpdate<T>(),
    };
    return ops;
}
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->_ops = &detail::OpsFor<T>();
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectInChildren(includeInactive, all);
    std::vector<T*> out;
    for (Component* c : all)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectInChildren(includeInactive, all);
    for (Component* c : all)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (GameObject* go : SelfAndAncestors(includeInactive))
        if (T* found = go->GetComponent<T>()) return found;
    return nullptr;
}

Transform* Component::GetTransform() const {
    return _gameObject ? _gameObject->GetTransform() : nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}

}  // namespace Engine

// Most users of an object also move it.
#include "engine/kernel/Transform.h"
