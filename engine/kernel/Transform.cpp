/*
 * Caches a transform's world pose over its local values and edits the parent and child links that
 * the cache depends on. Setters store local values and call MarkWorldDirty; a later read runs
 * RefreshWorld, which brings dirty ancestors up to date first, while the matrix and its inverse
 * wait until they are asked for. World-space setters convert through the parent into local values.
 * SetParent also maintains the scene's root list and tells World when the object leaves dormancy
 * or may change its active state.
 */
#include "engine/kernel/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/World.h"

namespace Engine {
namespace {

// m * (p, 1) for the three components we keep, summed in the order glm's
// product sums them ((x + y) + (z + w), with w times 1 exact), so the bits are
// the same without the fourth lane.
glm::vec3 TimesPoint(const glm::mat4& m, const glm::vec3& p) {
    return (glm::vec3(m[0]) * p.x + glm::vec3(m[1]) * p.y) + (glm::vec3(m[2]) * p.z + glm::vec3(m[3]));
}

}  // namespace

// Only the quaternion is stored, so angles that were set may come back as a different triple
// describing the same rotation.
glm::vec3 Transform::GetLocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(_localRotation));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    _localRotation = glm::quat(glm::radians(degrees));
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    if (_worldDirty) return;
    _worldDirty = true;
    for (Transform* child : _children) child->MarkWorldDirty();
}

void Transform::RefreshWorld() const {
    if (_parent) {
        // The lines below read the parent's cached rotation field directly, so the parent must be
        // clean first; the recursion climbs as far as ancestors are dirty.
        if (_parent->_worldDirty) _parent->RefreshWorld();
        _worldRotation = _parent->_worldRotation * _localRotation;
        _lossyScale = _parent->GetLossyScale() * _localScale;
        _worldPosition = ParentTimesLocalPosition();
    } else {
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
        _worldPosition = _localPosition;
    }
    _worldDirty = false;
    _matrixStale = true;
    // The counter is shared by all transforms and incremented before use, so a computed pose gets
    // at least 1 and never the 0 that WorldVersion reports for a dirty one.
    _worldVersion = ++s_worldVersions;
}

// The local matrix is translate * rotate * scale written out: the columns
// of the rotation times the scale, then the position. The full products give
// the same values (their other terms multiply by exact 0s and 1s); at most
// the sign of a zero entry differs.
void Transform::BuildMatrix() const {
    const glm::mat3 r = glm::mat3_cast(_localRotation);
    glm::mat4 local;
    local[0] = glm::vec4(r[0] * _localScale.x, 0.0f);
    local[1] = glm::vec4(r[1] * _localScale.y, 0.0f);
    local[2] = glm::vec4(r[2] * _localScale.z, 0.0f);
    local[3] = glm::vec4(_localPosition, 1.0f);
    // Fetching the parent's matrix may build it in turn, up to the root.
    _worldMatrix = _parent ? _parent->GetLocalToWorldMatrix() * local : local;
    _matrixStale = false;
    _inverseStale = true;
}

// Kept apart from the matrix's last column (the same terms summed in another
// order) so a cached position reads exactly as a computed one.
glm::vec3 Transform::ParentTimesLocalPosition() const {
    return TimesPoint(_parent->GetLocalToWorldMatrix(), _localPosition);
}

const glm::mat4& Transform::GetWorldToLocalMatrix() const {
    // This call has to come before the test below: it may rebuild the matrix, which is what marks
    // the inverse stale.
    const glm::mat4& world = GetLocalToWorldMatrix();
    if (_inverseStale) {
        _worldToLocal = glm::inverse(world);
        _inverseStale = false;
    }
    return _worldToLocal;
}

