/*
 * Moves a content rectangle by its anchored position, from pointer events as they arrive and from
 * LateUpdate for spring, glide and notification. The event handlers place the content directly;
 * LateUpdate then settles pending layout, refreshes the bounds, moves content that is not being
 * dragged, measures the drag's velocity and raises onValueChanged. CalculateOffset reads the
 * cached _contentBounds and _viewBounds, so UpdateBounds has to run before it whenever the
 * content, viewport or layout may have changed.
 */
#include "engine/ui/layout/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {
namespace {

// How far the content follows a pull of `overStretching` past an edge: less
// and less the further it is pulled, never more than the viewport's size.
float RubberDelta(float overStretching, float viewSize) {
    // Without this an empty viewport would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // In a viewport of 100, a pull of 100 gives about 35 and a pull of 200 about 52; the fraction
    // stays below 1 however long the pull.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards `target` (the smoothing of Game
// Programming Gems 4, 1.10): reaches it in about `smoothTime` without
// overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite, so an elasticity of 0 becomes a nearly instant snap.
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on; it then lands
    // exactly there and drops its speed.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

bool Same(const Bounds2D& a, const Bounds2D& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() {
    if (RectTransform* v = viewport.Get()) return v;
    return GetRectTransform();
}

// Forgetting the last snapshot makes the next LateUpdate with a content raise onValueChanged even
// if nothing moved.
void ScrollRect::OnEnable() {
    _hasPrev = false;
}

// With _dragging cleared, further OnDrag calls do nothing until a new OnBeginDrag, and no old
// velocity is left to glide on after enabling again.
void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::RebuildPendingLayout() {
    // The content's size comes from its layout; read it as it will be drawn.
    if (LayoutRebuilder::PendingCount() > 0 && !LayoutRebuilder::IsRebuilding())
        LayoutRebuilder::RebuildDirtyLayouts();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    if (!view) return;
    const Rect& viewRect = view->GetRect();
    _viewBounds = Bounds2D::MinMax(viewRect.min(), viewRect.max());
    RectTransform* c = content.Get();
    if (!c) {
        _contentBounds = Bounds2D{};
        return;
    }
    glm::vec3 corners[4];
    c->GetWorldCorners(corners);
    Transform* viewTransform = view->GetTransform();
    // The extremes start inverted so the first corner replaces both. All four corners are taken
    // through world space, so the box also encloses a content that is rotated or scaled against
    // the viewport.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : corners) {
        const glm::vec3 local = viewTransform->InverseTransformPoint(corner);
        lo = glm::min(lo, glm::vec2(local));
        hi = glm::max(hi, glm::vec2(local));
    }
    glm::vec2 size = hi - lo;
    glm::vec2 center = (lo + hi) * 0.5f;
    // Content smaller than the viewport counts as viewport-sized, grown
    // around its pivot, so a short list rests where its pivot puts it.
    const glm::vec2 pivot = c->GetPivot();
    const glm::vec2 viewSize = _viewBounds.size();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - size[axis];
        if (excess > 0.0f) {
            // With a viewport 100 high, content 40 high and pivot y 1, the excess is 60 and the
            // centre drops by 30, so the top edge stays put and the box grows downwards.
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewSize[axis];
        }
    }
    _contentBounds = {center, size * 0.5f};
}

Bounds2D ScrollRect::GetContentBounds() {
    UpdateBounds();
    return _contentBounds;
}

Bounds2D ScrollRect::GetViewBounds() {
    UpdateBounds();
    return _viewBounds;
}

// Works on the cached bounds, so `delta` must be measured from the content's current position.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 lo = _contentBounds.min() + delta;
    const glm::vec2 hi = _contentBounds.max() + delta;
    const glm::vec2 viewLo = _viewBounds.min(), viewHi = _viewBounds.max();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // If the viewport starts at 0 and the moved content at 10, the offset is -10. One edge per
        // axis is enough: content at least as large as the viewport cannot leave a gap on both
        // sides. The small tolerance keeps rounding from counting as a gap.
        if (lo[axis] > viewLo[axis] + 0.001f)
            offset[axis] = viewLo[axis] - lo[axis];
        else if (hi[axis] < viewHi[axis] - 0.001f)
            offset[axis] = viewHi[axis] - hi[axis];
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 now = c->GetAnchoredPosition();
    // An axis that is switched off keeps its present coordinate, whatever the caller asked for.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        c->SetAnchoredPosition(position);
        // Brings the cached bounds in line with the new position for later offset calculations.
        UpdateBounds();
    }
}

float ScrollRect::GetHorizontalNormalizedPosition() {
    UpdateBounds();
    const float hidden = _contentBounds.size().x - _viewBounds.size().x;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.0f) return _viewBounds.min().x > _contentBounds.min().x ? 1.0f : 0.0f;
    // Content 300 wide in a viewport of 100 hides 200; with its left edge 50 left of the
    // viewport's the result is 0.25.
    return (_viewBounds.min().x - _contentBounds.min().x) / hidden;
}

