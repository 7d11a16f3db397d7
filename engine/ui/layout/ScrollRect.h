#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging
// and the wheel.
//
// Bounds are compared in the viewport's local space. The content's bounds
// are never taken smaller than the viewport (a short list counts as
// viewport-sized, placed by its pivot), so "in bounds" means the content
// covers the viewport. Movement types:
// - Unrestricted: the content goes anywhere;
// - Elastic: it may be pulled past an edge, with growing resistance, and
//   springs back (over about `elasticity` seconds) once released;
// - Clamped: it stops at the edges.
// After a drag the content keeps the drag's velocity (inertia), slowed to
// `decelerationRate` of itself per second. Motion runs on unscaled time, so a
// paused game still scrolls.
//
// Normalised position: 0 shows the content's left / bottom edge, 1 its
// right / top edge (a list anchored at its top starts at vertical 1).
// onValueChanged is raised with the normalised position whenever the
// content moved or changed size.
#include <glm/vec2.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/interaction/UIEvent.h"

namespace Engine::UI {

class RectTransform;

// An axis-aligned box by centre and half-size (as content bounds are read).
struct Bounds2D {
    glm::vec2 center{0.0f};
    glm::vec2 extents{0.0f};
    glm::vec2 min() const { return center - extents; }
    glm::vec2 max() const { return center + extents; }
    glm::vec2 size() const { return extents * 2.0f; }
    static Bounds2D MinMax(glm::vec2 lo, glm::vec2 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    // The visible window; none: the scroll view's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring back takes, about
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after one second
    float scrollSensitivity = 1.0f;   // content units per wheel click
    UIEvent<glm::vec2> onValueChanged;

    // Content units per second.
    glm::vec2 GetVelocity() const { return _velocity; }
    void SetVelocity(glm::vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return _dragging; }

    glm::vec2 GetNormalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    float GetHorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float GetVerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The content's bounds in the viewport's space (at least viewport-sized)
    // and the viewport's own, as of now.
    Bounds2D GetContentBounds();
    Bounds2D GetViewBounds();

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void DescribeFields(auto& t) {
        t.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    }

private:
    RectTransform* ViewRect();
    void UpdateBounds();
    // How far the content must move so that, moved by `delta` first, it
    // covers the viewport again (0 when it does, or when unrestricted).
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();
    void RebuildPendingLayout();

    Bounds2D _contentBounds, _viewBounds;
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    bool _scrolling = false;  // the last motion came from the wheel
    glm::vec2 _pointerStartLocalCursor{0.0f};
    glm::vec2 _contentStartPosition{0.0f};
    glm::vec2 _prevPosition{0.0f};
    Bounds2D _prevContentBounds, _prevViewBounds;
    bool _hasPrev = false;
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::ScrollRect::MovementType> {
    static const std::vector<std::pair<UI::ScrollRect::MovementType, std::string_view>>& Get() {
        using M = UI::ScrollRect::MovementType;
        static const std::vector<std::pair<M, std::string_view>> names{
            {M::Unrestricted, "Unrestricted"}, {M::Elastic, "Elastic"}, {M::Clamped, "Clamped"}};
        return names;
    }
};
}  // namespace Engine
