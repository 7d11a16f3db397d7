/*
 * Owns the game objects and takes their components through waking, starting, the frame passes and
 * destruction. NewObject fills the owning map; waking delivers Awake and OnEnable, adds components
 * to the pass lists and queues Start for RunStarts. Passes walk the lists by index, so a destroyed
 * component leaves a null slot instead of shifting its neighbours. Destruction runs callbacks and
 * unhooks first; ProcessDestroys later compacts the lists and frees memory, so it must not run
 * inside a pass.
 */
#include "engine/kernel/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/kernel/DataAsset.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Transform.h"

namespace Engine {
namespace {

// Every object the world owns. Destroyed objects move to the graveyard and
// are freed at the end of the frame, after every pass is over.
std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> g_objects;
std::vector<std::unique_ptr<GameObject>> g_deadObjects;
// Dead components taken from objects that live on. Those of a dead object stay in its own list and
// are freed with it.
std::vector<std::unique_ptr<Component>> g_deadComponents;

// Awake components in wake order; destroyed ones leave a null slot that is
// compacted at the end of the frame, so a pass never shifts under itself.
std::vector<Component*> g_live;
// Covers g_fixed too: whatever is in g_fixed is also in g_live, so a hole there comes with one
// here.
bool g_liveHasHoles = false;
// The awake components whose type overrides FixedUpdate, in the same order:
// the fixed step, the busiest pass, skips the rest without a call each.
std::vector<Component*> g_fixed;
// Refs, because a component can die between its OnEnable and its Start; RunStarts skips the null
// ones.
std::vector<Ref<Component>> g_startQueue;

bool g_componentsDestroyed = false;  // some component died on an object that may live on

std::vector<Ref<GameObject>> g_pendingObjects;
std::vector<Ref<Component>> g_pendingComponents;

// Keeps one throwing callback from ending the pass or leaving a wake or destroy half done: the
// exception is logged and the caller carries on.
template <typename Fn>
void Guarded(Component* c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception(std::string("unknown exception in ") + what + " of " + c->GetName());
    }
}

// Lists a parent before its children, inactive ones included. Callers finish the list before they
// run callbacks, which may change the hierarchy.
void Subtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->GetTransform()->GetChildren()) Subtree(child->GetGameObject(), out);
}

GameObject* RootOf(const GameObject* go) {
    Transform* t = go->GetTransform();
    while (t->GetParent()) t = t->GetParent();
    return t->GetGameObject();
}

}  // namespace

// ----- object-kind helpers for the field tables -----

namespace detail {
// Accepts an object or one of its components; null and other kinds, such as a data asset, give
// null.
Object* GameObjectOf(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) return go;
    if (auto* c = dynamic_cast<Component*>(object)) return c->GetGameObject();
    return nullptr;
}
bool IsGameObject(const Object* object) {
    return dynamic_cast<const GameObject*>(object) != nullptr;
}
std::vector<Object*> ComponentsOf(Object* gameObject) {
    std::vector<Object*> out;
    if (auto* go = dynamic_cast<GameObject*>(gameObject))
        for (Component* c : go->GetAllComponents()) out.push_back(c);
    return out;
}
}  // namespace detail

// ----- creation and waking -----

GameObject* World::NewObject(std::string name, Transform* parent, Scene* scene, bool dormant) {
    auto owned = std::make_unique<GameObject>(GameObject::Passkey{}, std::move(name));
    GameObject* go = owned.get();
    g_objects.emplace(go, std::move(owned));
    // A child ignores `scene` and `dormant`, since IsDormant reads both from the root alone.
    if (parent) {
        go->_transform->_parent = parent;
        go->_transform->MarkWorldDirty();
        parent->_children.push_back(go->_transform);
        ++GameObject::s_hierarchyVersion;
    } else {
        go->_template = dormant;
        // With no usable scene the object becomes a root outside every scene, which counts as live
        // unless it is a template.
        if (scene && scene->_state != Scene::State::Unloaded) {
            go->_scene = scene;
            scene->_roots.push_back(go);
        }
    }
    return go;
}

// The root decides for its whole tree: a child under a root whose scene is still loading is
// dormant, while a root with no scene and no template flag is not.
bool World::IsDormant(const GameObject* object) {
    const GameObject* root = RootOf(object);
    if (root->_template) return true;
    return root->_scene && root->_scene->_state != Scene::State::Loaded;
}