void Transform::SetPosition(const glm::vec3& p) {
    // The inverse of the parent's matrix turns the world point into a local one. With a parent at
    // x = 10, unrotated and scaled by 2, a target of x = 14 stores (14 - 10) / 2 = 2.
    _localPosition = _parent ? TimesPoint(_parent->GetWorldToLocalMatrix(), p) : p;
    MarkWorldDirty();
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent times local, so the parent's part is cancelled from the left. If
    // parent and q are both 90 degrees about y, the local rotation becomes identity.
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->GetRotation()) * q : q);
    MarkWorldDirty();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::GetEulerAngles() const {
    return glm::degrees(glm::eulerAngles(GetRotation()));
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return TimesPoint(GetLocalToWorldMatrix(), p);
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return TimesPoint(GetWorldToLocalMatrix(), p);
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return GetRotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(GetRotation()) * d;
}
glm::vec3 Transform::Forward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - GetPosition();
    // A target on top of this object gives no direction to normalise, so the rotation is left as
    // it was.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAt looks down -z; our forward is +z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
}

// Walks one name per level and takes the first direct child that matches, without going back to
// try a later sibling of the same name. An empty path returns this transform itself, and "Body/"
// finds the same child as "Body".
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->_children) {
            if (child->GetGameObject()->GetName() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        // The npos test ends the walk after the last name: npos + 1 wraps to 0, so substr would
        // return the whole rest and search for that name again one level down.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<std::size_t>(it - _parent->_children.begin());
    }
    // Roots are ordered by their scene's list; a root without a scene reports 0.
    if (Scene* scene = GetGameObject()->_scene) {
        auto it = std::find(scene->_roots.begin(), scene->_roots.end(), GetGameObject());
        return static_cast<std::size_t>(it - scene->_roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    // Erasing first makes index the final position. In A, B, C, moving A to 1 leaves B, C and then
    // gives B, A, C. Roots are not reordered here.
    std::erase(list, this);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), this);
}

void Transform::SetAsLastSibling() {
    // The count still includes this transform, so it is one past the end after the erase, and
    // SetSiblingIndex clamps it: with 3 children, min(3, 2) = 2.
    if (_parent) SetSiblingIndex(_parent->_children.size());
}

void Transform::ResetLocal() {
    _localPosition = glm::vec3(0.0f);
    _localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _localScale = glm::vec3(1.0f);
    MarkWorldDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject* go = GetGameObject();
    // IsChildOf also counts the object itself, so self-parenting is refused too. Nothing has
    // changed yet at this point; a cycle would keep the upward walks such as GetRoot from ending.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: " + go->GetName() + " cannot become a child of its own descendant");
        return;
    }
    // Everything about the old place is read before the links are cut, since these values depend
    // on the old parent, and _scene and _template are cleared below.
    const glm::vec3 position = GetPosition();
    const glm::quat rotation = GetRotation();
    const glm::vec3 scale = GetLossyScale();
    const bool wasDormant = World::IsDormant(go);
    const bool wasActive = go->ActiveInHierarchy();
    Scene* oldScene = go->GetScene();
    const bool wasTemplate = go->IsTemplate();

    if (_parent) {
        std::erase(_parent->_children, this);
    } else if (go->_scene) {
        std::erase(go->_scene->_roots, go);
    }
    go->_scene = nullptr;
    go->_template = false;
    _parent = parent;
    ++GameObject::s_hierarchyVersion;
    // Needed even when the local values are kept, because the same local values give another world
    // pose under another parent.
    MarkWorldDirty();
    if (parent) {
        parent->_children.push_back(this);
    } else {
        // A child that becomes a root stays in its scene (or template).
        go->_template = wasTemplate;
        // An unloaded scene takes no new roots; the object then stays without a scene.
        if (oldScene && oldScene->_state != Scene::State::Unloaded) {
            go->_scene = oldScene;
            oldScene->_roots.push_back(go);
        }
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = _parent ? _parent->GetLossyScale() : glm::vec3(1.0f);
        // Each axis is divided by the new parent's scale: a world scale of 6 under a parent scale
        // of 2 stores 3. Where the parent's scale is 0, the old world scale is stored as the local
        // one to avoid the division.
        _localScale = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
        MarkWorldDirty();
    }
    // Comes last so that World sees the final links and placement. Leaving dormancy wakes the
    // object, a move between live places passes on the earlier active state, and an object that
    // ends up dormant gets neither call.
    const bool nowDormant = World::IsDormant(go);
    if (wasDormant && !nowDormant) {
        World::Wake(go);
    } else if (!wasDormant && !nowDormant) {
        World::ActiveChanged(go, wasActive);
    }
}

}  // namespace Engine
