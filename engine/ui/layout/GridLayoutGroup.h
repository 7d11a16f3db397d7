/*
 * Holds the grid's settings and hooks them into the layout passes. Every setter goes through the
 * base's Set, which ignores an equal value and otherwise marks the group for a rebuild. Both
 * SetLayout overrides lead to one routine told apart by its axis number, 0 for horizontal and 1
 * for vertical. DescribeFields lists the settings by name, and the tables at the end pair each
 * enum value with its text.
 */
#pragma once
// Children in a grid of equal cells. Cells fill rows (startAxis Horizontal)
// or columns (Vertical) from the start corner; the number of columns comes
// from the constraint (a fixed column or row count) or, when flexible, from
// how many cells fit the group's width. The block of cells is aligned in the
// group by childAlignment.
#include <glm/vec2.hpp>

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup final : public LayoutGroup {
public:
    // The numbers matter: SetCellsAlongAxis takes value % 2 as right and value / 2 as lower, so
    // LowerLeft = 2 splits into 0 and 1. Reordering the values would move the start corner.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Flexible derives both counts from the group's rectangle; the fixed kinds take one count from
    // _constraintCount and derive the other from the number of children.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner GetStartCorner() const { return _startCorner; }
    void SetStartCorner(Corner v) { Set(_startCorner, v); }
    Axis GetStartAxis() const { return _startAxis; }
    void SetStartAxis(Axis v) { Set(_startAxis, v); }
    glm::vec2 GetCellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 v) { Set(_cellSize, v); }
    glm::vec2 GetSpacing() const { return _spacing; }
    void SetSpacing(glm::vec2 v) { Set(_spacing, v); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint v) { Set(_constraint, v); }
    // Columns or rows for the fixed constraints; at least 1.
    int GetConstraintCount() const { return _constraintCount; }
    // The floor of 1 matters because the count becomes a divisor when children are spread over
    // rows and columns.
    void SetConstraintCount(int v) { Set(_constraintCount, std::max(1, v)); }

    // Gathers the children as well as measuring them, so it runs before the other three passes.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    // Positions the children on both axes, not just vertically, since a cell's column and row are
    // found together.
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    // Describes the base's padding and alignment first, then the grid's own fields.
    static void DescribeFields(auto& t) {
        LayoutGroup::DescribeFields(t);
        t.Field("startCorner", &GridLayoutGroup::_startCorner)
            .Field("startAxis", &GridLayoutGroup::_startAxis)
            .Field("cellSize", &GridLayoutGroup::_cellSize)
            .Field("spacing", &GridLayoutGroup::_spacing)
            .Field("constraint", &GridLayoutGroup::_constraint)
            .Field("constraintCount", &GridLayoutGroup::_constraintCount);
    }

private:
    // Axis 0 only sizes the children; axis 1 places them.
    void SetCellsAlongAxis(int axis);

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    // Imposed on every arranged child, whatever sizes the child itself would offer.
    glm::vec2 _cellSize{100.0f, 100.0f};
    // Gaps between neighbouring cells only; the outer edges are left to the padding.
    glm::vec2 _spacing{0.0f, 0.0f};
    Constraint _constraint = Constraint::Flexible;
    // Read only under the two fixed constraints; a flexible grid ignores it.
    int _constraintCount = 2;
};

}  // namespace Engine::UI

namespace Engine {
// The specialisation has to stand in a namespace enclosing the primary template's, so Engine::UI
// is closed before it.
template <>
struct EnumNames<UI::GridLayoutGroup::Corner> {
    static const std::vector<std::pair<UI::GridLayoutGroup::Corner, std::string_view>>& Get() {
        using C = UI::GridLayoutGroup::Corner;
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. A value added to Corner needs its own pair here.
        static const std::vector<std::pair<C, std::string_view>> names{{C::UpperLeft, "UpperLeft"},
                                                                       {C::UpperRight, "UpperRight"},
                                                                       {C::LowerLeft, "LowerLeft"},
                                                                       {C::LowerRight, "LowerRight"}};
        return names;
    }
};
template <>
struct EnumNames<UI::GridLayoutGroup::Axis> {
    static const std::vector<std::pair<UI::GridLayoutGroup::Axis, std::string_view>>& Get() {
        using A = UI::GridLayoutGroup::Axis;
        // The names are string literals, so the views never dangle.
        static const std::vector<std::pair<A, std::string_view>> names{{A::Horizontal, "Horizontal"},
                                                                       {A::Vertical, "Vertical"}};
        return names;
    }
};
template <>
struct EnumNames<UI::GridLayoutGroup::Constraint> {
    static const std::vector<std::pair<UI::GridLayoutGroup::Constraint, std::string_view>>& Get() {
        using C = UI::GridLayoutGroup::Constraint;
        // Values are paired with names explicitly, so the order of entries need not follow the
        // enum's numbers.
        static const std::vector<std::pair<C, std::string_view>> names{
            {C::Flexible, "Flexible"},
            {C::FixedColumnCount, "FixedColumnCount"},
            {C::FixedRowCount, "FixedRowCount"}};
        return names;
    }
};

}  // namespace Engine