// May be called repeatedly for one component. `_awoken` limits Awake to one call,
// `_enableDelivered` pairs each OnEnable with an OnDisable, and `_startQueued` prevents a second
// queue entry. A disabled component on an active object still gets Awake, because IsEnabled is
// tested after it.
void World::WakeComponent(Component* c) {
    GameObject* go = c->_gameObject;
    if (!c->IsAlive() || c->_destroyed || !go->ActiveInHierarchy()) return;
    if (!c->_awoken) {
        // Set before Awake runs, so a nested wake from inside the callback cannot deliver it
        // twice.
        c->_awoken = true;
        if (!dynamic_cast<Transform*>(c)) {
            // Remembering the index lets destruction clear the slot without a search.
            c->_liveIndex = g_live.size();
            g_live.push_back(c);
            // Without `_ops` it is unknown whether FixedUpdate is overridden, so the component is
            // included.
            if (!c->_ops || c->_ops->fixedUpdate) {
                c->_fixedIndex = g_fixed.size();
                g_fixed.push_back(c);
            }
        }
        Guarded(c, "Awake", [c] { c->Awake(); });
    }
    // Awake may have switched things off or destroyed the component.
    if (!c->IsAlive() || !go->IsAlive() || !go->ActiveInHierarchy() || !c->IsEnabled() || c->_enableDelivered)
        return;
    // Set before the callback: if OnEnable switches the component off, EnabledChanged then sees a
    // delivered enable and sends the matching OnDisable.
    c->_enableDelivered = true;
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    // OnEnable may have disabled the component again, which clears `_enableDelivered`; Start then
    // waits for a later enable.
    if (c->IsAlive() && !c->_started && !c->_startQueued && c->_enableDelivered) {
        c->_startQueued = true;
        g_startQueue.emplace_back(c);
    }
}

void World::Wake(GameObject* root) {
    if (IsDormant(root)) return;
    std::vector<GameObject*> objects;
    Subtree(root, objects);
    // Awake and OnEnable may destroy objects further down the list; their Refs then read null and
    // are skipped.
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (auto& ref : refs) {
        GameObject* go = ref.Get();
        if (!go || !go->ActiveInHierarchy()) continue;
        std::vector<Ref<Component>> comps;
        for (Component* c : go->GetAllComponents()) comps.emplace_back(c);
        for (auto& c : comps)
            if (c) WakeComponent(c.Get());
    }
}

// Compares activity in the hierarchy, not the object's own flag. Switching on a child of an
// inactive parent gives false before and false now, so nothing is delivered.
void World::ActiveChanged(GameObject* object, bool wasActiveInHierarchy) {
    const bool now = object->ActiveInHierarchy();
    if (now == wasActiveInHierarchy || IsDormant(object)) return;
    if (now) {
        Wake(object);
        return;
    }
    std::vector<GameObject*> objects;
    Subtree(object, objects);
    for (GameObject* go : objects) {
        for (Component* c : go->GetAllComponents()) {
            if (!c->_enableDelivered) continue;
            // Cleared before OnDisable, so a nested switch-off does not send it again.
            c->_enableDelivered = false;
            Guarded(c, "OnDisable", [c] { c->OnDisable(); });
            RoutineScheduler::StopAll(c);
        }
    }
}

