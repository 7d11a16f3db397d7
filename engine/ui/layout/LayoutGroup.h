#pragma once
// Base of the layout groups: gathers the children it arranges (active, with
// a RectTransform, not ignoring layout), offers the sizes they need to its
// own parent, and places them inside its rectangle less the padding.
//
// A placed child is anchored at its parent's top-left corner and positioned
// from there, so offsets along y grow downwards from the top edge (`pos` in
// SetChildAlongAxis is the distance from the left or top padding edge).
//
// The group marks itself dirty when it is enabled or disabled, when its size
// changes, when a designer field changes through a setter, and when its set
// of children changes (checked once per frame, late, before drawing).
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/kernel/FieldTable.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine::UI {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
    static void DescribeFields(auto& t) {
        t.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

// Where children sit in the space they leave free: rows upper, middle,
// lower, columns left, centre, right.
enum class ChildAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::ChildAlignment> {
    static const std::vector<std::pair<UI::ChildAlignment, std::string_view>>& Get() {
        using A = UI::ChildAlignment;
        static const std::vector<std::pair<A, std::string_view>> names{
            {A::UpperLeft, "UpperLeft"},   {A::UpperCenter, "UpperCenter"},   {A::UpperRight, "UpperRight"},
            {A::MiddleLeft, "MiddleLeft"}, {A::MiddleCenter, "MiddleCenter"}, {A::MiddleRight, "MiddleRight"},
            {A::LowerLeft, "LowerLeft"},   {A::LowerCenter, "LowerCenter"},   {A::LowerRight, "LowerRight"}};
        return names;
    }
};
}  // namespace Engine

namespace Engine::UI {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset GetPadding() const { return _padding; }
    void SetPadding(RectOffset padding) { Set(_padding, padding); }
    ChildAlignment GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(ChildAlignment a) { Set(_childAlignment, a); }

    // --- ILayoutElement: what the children need, plus padding ---
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    // The children found by the last width pass.
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;

    // Queues this group for the next rebuild.
    void SetDirty();

    static void DescribeFields(auto& t) {
        t.Field("padding", &LayoutGroup::_padding).Field("childAlignment", &LayoutGroup::_childAlignment);
    }

protected:
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // 0, 0.5 or 1: the alignment's share of free space before the children.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of the given size starts along the axis, after the
    // padding and the alignment's share of the space left over.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge and
    // gives it `size` along the axis; without a size it keeps its own.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    void SetChildAlongAxis(RectTransform* child, int axis, float pos);

    template <typename V>
    void Set(V& field, V value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    // A hash of which children there are, in order, and whether each is
    // active, to notice added, removed, moved or toggled ones each frame
    // without keeping a copy of the list.
    std::uint64_t ChildrenSignature() const;

    RectOffset _padding;
    ChildAlignment _childAlignment = ChildAlignment::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    glm::vec2 _totalMin{0.0f}, _totalPreferred{0.0f}, _totalFlexible{0.0f};
    std::uint64_t _seenChildren = 0;
};

}  // namespace Engine::UI
