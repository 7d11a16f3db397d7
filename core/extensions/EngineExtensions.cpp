/*
 * Finds, creates, reparents and places scene objects, and checks required references. The object
 * and component overloads funnel into one object version each, so a change of behaviour belongs
 * there. Two recursive searches carry the lookups: GetChild matches whole names and can skip
 * inactive objects, while FindChildTransform matches part of a name and ignores the active state.
 * GetOrAddChild builds on GetChild and creates an object only after that search fails. Apart from
 * the explicit null checks, callers must pass live pointers.
 */
#include "core/extensions/EngineExtensions.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/kernel/Time.h"

using Engine::Component;
using Engine::GameObject;
using Engine::Transform;

namespace {

GameObject* FindNamed(GameObject* object, std::string_view name, bool includeInactive) {
    // Without includeInactive an inactive object ends the search of its whole branch, so nothing
    // beneath it is visited.
    if (!includeInactive && !object->ActiveInHierarchy()) return nullptr;
    if (object->GetName() == name) return object;
    for (Transform* child : object->GetTransform()->GetChildren()) {
        if (GameObject* found = FindNamed(child->GetGameObject(), name, includeInactive)) return found;
    }
    return nullptr;
}

Transform* FindContaining(Transform* parent, std::string_view name) {
    if (parent->GetGameObject()->GetName().find(name) != std::string::npos) return parent;
    for (Transform* child : parent->GetChildren()) {
        // Tests the child here before descending. The recursive call tests it again as its own
        // parent, which cannot change the result.
        if (child->GetGameObject()->GetName().find(name) != std::string::npos) return child;
        if (Transform* found = FindContaining(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void EngineExtensions::IncrementClampedDeltaTime(float& timer, bool add) {
    const float delta = static_cast<float>(Engine::Time::deltaTime());
    // Clamping after the step stops overshoot at both ends: 0.95 plus a frame of 0.1 gives 1, and
    // 0.05 minus 0.1 gives 0.
    timer = std::clamp(timer + (add ? delta : -delta), 0.0f, 1.0f);
}

void EngineExtensions::ThrowMissing(const std::string& typeName, const Component* owner) {
    // A null owner, or one without an object, leaves the name empty, so reporting a missing
    // reference does not itself fail on the owner.
    const std::string ownerName = (owner && owner->GetGameObject()) ? owner->GetGameObject()->GetName() : std::string();
    throw std::runtime_error("Required Component " + typeName + " not defined on component: " + ownerName);
}

// Stops at the first reference that is null or no longer alive, so later ones go unreported until
// that one is set.
void EngineExtensions::AssertDependenciesDefined(const Component* owner,
                                                 std::initializer_list<const Engine::Object*> references) {
    for (const Engine::Object* reference : references)
        if (!Engine::IsAlive(reference)) ThrowMissing("Object", owner);
}

void EngineExtensions::SetLayerRecursively(GameObject* object, int layer) {
    object->SetLayer(layer);
    for (Transform* child : object->GetTransform()->GetChildren()) SetLayerRecursively(child->GetGameObject(), layer);
}

bool EngineExtensions::IsTemplate(const Component* component) { return component->GetGameObject()->IsTemplate(); }

GameObject* EngineExtensions::GetChild(GameObject* object, std::string_view name, bool includeInactive) {
    return object ? FindNamed(object, name, includeInactive) : nullptr;
}

GameObject* EngineExtensions::GetChild(const Component* component, std::string_view name, bool includeInactive) {
    return GetChild(component->GetGameObject(), name, includeInactive);
}

// The object itself counts as a match when it bears the name. An inactive match is returned only
// with includeInactive; otherwise a new object is created. Unlike GetChild, this needs a non-null
// object, since the new child is attached to its transform.
GameObject* EngineExtensions::GetOrAddChild(GameObject* object, std::string_view childName, bool includeInactive) {
    if (GameObject* found = GetChild(object, childName, includeInactive)) return found;
    GameObject* child = GameObject::Create(std::string(childName));
    child->GetTransform()->SetParent(object->GetTransform(), true);
    return child;
}

GameObject* EngineExtensions::GetOrAddChild(const Component* component, std::string_view childName,
                                            bool includeInactive) {
    return GetOrAddChild(component->GetGameObject(), childName, includeInactive);
}

void EngineExtensions::SetParent(GameObject* target, GameObject* parent) {
    target->GetTransform()->SetParent(parent->GetTransform(), true);
}
void EngineExtensions::SetParent(GameObject* target, const Component* parent) { SetParent(target, parent->GetGameObject()); }
void EngineExtensions::SetParent(const Component* target, GameObject* parent) { SetParent(target->GetGameObject(), parent); }
void EngineExtensions::SetParent(const Component* target, const Component* parent) {
    SetParent(target->GetGameObject(), parent->GetGameObject());
}

void EngineExtensions::SetTransform(GameObject* object, const glm::vec3& position, const glm::vec3& eulerDegrees) {
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetEulerAngles(eulerDegrees);
}

void EngineExtensions::SetTransform(GameObject* object, const glm::vec3& position, const glm::quat& rotation) {
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(rotation);
}

void EngineExtensions::ResetLocalTransform(GameObject* object, bool resetScale) {
    Transform* t = object->GetTransform();
    t->SetLocalPosition(glm::vec3(0.0f));
    // The quaternion constructor takes w first, so this is the identity rotation.
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (resetScale) t->SetLocalScale(glm::vec3(1.0f));
}

void EngineExtensions::ResetLocalTransform(const Component* component, bool resetScale) {
    ResetLocalTransform(component->GetGameObject(), resetScale);
}

void EngineExtensions::FaceTransform(Transform* target, const Transform* transformToFace, bool lockYRotation) {
    glm::vec3 point = transformToFace->GetPosition();
    // Moves the aim point to the target's own height. A target at (0, 2, 0) facing (3, 5, 4) looks
    // at (3, 2, 4), so it does not pitch.
    if (lockYRotation) point.y = target->GetPosition().y;
    target->LookAt(point);
}

Transform* EngineExtensions::FindChildTransform(Transform* parent, std::string_view name) {
    if (parent == nullptr) {
        Engine::Log::Error("Unable to search for child on null parent");
        return nullptr;
    }
    // An empty name passes all_of too. It must stop here, because find matches an empty text in
    // any name and the search would return the parent. The cast is needed because isspace is
    // undefined for negative char values.
    if (std::all_of(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return nullptr;  // empty or blank
    return FindContaining(parent, name);
}