void World::EnabledChanged(Component* c) {
    if (!c->IsAlive() || !c->_gameObject) return;
    if (c->IsEnabled()) {
        if (!IsDormant(c->_gameObject)) WakeComponent(c);
        return;
    }
    // Comes before the check below, so routines stop even when OnEnable was never delivered.
    RoutineScheduler::StopAll(c);
    if (!c->_enableDelivered) return;
    c->_enableDelivered = false;
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::SetRootScene(GameObject* root, Scene* scene) {
    if (root->_transform->_parent) {
        Log::Error("Only root objects can move between scenes: " + root->GetName());
        return;
    }
    // Must be read before the scene and template flag change, since they decide it.
    const bool wasDormant = IsDormant(root);
    if (root->_scene) std::erase(root->_scene->_roots, root);
    root->_scene = scene;
    root->_template = false;
    if (scene) scene->_roots.push_back(root);
    // Wake tests dormancy again, so a template moved into a scene that is still loading stays
    // asleep.
    if (wasDormant) Wake(root);
}

// ----- destruction -----

void World::DestroyComponentNow(Component* c) {
    if (!c->IsAlive() || c->_destroyed) return;
    // Set first, so a callback that destroys this same component again returns at once.
    c->_destroyed = true;
    if (c->_enableDelivered) {
        c->_enableDelivered = false;
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    RoutineScheduler::StopAll(c);
    // A component whose Awake never ran gets no OnDestroy.
    if (c->_awoken) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    // The pointer is compared as well as the index, because a component that never joined the
    // list, such as a Transform, has no slot here. Destroying B in [A, B, C] leaves [A, null, C],
    // so C keeps index 2 for a running pass.
    if (c->_liveIndex < g_live.size() && g_live[c->_liveIndex] == c) {
        g_live[c->_liveIndex] = nullptr;
        g_liveHasHoles = true;
    }
    if (c->_fixedIndex < g_fixed.size() && g_fixed[c->_fixedIndex] == c) g_fixed[c->_fixedIndex] = nullptr;
    // Comes after the callbacks, so handles to the component still work inside OnDisable and
    // OnDestroy. The memory stays with the owner until ProcessDestroys.
    c->Kill();
    g_componentsDestroyed = true;
}

void World::DestroyObjectNow(GameObject* root) {
    if (!root->IsAlive() || root->_destroyed) return;
    std::vector<GameObject*> objects;
    Subtree(root, objects);
    // Marking the whole tree before any callback makes a nested DestroyImmediate on one of its
    // objects return at once.
    for (GameObject* go : objects) go->_destroyed = true;
    // Everything is disabled before anything is destroyed, so OnDestroy never
    // sees a sibling that is still enabled.
    for (GameObject* go : objects) {
        for (Component* c : go->GetAllComponents()) {
            if (!c->_enableDelivered) continue;
            c->_enableDelivered = false;
            Guarded(c, "OnDisable", [c] { c->OnDisable(); });
            RoutineScheduler::StopAll(c);
        }
    }
    for (GameObject* go : objects)
        for (Component* c : go->GetAllComponents()) DestroyComponentNow(c);
    // Unhook from the hierarchy so lookups no longer find it.
    Transform* t = root->_transform;
    // Only the top object is unhooked; its descendants stay linked to it and die with it.
    if (t->_parent) {
        std::erase(t->_parent->_children, t);
        t->_parent = nullptr;
        ++GameObject::s_hierarchyVersion;
        t->MarkWorldDirty();
    } else if (root->_scene) {
        std::erase(root->_scene->_roots, root);
        root->_scene = nullptr;
    }
    for (GameObject* go : objects) {
        go->Kill();
        auto it = g_objects.find(go);
        if (it != g_objects.end()) {
            // Ownership moves rather than ends here, so callers up the stack can still hold the
            // raw pointer.
            g_deadObjects.push_back(std::move(it->second));
            g_objects.erase(it);
        }
    }
}

void Destroy(Object* object) {
    World::QueueDestroy(object);
}
void DestroyImmediate(Object* object) {
    World::DestroyNow(object);
}

void World::QueueDestroy(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_destroyPending) return;
        std::vector<GameObject*> objects;
        // The whole tree is marked pending, so CanTick rejects its components straight away and a
        // later Destroy of a child is ignored. Only the top object is queued, since
        // DestroyObjectNow takes the children along.
        Subtree(go, objects);
        for (GameObject* o : objects) {
            o->_destroyPending = true;
            for (Component* c : o->GetAllComponents()) c->_destroyPending = true;
        }
        g_pendingObjects.emplace_back(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the Transform of " + c->GetGameObject()->GetName() +
                       " is not allowed; destroy the GameObject instead");
            return;
        }
        if (c->_destroyPending) return;
        c->_destroyPending = true;
        g_pendingComponents.emplace_back(c);
    } else if (auto* asset = dynamic_cast<DataAsset*>(object)) {
        // Assets have no callbacks to deliver here, so they are killed at once rather than queued.
        asset->Kill();
    } else {
        Log::Error("Destroy: " + object->GetName() + " is not an engine object");
    }
}

// Does not look at `_destroyPending`: something already queued can still be destroyed now, and its
// queued Ref then reads null and is skipped.
void World::DestroyNow(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the Transform of " + c->GetGameObject()->GetName() +
                       " is not allowed; destroy the GameObject instead");
            return;
        }
        DestroyComponentNow(c);
    } else if (auto* asset = dynamic_cast<DataAsset*>(object)) {
        asset->Kill();
    } else {
        Log::Error("DestroyImmediate: " + object->GetName() + " is not an engine object");
    }
}

void World::ProcessDestroys() {
    // Destroy callbacks may destroy more; keep going until nothing is queued.
    while (!g_pendingObjects.empty() || !g_pendingComponents.empty()) {
        // Taken into a local list, because the callbacks may queue more while it is walked; the
        // outer loop picks those up.
        auto components = std::move(g_pendingComponents);
        g_pendingComponents.clear();
        for (auto& c : components)
            if (c) DestroyComponentNow(c.Get());
        auto objects = std::move(g_pendingObjects);
        g_pendingObjects.clear();
        for (auto& go : objects)
            if (go) DestroyObjectNow(go.Get());
    }
    // Destroyed components of surviving objects leave their lists now.
    if (g_componentsDestroyed) {
        for (auto& [ptr, go] : g_objects) {
            auto& list = go->_components;
            // Dead components are moved out first, leaving null pointers for the erase below to
            // remove. They are freed only after the pass lists have been compacted.
            for (auto& c : list)
                if (!c->IsAlive()) g_deadComponents.push_back(std::move(c));
            std::erase_if(list, [](const std::unique_ptr<Component>& c) { return !c; });
        }
        g_componentsDestroyed = false;
    }
    if (g_liveHasHoles) {
        std::erase(g_live, nullptr);
        // Compaction keeps wake order but moves entries: [A, null, C] becomes [A, C], and C's
        // index goes from 2 to 1. With the old index, destroying C later would miss its slot and
        // leave a dangling pointer.
        for (std::size_t i = 0; i < g_live.size(); ++i) g_live[i]->_liveIndex = i;
        std::erase(g_fixed, nullptr);
        for (std::size_t i = 0; i < g_fixed.size(); ++i) g_fixed[i]->_fixedIndex = i;
        g_liveHasHoles = false;
    }
    g_deadComponents.clear();
    g_deadObjects.clear();
}

