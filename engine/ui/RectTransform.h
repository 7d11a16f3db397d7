#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle.
//
// anchorMin/anchorMax pick two points of the parent's rectangle (0..1 on each
// axis); the element's corners sit at offsetMin/offsetMax from them. The same
// placement reads as anchoredPosition (the pivot's offset from the anchor
// reference point, the pivot-weighted point between the anchors) plus
// sizeDelta (the size minus the anchors' span). Equal anchors give a fixed
// size; anchors 0 and 1 stretch with the parent.
//
// How it sits with the kernel's Transform: the Transform stays the object's
// one placement (and stays final), and this component drives it: the local
// position's x and y are written from the rectangle, rotation, scale and z
// stay the Transform's own. A Transform subclass was the other choice, but
// every object is created with a plain Transform as component 0, templates
// and Instantiate copy it specially, and 3D code under a canvas (a 3D avatar
// view) must keep working unchanged; a driving component needs no kernel
// change and keeps routines, handles and Instantiate exactly as they are.
// The price: code must place UI objects through this component, since a
// position written to the Transform is overwritten on the next refresh.
//
// Local rectangle space: origin at the element's pivot, +x right, +y up,
// in the units of the canvas (reference pixels under a scaled canvas).
//
// Refresh is lazy and cached: reading the rectangle recomputes it only when
// this element, its parent's rectangle or its place in the hierarchy changed.
// The canvas pass refreshes every element before drawing, so Transform
// positions are current when the frame is drawn, and size-changed listeners
// run then at the latest.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldTable.h"

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;

// An axis-aligned rectangle: x, y its lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Inclusive of the lower-left edges, exclusive of the upper-right ones,
    // so two touching rectangles never both contain a point.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
    }
    static Rect MinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap (zero size when none).
    static Rect Intersect(const Rect& a, const Rect& b);
    friend bool operator==(const Rect&, const Rect&) = default;

    static void DescribeFields(auto& t) {
        t.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
    }
};

class RectTransform final : public Component {
public:
    // --- placement (designer fields) ---
    glm::vec2 GetAnchorMin() const { return _anchorMin; }
    glm::vec2 GetAnchorMax() const { return _anchorMax; }
    glm::vec2 GetPivot() const { return _pivot; }
    glm::vec2 GetAnchoredPosition() const { return _anchoredPosition; }
    glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Moves the pivot, keeping the anchored position (so the rectangle moves).
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    // Corner offsets from the anchors. Setting one keeps the other corner.
    glm::vec2 GetOffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    glm::vec2 GetOffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // Stretch over the whole parent: anchors 0 and 1, offsets and position 0.
    void StretchToParent();
    // The size along one axis (0 x, 1 y), keeping the pivot where it is:
    // sizeDelta becomes size minus the parent's anchor span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // --- computed ---
    // The rectangle in local space (origin at the pivot).
    const Rect& GetRect();
    glm::vec2 GetSize() { return GetRect().size(); }
    // The four corners in world space: lower-left, upper-left, upper-right,
    // lower-right (under a screen-space canvas: window pixels).
    void GetWorldCorners(glm::vec3 out[4]);
    // The world-space point `screenPoint` (window pixels) falls on, in this
    // rectangle's local space; false when the plane is edge-on.
    bool ScreenPointToLocal(glm::vec2 screenPoint, glm::vec2& local);
    bool ContainsScreenPoint(glm::vec2 screenPoint);

    // The parent object's RectTransform, or null for a UI root.
    RectTransform* GetParentRect() const;

    // Listeners of a change of the rectangle's size (after the refresh that
    // found it). Components on the object hear it through
    // UIBehaviour::OnRectTransformDimensionsChange as well.
    using SizeListener = std::function<void(RectTransform&)>;
    std::uint64_t AddSizeChangedListener(SizeListener listener);
    void RemoveSizeChangedListener(std::uint64_t id);

    // Brings the rectangle and the driven Transform position up to date now.
    void ForceUpdate();
    // A root canvas places its own Transform; the rectangle then writes no
    // position (set by Canvas).
    void SetDrivenByCanvas(bool driven) { _drivenByCanvas = driven; }

    // Moves on every time any element's rectangle is recomputed to a new
    // value; a child compares its parent's to know when to recompute.
    std::uint64_t GetRectVersion() const { return _rectVersion; }

    // The toolkit components on this object, looked up again only after a
    // hierarchy change (the canvas pass asks for them every frame). Enabled
    // flags are the caller's to check.
    struct Siblings {
        Ref<Graphic> graphic;
        Ref<Mask> mask;
        Ref<RectMask2D> clip;
        Ref<Canvas> canvas;
        std::vector<Ref<CanvasGroup>> groups;
        bool materialModifiers = false;  // an IMaterialModifier is on the object
    };
    const Siblings& GetSiblings();

    void Awake() override;

    static void DescribeFields(auto& t) {
        t.Custom(
             "anchorMin", [](RectTransform& r, const Json& j, ReadContext& c) { ReadVec(r._anchorMin, j, c); r.MarkDirty(); },
             [](const RectTransform& r, WriteContext& c) { return FieldCodec<glm::vec2>::Write(r._anchorMin, c); })
            .Custom(
                "anchorMax", [](RectTransform& r, const Json& j, ReadContext& c) { ReadVec(r._anchorMax, j, c); r.MarkDirty(); },
                [](const RectTransform& r, WriteContext& c) { return FieldCodec<glm::vec2>::Write(r._anchorMax, c); })
            .Custom(
                "pivot", [](RectTransform& r, const Json& j, ReadContext& c) { ReadVec(r._pivot, j, c); r.MarkDirty(); },
                [](const RectTransform& r, WriteContext& c) { return FieldCodec<glm::vec2>::Write(r._pivot, c); })
            .Custom(
                "anchoredPosition",
                [](RectTransform& r, const Json& j, ReadContext& c) { ReadVec(r._anchoredPosition, j, c); r.MarkDirty(); },
                [](const RectTransform& r, WriteContext& c) { return FieldCodec<glm::vec2>::Write(r._anchoredPosition, c); })
            .Custom(
                "sizeDelta", [](RectTransform& r, const Json& j, ReadContext& c) { ReadVec(r._sizeDelta, j, c); r.MarkDirty(); },
                [](const RectTransform& r, WriteContext& c) { return FieldCodec<glm::vec2>::Write(r._sizeDelta, c); });
    }

private:
    static void ReadVec(glm::vec2& v, const Json& j, ReadContext& c) { FieldCodec<glm::vec2>::Read(j, v, c); }
    void MarkDirty() { _dirty = true; }
    bool IsStale() const;
    void Recompute();
    void NotifySizeChanged();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};

    Rect _rect;
    bool _dirty = true;
    bool _drivenByCanvas = false;
    bool _notifying = false;
    std::uint64_t _rectVersion = 0;
    // What the cached rectangle was computed from.
    const void* _seenParentTransform = nullptr;
    Ref<RectTransform> _seenParentRect;
    std::uint64_t _seenParentVersion = 0;
    std::uint64_t _seenHierarchyVersion = ~0ull;
    glm::vec2 _notifiedSize{-1.0f};
    Siblings _siblings;
    std::uint64_t _siblingsVersion = ~0ull;
    struct Listener {
        std::uint64_t id;
        SizeListener call;
    };
    std::vector<Listener> _listeners;
    std::uint64_t _nextListener = 0;
};

}  // namespace Engine::UI
