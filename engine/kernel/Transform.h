#pragma once
// The placement of a GameObject and its place in the hierarchy. Every object
// has exactly one Transform, its first component, which cannot be removed.
// Local values are stored; world values are computed through the parents.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Component.h"

namespace Engine {

class Transform final : public Component {
public:
    // --- local ---
    const glm::vec3& GetLocalPosition() const { return _localPosition; }
    const glm::quat& GetLocalRotation() const { return _localRotation; }
    const glm::vec3& GetLocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        MarkWorldDirty();
    }
    void SetLocalRotation(const glm::quat& q) {
        _localRotation = glm::normalize(q);
        MarkWorldDirty();
    }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        MarkWorldDirty();
    }
    glm::vec3 GetLocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // --- world ---
    glm::vec3 GetPosition() const {
        if (!_parent) return _localPosition;
        // A moved child is mostly read several times before it moves again:
        // the refresh keeps its position for the next reads.
        if (_worldDirty) RefreshWorld();
        return _worldPosition;
    }
    glm::quat GetRotation() const {
        if (_worldDirty) RefreshWorld();
        return _worldRotation;
    }
    glm::vec3 GetLossyScale() const {
        if (!_parent) return _localScale;
        return _worldDirty ? _parent->GetLossyScale() * _localScale : _lossyScale;
    }
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 GetEulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    const glm::mat4& GetLocalToWorldMatrix() const {
        if (_worldDirty) RefreshWorld();
        if (_matrixStale) BuildMatrix();
        return _worldMatrix;
    }
    const glm::mat4& GetWorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 Forward() const;  // +z
    glm::vec3 Right() const;    // +x
    glm::vec3 Up() const;       // +y
    void Translate(const glm::vec3& worldOffset) { SetPosition(GetPosition() + worldOffset); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // --- hierarchy ---
    Transform* GetParent() const { return _parent; }
    Transform* GetRoot();
    std::size_t GetChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const;  // null when out of range
    const std::vector<Transform*>& GetChildren() const { return _children; }
    // Child by name, or a path of names separated by '/' ("Body/Head").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Moves under `parent` (null: to the root of the object's scene). With
    // worldPositionStays the world placement is kept, else the local values.
    // The object joins the parent's scene (a root object that leaves a loaded
    // scene for a template, or the reverse, changes which callbacks it gets).
    // Making an object its own ancestor is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void ResetLocal();  // local position 0, rotation identity, scale 1

    // Moves on whenever the world pose may have changed (this transform's
    // or an ancestor's position, rotation or scale, or the parent); 0 while
    // the pose waits to be recomputed. Equal values mean an unchanged pose.
    std::uint64_t WorldVersion() const { return _worldDirty ? 0 : _worldVersion; }

private:
    friend class GameObject;
    friend class World;

    // The world position, rotation and scale are computed on first use and
    // kept until this transform or an ancestor changes. A dirty transform
    // always has dirty descendants (a clean one was computed from clean
    // ancestors), so marking stops at the first child already dirty. The
    // matrix and then its inverse are made on demand and go stale with every
    // refresh: most moved objects are asked only for their pose.
    void MarkWorldDirty();
    void RefreshWorld() const;
    void BuildMatrix() const;
    glm::vec3 ParentTimesLocalPosition() const;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable glm::mat4 _worldMatrix{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::vec3 _worldPosition{0.0f};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _worldDirty = true;
    mutable bool _matrixStale = true;
    mutable bool _inverseStale = true;
    mutable std::uint64_t _worldVersion = 0;
    static inline std::uint64_t s_worldVersions = 0;
};

}  // namespace Engine