float ScrollRect::GetVerticalNormalizedPosition() {
    UpdateBounds();
    const float hidden = _contentBounds.size().y - _viewBounds.size().y;
    if (hidden <= 0.0f) return _viewBounds.min().y > _contentBounds.min().y ? 1.0f : 0.0f;
    return (_viewBounds.min().y - _contentBounds.min().y) / hidden;
}

glm::vec2 ScrollRect::GetNormalizedPosition() {
    return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The inverse of the getters: for 0.25 with 200 hidden, the content's low edge is wanted 50 below
// the viewport's. It sets the position directly rather than through SetContentAnchoredPosition, so
// it also works on an axis the user cannot scroll.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    RebuildPendingLayout();
    UpdateBounds();
    const float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    const float wantedMin = _viewBounds.min()[axis] - value * hidden;
    const float move = wantedMin - _contentBounds.min()[axis];
    glm::vec2 position = c->GetAnchoredPosition();
    if (std::abs(move) > 0.01f) {
        position[axis] += move;
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
    // Otherwise a glide still under way would carry the content off the position just set.
    _velocity[axis] = 0.0f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // A press stops a glide, so a finger can catch a moving list.
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    RectTransform* view = ViewRect();
    UpdateBounds();
    // From where the press began, so the content stays under the finger
    // instead of losing the drag threshold's worth of motion.
    if (!view->ScreenPointToLocal(eventData.pressPosition, _pointerStartLocalCursor)) return;
    // Paired with the cursor position stored above: OnDrag adds the whole pointer travel to this
    // start instead of summing steps, so earlier clamping or resistance does not build up.
    _contentStartPosition = content->GetAnchoredPosition();
    _dragging = true;
    _scrolling = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    glm::vec2 local;
    if (!ViewRect()->ScreenPointToLocal(eventData.position, local)) return;
    UpdateBounds();
    glm::vec2 position = _contentStartPosition + (local - _pointerStartLocalCursor);
    // Measured from the current position, because that is what the bounds refreshed above
    // describe.
    const glm::vec2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    // The full offset first puts the content at the edge, which is all Clamped needs. Elastic then
    // gives part of the pull back: 100 units past the edge of a 100-unit viewport leaves the
    // content about 35 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], _viewBounds.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can carry on from it as a glide.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content) return;
    RebuildPendingLayout();
    UpdateBounds();
    // A wheel turned towards the user (negative) shows what lies below:
    // the content moves up. A one-axis view takes either wheel axis.
    glm::vec2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical && !horizontal) {
        // The stronger wheel axis wins, so a sideways wheel can move a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (_dragging) _scrolling = true;
    glm::vec2 position = content->GetAnchoredPosition() + delta * scrollSensitivity;
    // Clamped content stops at the edge here; elastic content may go past it and is brought back
    // by LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
    // Makes the next LateUpdate spring back with three times the smoothing time; that call then
    // clears the flag.
    _scrolling = true;
}

void ScrollRect::UpdatePrevData() {
    _prevPosition = content ? content->GetAnchoredPosition() : glm::vec2(0.0f);
    _prevContentBounds = _contentBounds;
    _prevViewBounds = _viewBounds;
    _hasPrev = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    RebuildPendingLayout();
    UpdateBounds();
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    // While dragging, the pointer alone decides the position, so neither spring nor glide may act.
    if (!_dragging && dt > 0.0f && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Decided for each axis on its own: one can spring back while the other still glides.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                const float smoothTime = _scrolling ? elasticity * 3.0f : elasticity;
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
                // Speeds under one unit per second are cut to zero, so the motion ends instead of
                // creeping on.
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                _velocity[axis] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135, a
                // speed of 1000 falls to about 367 after half a second, in however many frames.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->GetAnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Must come before the snapshot is renewed below, since it compares with the previous
    // position.
    if (_dragging && inertia && dt > 0.0f) {
        const glm::vec2 newVelocity = (c->GetAnchoredPosition() - _prevPosition) / dt;
        // Blends towards the measured speed so one jerky frame does not set the release speed: a
        // frame of 0.02 s closes a fifth of the gap, one of 0.1 s or more closes all of it.
        _velocity += (newVelocity - _velocity) * std::min(1.0f, dt * 10.0f);
    }
    const bool changed = !_hasPrev || c->GetAnchoredPosition() != _prevPosition ||
                         !Same(_contentBounds, _prevContentBounds) || !Same(_viewBounds, _prevViewBounds);
    if (changed) {
        // Taken before the listeners run, so if one of them moves the content, the next LateUpdate
        // sees that as a new change.
        UpdatePrevData();
        onValueChanged.Invoke(GetNormalizedPosition());
    }
    _scrolling = false;
}

}  // namespace Engine::UI
