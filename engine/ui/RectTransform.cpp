/*
 * Keeps a UI element's rectangle in step with its anchors and its parent, working it out on
 * demand. Setters only adjust stored fields and set _dirty; GetRect asks IsStale, which compares
 * what was seen last time with the chain of parents, and runs Recompute when something differs.
 * Recompute refreshes the parent first, places the Transform, raises _rectVersion so children
 * notice, and tells listeners about a new size. Code that reads the Transform's matrix must
 * therefore call GetRect before it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIBatch.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.min(), b.min());
    // Taking the maximum with lo turns rectangles that do not meet into an empty one: 0..10 and
    // 20..30 give 20..20.
    const glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return MinMax(lo, hi);
}

void RectTransform::Awake() {
    _dirty = true;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    _anchorMin = v;
    _dirty = true;
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    _anchorMax = v;
    _dirty = true;
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    _dirty = true;
}
void RectTransform::SetPivot(glm::vec2 v) {
    _pivot = v;
    _dirty = true;
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    _anchoredPosition = v;
    _dirty = true;
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    _sizeDelta = v;
    _dirty = true;
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 change = v - GetOffsetMin();
    // Only the lower-left edges move. With pivot 0.5 and a change of 10, the size drops by 10 and
    // the pivot moves 5, so the lower edge goes up by 10 and the upper edge stays.
    _sizeDelta -= change;
    _anchoredPosition += change * (glm::vec2(1.0f) - _pivot);
    _dirty = true;
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 change = v - GetOffsetMax();
    _sizeDelta += change;
    _anchoredPosition += change * _pivot;
    _dirty = true;
}

void RectTransform::StretchToParent() {
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _anchoredPosition = glm::vec2(0.0f);
    _sizeDelta = glm::vec2(0.0f);
    _dirty = true;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0.0f;
    if (RectTransform* parent = GetParentRect()) parentSize = parent->GetRect().size()[axis];
    // Solves Recompute's size sum for the size delta: a parent of 800 with anchors 0.25 and 0.75
    // supplies 400, so a size of 500 needs 100.
    _sizeDelta[axis] = size - parentSize * (_anchorMax[axis] - _anchorMin[axis]);
    _dirty = true;
}

RectTransform* RectTransform::GetParentRect() const {
    const Transform* parent = GetTransform() ? GetTransform()->GetParent() : nullptr;
    if (!parent) return nullptr;
    // The rectangle found by the last Recompute still holds while neither the parent nor the
    // hierarchy version has changed, which saves the component lookup.
    if (parent == _seenParentTransform && _seenHierarchyVersion == GameObject::GetHierarchyVersion())
        return _seenParentRect.Get();
    return parent->GetGameObject()->GetComponent<RectTransform>();
}

bool RectTransform::IsStale() const {
    if (_dirty) return true;
    const Transform* parent = GetTransform()->GetParent();
    if (parent != _seenParentTransform) return true;
    if (_seenHierarchyVersion != GameObject::GetHierarchyVersion()) {
        // Something was attached or moved somewhere; only a different parent
        // rectangle matters here.
        RectTransform* now = parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
        if (now != _seenParentRect.Get()) return true;
        auto* self = const_cast<RectTransform*>(this);
        // Noting the new version, though the method is const, saves this lookup on later calls
        // until the hierarchy changes again.
        self->_seenHierarchyVersion = GameObject::GetHierarchyVersion();
    }
    // The version catches a parent that was already refreshed through another caller and so no
    // longer counts as stale itself.
    if (RectTransform* p = _seenParentRect.Get()) return p->IsStale() || p->_rectVersion != _seenParentVersion;
    return _seenParentRect.IsStale();
}

const Rect& RectTransform::GetRect() {
    if (IsStale()) Recompute();
    return _rect;
}

void RectTransform::ForceUpdate() {
    _dirty = true;
    Recompute();
}

void RectTransform::Recompute() {
    Transform* transform = GetTransform();
    const Transform* parentTransform = transform->GetParent();
    RectTransform* parent = parentTransform ? parentTransform->GetGameObject()->GetComponent<RectTransform>() : nullptr;

    // The anchors' corners in the parent's local space (its pivot at 0).
    glm::vec2 anchorLo(0.0f), anchorHi(0.0f);
    if (parent) {
        const Rect& p = parent->GetRect();
        anchorLo = p.min() + _anchorMin * p.size();
        anchorHi = p.min() + _anchorMax * p.size();
    }
    // A parent spanning -100..100, anchors 0 and 1, pivot 0.5 and a size delta of -20 give a size
    // of 180, a reference of 0 and a rectangle from -90 to 90.
    const glm::vec2 size = (anchorHi - anchorLo) + _sizeDelta;
    const glm::vec2 reference = anchorLo + (anchorHi - anchorLo) * _pivot;
    const glm::vec2 pivotInParent = reference + _anchoredPosition;
    const Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};

    _seenParentTransform = parentTransform;
    _seenParentRect = parent;
    _seenParentVersion = parent ? parent->_rectVersion : 0;
    _seenHierarchyVersion = GameObject::GetHierarchyVersion();
    // Cleared before the Transform is placed and listeners run, so a change they make sets it
    // again and is not lost.
    _dirty = false;

    if (!_drivenByCanvas) {
        const glm::vec3& local = transform->GetLocalPosition();
        if (local.x != pivotInParent.x || local.y != pivotInParent.y)
            transform->SetLocalPosition({pivotInParent.x, pivotInParent.y, local.z});
    }
    // The rectangle is relative to its own pivot, so moving the element alone leaves it equal and
    // children need no refresh.
    if (rect != _rect) {
        _rect = rect;
        ++_rectVersion;
    }
    if (_rect.size() != _notifiedSize) NotifySizeChanged();
}

void RectTransform::NotifySizeChanged() {
    _notifiedSize = _rect.size();
    // A listener that resizes this rectangle is heard on the next refresh,
    // not recursively.
    if (_notifying) return;
    _notifying = true;
    for (UIBehaviour* b : GetGameObject()->GetComponents<UIBehaviour>()) {
        if (!b->IsActiveAndEnabled()) continue;
        try {
            b->OnRectTransformDimensionsChange();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // Iterating over a copy lets a listener add or remove listeners; one removed during the round
    // is still called in it.
    const auto snapshot = _listeners;
    for (const Listener& l : snapshot) {
        try {
            l.call(*this);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    _notifying = false;
}

std::uint64_t RectTransform::AddSizeChangedListener(SizeListener listener) {
    _listeners.push_back({++_nextListener, std::move(listener)});
    return _nextListener;
}

void RectTransform::RemoveSizeChangedListener(std::uint64_t id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

const RectTransform::Siblings& RectTransform::GetSiblings() {
    // The version covers the whole hierarchy, so a change elsewhere also refills this cache.
    const std::uint64_t version = GameObject::GetHierarchyVersion();
    // A destroyed component does not move the version; its handle reads null.
    if (version != _siblingsVersion) {
        _siblingsVersion = version;
        GameObject* go = GetGameObject();
        _siblings.graphic = go->GetComponent<Graphic>();
        _siblings.mask = go->GetComponent<Mask>();
        _siblings.clip = go->GetComponent<RectMask2D>();
        _siblings.canvas = go->GetComponent<Canvas>();
        _siblings.groups.clear();
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) _siblings.groups.emplace_back(g);
        _siblings.materialModifiers = go->GetComponent<IMaterialModifier>() != nullptr;
    }
    return _siblings;
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) {
    const Rect& r = GetRect();
    // Read after GetRect, which may have moved this Transform and those above it.
    const glm::mat4& m = GetTransform()->GetLocalToWorldMatrix();
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(corners[i], 0.0f, 1.0f));
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screenPoint, glm::vec2& local) {
    // The refresh places the Transform (and those above it) first, so a
    // pointer that comes before the next canvas pass meets the element
    // where it is now, not where it was.
    GetRect();
    // Screen-space canvases lay their world out in window pixels, viewed
    // straight down z: the point is the line (x, y, any z) met with the
    // element's plane (local z = 0). The rectangles up the chain are
    // refreshed first, so the Transforms they drive are where they belong.
    GetRect();
    const glm::mat4 inverse = glm::inverse(GetTransform()->GetLocalToWorldMatrix());
    const glm::vec4 origin = inverse * glm::vec4(screenPoint, 0.0f, 1.0f);
    const glm::vec4 direction = inverse * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f);
    // The element is seen edge-on here, so the line runs along its plane and has no single meeting
    // point.
    if (std::abs(direction.z) < 1e-6f) return false;
    // Solves origin.z + t * direction.z = 0; with origin.z 4 and direction.z 0.5, t is -8.
    const float t = -origin.z / direction.z;
    local = glm::vec2(origin) + t * glm::vec2(direction);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) {
    glm::vec2 local;
    // The order matters: local has no value when the conversion fails.
    return ScreenPointToLocal(screenPoint, local) && GetRect().Contains(local);
}

}  // namespace Engine::UI