void World::DestroyAll() {
    g_pendingObjects.clear();
    g_pendingComponents.clear();
    g_startQueue.clear();
    // Roots only: children go with them.
    for (int guard = 0; guard < 16 && !g_objects.empty(); ++guard) {
        // Collected first, because DestroyObjectNow erases from the map being walked.
        std::vector<GameObject*> roots;
        for (auto& [ptr, go] : g_objects)
            if (!go->_transform->_parent) roots.push_back(go.get());
        for (GameObject* go : roots)
            if (go->IsAlive()) DestroyObjectNow(go);
        ProcessDestroys();
    }
    g_objects.clear();
    g_live.clear();
    g_fixed.clear();
    g_liveHasHoles = false;
}

// Dormant objects and those merely queued for destruction still count; destroyed ones left the map
// at once.
std::size_t World::LiveObjectCount() {
    return g_objects.size();
}

// ----- passes -----

void World::RunStarts() {
    // Repeats until the queue is empty, so components enabled by a Start get their own Start in
    // the same call.
    while (!g_startQueue.empty()) {
        auto queue = std::move(g_startQueue);
        g_startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when Start is skipped below, so that the next OnEnable can queue it
            // again.
            c->_startQueued = false;
            // A component switched off before its Start waits for its next OnEnable.
            if (c->_started || !c->_enableDelivered || c->_destroyPending) continue;
            c->_started = true;
            Guarded(c, "Start", [c] { c->Start(); });
        }
    }
}

// Rejects null slots, components still waiting for Start, disabled ones and those queued for
// destruction.
bool World::CanTick(const Component* c) {
    return c && c->_started && c->_enableDelivered && !c->_destroyPending;
}

namespace {
template <typename Can, typename Fn>
void RunPass(const std::vector<Component*>& list, const char* what, Can&& can, Fn&& fn) {
    // Count taken first: components woken during the pass start next time.
    const std::size_t count = list.size();
    // Indexes the list afresh each time, since a callback that wakes a component may make the
    // vector reallocate. With 5 entries at the start, a sixth added by the third call waits for
    // the next pass.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!can(c)) continue;
        Guarded(c, what, [&] { fn(c); });
    }
}
}  // namespace

void World::RunFixedUpdate() {
    RunPass(g_fixed, "FixedUpdate", CanTick, [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
    RunPass(g_live, "Update", CanTick, [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
    RunPass(g_live, "LateUpdate", CanTick, [](Component* c) { c->LateUpdate(); });
}
// Does not use CanTick, so disabled components and those that never started are told as well,
// provided they have been woken.
void World::RunApplicationQuit() {
    const std::size_t count = g_live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = g_live[i];
        if (!c || !c->IsAlive()) continue;
        Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
}

// ----- queries -----

namespace {
// An inactive object cuts off its whole subtree unless inactive ones are wanted. Testing
// ActiveSelf is therefore enough: the parents were checked on the way down.
void CollectLoaded(GameObject* go, bool includeInactive, std::vector<GameObject*>& out) {
    if (!go->IsAlive()) return;
    if (!includeInactive && !go->ActiveSelf()) return;
    out.push_back(go);
    for (Transform* child : go->GetTransform()->GetChildren())
        CollectLoaded(child->GetGameObject(), includeInactive, out);
}
}  // namespace

std::vector<GameObject*> World::ObjectsInLoadedScenes(bool includeInactive) {
    std::vector<GameObject*> out;
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) CollectLoaded(root, includeInactive, out);
    return out;
}

Component* World::Counterpart(const Component* original, GameObject* copyRoot) {
    // The copy was made from the component's own object, whose components
    // were copied in order.
    auto originals = original->GetGameObject()->GetAllComponents();
    auto copies = copyRoot->GetAllComponents();
    // Pairs by position: the third component of the original's object maps to the third on the
    // copy. The result is null if the copy's list is too short.
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (originals[i] == original) return copies[i];
    return nullptr;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    // SetRootScene refuses children, so the whole tree around the object moves with it.
    GameObject* root = RootOf(object);
    World::SetRootScene(root, SceneManager::GetPersistentScene());
}

}  // namespace Engine
