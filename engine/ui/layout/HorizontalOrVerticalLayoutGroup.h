#pragma once
// Rows and columns: children one after the other along the group's axis,
// `spacing` apart, each filling (or aligned in) the other axis.
//
// Along the axis, children get their preferred sizes when the group has the
// room; with less room every child shrinks towards its minimum by the same
// share; extra room goes to flexible children in proportion to their
// flexibility, or, with none flexible, leaves the row where the alignment
// puts it. childControlWidth/Height: the group sets the children's sizes
// from their layout sizes (else it only places them, with the sizes they
// have). childForceExpandWidth/Height: every child counts as at least
// flexible 1, so children share extra room.
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float v) { Set(_spacing, v); }
    bool GetChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { Set(_childForceExpandWidth, v); }
    bool GetChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool v) { Set(_childForceExpandHeight, v); }
    bool GetChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool v) { Set(_childControlWidth, v); }
    bool GetChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool v) { Set(_childControlHeight, v); }
    // Last child first.
    bool GetReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool v) { Set(_reverseArrangement, v); }

    static void DescribeFields(auto& t) {
        LayoutGroup::DescribeFields(t);
        t.Field("spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
            .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight)
            .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::_reverseArrangement);
    }

protected:
    // Sums the children along the group's axis, takes the largest across it.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    // The children's sizes found by the last CalcAlongAxis of each axis, in
    // rectChildren order; the placing pass of that axis, which always runs
    // right after it, reads them instead of asking every child again.
    struct ChildSizes {
        float min, preferred, flexible;
    };
    std::vector<ChildSizes> _childSizes[2];

    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _reverseArrangement = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine::UI
