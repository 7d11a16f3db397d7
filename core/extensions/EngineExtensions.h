#pragma once
// Helpers on scene objects, components and transforms. Where an operation
// takes an object or a component, the component form works on the
// component's own object. Main thread only.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/util/TypeName.h"
#include "engine/base/Bounds.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"

namespace Engine {
class MeshRenderer;
namespace UI {
class RectTransform;
}
}  // namespace Engine

class EngineExtensions {
public:
    // Adds (add) or subtracts the scaled frame time, then clamps to [0, 1].
    static void IncrementClampedDeltaTime(float& timer, bool add);

    // Element i goes into chunk i / chunkSize; chunkSize must be positive.
    template <typename T>
    static std::vector<std::vector<T>> ChunkBy(const std::vector<T>& list, std::size_t chunkSize) {
        std::vector<std::vector<T>> chunks;
        if (chunkSize == 0) return chunks;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i % chunkSize == 0) chunks.emplace_back();
            chunks.back().push_back(list[i]);
        }
        return chunks;
    }

    // Throws "Required Component <T> not defined on component: <owner's object>"
    // unless reference is set and alive. A set-up error, not to be caught.
    template <typename T>
    static void AssertDependencyDefined(const Engine::Component* owner, const T* reference) {
        if (Engine::IsAlive(reference)) return;
        ThrowMissing(QEL::Core::Util::SimpleTypeName<T>(), owner);
    }
    template <typename T>
    static void AssertDependencyDefined(const Engine::Component* owner, const Engine::Ref<T>& reference) {
        AssertDependencyDefined<T>(owner, reference.Get());
    }
    // Each in order; a missing one carries no type of its own, so the message names "Object".
    static void AssertDependenciesDefined(const Engine::Component* owner,
                                          std::initializer_list<const Engine::Object*> references);

    // The object's layer and every descendant's, depth first.
    static void SetLayerRecursively(Engine::GameObject* object, int layer);

    // True for a stored template that is not placed in a loaded scene.
    static bool IsTemplate(const Engine::Component* component);

    // The first T on the object (with findInChildren, on it or an active
    // descendant); else a new T added to the object itself.
    template <typename T>
    static T* GetOrAddComponent(Engine::GameObject* object, bool findInChildren = false) {
        T* found = findInChildren ? object->GetComponentInChildren<T>() : object->GetComponent<T>();
        return found ? found : object->AddComponent<T>();
    }
    template <typename T>
    static T* GetOrAddComponent(const Engine::Component* component, bool findInChildren = false) {
        return GetOrAddComponent<T>(component->GetGameObject(), findInChildren);
    }

    // The object itself or a descendant (depth first, parent before
    // children; inactive ones only with includeInactive) named exactly name.
    static Engine::GameObject* GetChild(Engine::GameObject* object, std::string_view name, bool includeInactive);
    static Engine::GameObject* GetChild(const Engine::Component* component, std::string_view name, bool includeInactive);
    // GetChild, or a new empty child of that name, keeping its world placement.
    static Engine::GameObject* GetOrAddChild(Engine::GameObject* object, std::string_view childName, bool includeInactive);
    static Engine::GameObject* GetOrAddChild(const Engine::Component* component, std::string_view childName,
                                             bool includeInactive);

    // Parents target under parent, keeping the target's world placement.
    static void SetParent(Engine::GameObject* target, Engine::GameObject* parent);
    static void SetParent(Engine::GameObject* target, const Engine::Component* parent);
    static void SetParent(const Engine::Component* target, Engine::GameObject* parent);
    static void SetParent(const Engine::Component* target, const Engine::Component* parent);

    // World position, then world rotation (Euler degrees or a rotation).
    static void SetTransform(Engine::GameObject* object, const glm::vec3& position, const glm::vec3& eulerDegrees);
    static void SetTransform(Engine::GameObject* object, const glm::vec3& position, const glm::quat& rotation);

    // Local position zero, rotation identity, and scale one when resetScale.
    static void ResetLocalTransform(Engine::GameObject* object, bool resetScale);
    static void ResetLocalTransform(const Engine::Component* component, bool resetScale);

    // Turns target to look at the other's position; lockYRotation keeps the
    // look level (a turn about the vertical axis only).
    static void FaceTransform(Engine::Transform* target, const Engine::Transform* transformToFace, bool lockYRotation);

    // Depth first from the parent itself: the first transform whose object's
    // name contains name (ordinal). Null for a blank name; a null parent logs
    // "Unable to search for child on null parent".
    static Engine::Transform* FindChildTransform(Engine::Transform* parent, std::string_view name);

    // The world box around the world boxes of the renderers on the active
    // objects under `object` (itself included). It starts as a zero-size box
    // at the world origin, so it always holds the origin.
    static Engine::Bounds GetBounds(const Engine::GameObject* object);
    // Switches every renderer under the object, inactive ones included.
    static void SetVisible(Engine::GameObject* object, bool visible);
    static void SetVisible(const Engine::Component* component, bool visible);
    // Local position (0, 0, -z), z being the z of the centre of the mesh's
    // local bounds: the mesh then sits centred on its parent in depth.
    static void CenterToParent(Engine::MeshRenderer* holder);

    // One inset of a UI rectangle: left and bottom set the lower-left
    // offset, right and top set the upper-right offset to minus the value.
    static void SetLeft(Engine::UI::RectTransform* rect, float left);
    static void SetRight(Engine::UI::RectTransform* rect, float right);
    static void SetTop(Engine::UI::RectTransform* rect, float top);
    static void SetBottom(Engine::UI::RectTransform* rect, float bottom);

private:
    [[noreturn]] static void ThrowMissing(const std::string& typeName, const Engine::Component* owner);
};
