/*
 * Builds objects around a Transform at slot 0 of the component list and answers questions about
 * activity, scene and template status by walking up parent links. Scene and template flags are
 * read from the root alone, while activity depends on each object along the way. Components added
 * by type or by name end up in Attach, which links them before the World may wake them. Static
 * lookups scan the objects the World lists for loaded scenes.
 */
#include "engine/kernel/GameObject.h"

#include "engine/base/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace Engine {

GameObject::GameObject(Passkey, std::string name) {
    SetName(std::move(name));
    // The Transform bypasses AddComponent and Attach, so its ops, owner and name are set by hand
    // here, and nothing tries to wake it while the object is still being constructed.
    auto transform = std::make_unique<Transform>();
    transform->_ops = &detail::OpsFor<Transform>();
    transform->_gameObject = this;
    transform->SetName(GetName());
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent && !parent->IsAlive()) parent = nullptr;
    // A child is given no scene of its own because GetScene reads the root's; a destroyed parent
    // counts as none, so the object becomes a root in the active scene.
    return World::NewObject(std::move(name), parent, parent ? nullptr : SceneManager::GetActiveScene(),
                            false);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be from 0 to 31, got " + std::to_string(layer) + " for " + GetName());
        return;
    }
    _layer = layer;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->GetParent())
        if (!t->GetGameObject()->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf || !IsAlive()) return;
    // Must be taken before the flag flips, since the World needs the old state to tell whether
    // anything changed. Under an inactive parent it is false both before and after.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    World::ActiveChanged(this, was);
}

Scene* GameObject::GetScene() const {
    const Transform* t = _transform;
    while (t->GetParent()) t = t->GetParent();
    return t->GetGameObject()->_scene;
}

bool GameObject::IsInLoadedScene() const {
    Scene* scene = GetScene();
    return scene && scene->IsLoaded();
}

bool GameObject::IsTemplate() const {
    const Transform* t = _transform;
    while (t->GetParent()) t = t->GetParent();
    return t->GetGameObject()->_template;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info || !info->addComponent) {
        Log::Error("AddComponent: '" + std::string(typeName) + "' is not a registered component type");
        return nullptr;
    }
    return info->addComponent(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    c->SetName(GetName());
    // A component without ops counts as taking every callback, so MayReceivePhysics may report too
    // much but not too little.
    _physicsCallbacks |= c->_ops ? c->_ops->physicsCallbacks : std::uint8_t{kAllPhysicsCallbacks};
    _components.push_back(std::move(component));
    // Bumped before waking, so a lookup made inside Awake does not trust a cache from before this
    // component was listed.
    ++s_hierarchyVersion;
    if (IsAlive() && !World::IsDormant(this)) World::WakeComponent(c);
    return c;
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> out;
    out.reserve(_components.size());
    for (const auto& c : _components)
        if (c && c->IsAlive()) out.push_back(c.get());
    return out;
}

void GameObject::CollectInChildren(bool includeInactive, std::vector<Component*>& out) const {
    // An inactive object ends the descent, as everything below it is inactive too.
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : _components)
        if (c && c->IsAlive()) out.push_back(c.get());
    for (Transform* child : _transform->GetChildren())
        child->GetGameObject()->CollectInChildren(includeInactive, out);
}

std::vector<GameObject*> GameObject::SelfAndAncestors(bool includeInactive) const {
    std::vector<GameObject*> out;
    for (const Transform* t = _transform; t; t = t->GetParent()) {
        GameObject* go = t->GetGameObject();
        // With root A active, its child B switched off and B's child C on, a call on C without
        // inactive objects returns only A.
        if (includeInactive || go->ActiveInHierarchy()) out.push_back(go);
    }
    return out;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* go : World::ObjectsInLoadedScenes(false))
        if (go->GetName() == name) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : World::ObjectsInLoadedScenes(false))
        if (go->CompareTag(tag)) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : World::ObjectsInLoadedScenes(false))
        if (go->CompareTag(tag)) out.push_back(go);
    return out;
}

}  // namespace Engine
