#pragma once
// The world: owner of every GameObject, and the free functions that copy,
// find, keep and destroy engine objects.
//
// Destroy is deferred: the object is removed at the end of the frame (its
// per-frame callbacks stop at once; Ref handles read null from the end of the
// frame). DestroyImmediate removes it now (OnDisable, OnDestroy, handles read
// null at once); its memory is still freed only at the end of the frame, so
// code up the stack that was using it never touches freed memory. Objects
// destroyed while a pass iterates are skipped by the rest of that pass.
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Scene.h"

namespace Engine {

// Destroys a GameObject (with its children), a Component (not the Transform:
// destroy the object instead) or a DataAsset. Null and destroyed objects are
// ignored.
void Destroy(Object* object);
void DestroyImmediate(Object* object);

// Deep copy of `original` and its children, under `parent` (null: at the root
// of the active scene). Fields that refer to objects or components inside the
// copied tree point to the copy's counterparts; outside references stay. The
// copy is named "<name>(Clone)" and its components wake (Awake, OnEnable)
// inside this call, unless it lands under a template or in a scene that is
// still loading (then they wake with it). With no scene loaded the copy is a
// live object outside every scene.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// Copies the component's whole object and returns the copy's counterpart.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr);

// Moves the root of `object`'s hierarchy into the persistent scene, which
// survives every scene unload.
void DontDestroyOnLoad(GameObject* object);

// Components of type T on objects active in the hierarchy of the loaded
// scenes (includeInactive: on every object of the loaded scenes), in scene
// and hierarchy order. Templates and scenes still loading are never searched.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

// Engine side of the world: lifecycle dispatch for the frame loop. Game code
// uses the free functions above.
class World {
public:
    // Every object of the loaded scenes (active ones unless includeInactive).
    static std::vector<GameObject*> ObjectsInLoadedScenes(bool includeInactive);
    // The component of `copyRoot`'s tree that corresponds to `original` (same
    // path and index), after an Instantiate.
    static Component* Counterpart(const Component* original, GameObject* copyRoot);

    // Frame loop passes.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunApplicationQuit();
    static void ProcessDestroys();  // end of frame: deferred destroys, then frees
    static void DestroyAll();       // shutdown

    static std::size_t LiveObjectCount();

    // Internal to the kernel.
    static GameObject* NewObject(std::string name, Transform* parent, Scene* scene, bool dormant);
    static void Wake(GameObject* root);  // template/loading object becomes live
    static void WakeComponent(Component* c);
    static void ActiveChanged(GameObject* object, bool wasActiveInHierarchy);
    static void EnabledChanged(Component* c);
    static void SetRootScene(GameObject* root, Scene* scene);
    static bool IsDormant(const GameObject* object);
    static void QueueDestroy(Object* object);
    static void DestroyNow(Object* object);

private:
    static void DestroyComponentNow(Component* c);
    static void DestroyObjectNow(GameObject* root);
    static bool CanTick(const Component* c);
};

template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->GetGameObject(), parent);
    return copy ? dynamic_cast<T*>(World::Counterpart(original, copy)) : nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : World::ObjectsInLoadedScenes(includeInactive))
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    return out;
}

}  // namespace Engine
