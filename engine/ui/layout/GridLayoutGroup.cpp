/*
 * Works out how much room a grid of equal cells asks for and then places the children in it. The
 * width pass gathers the children and must come first, since the other steps read the list it
 * leaves. The height pass turns the child count into rows, which for a flexible grid depends on
 * the width the group has by then. Placing waits for the vertical set pass, when both dimensions
 * are known.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
// Division rounded up: 10 children at 3 per line give (10 + 2) / 3 = 4 lines, and 0 children give
// 0.
int CeilDiv(int count, int per) {
    // The sum is done in long long because CellsThatFit can return INT_MAX as `per`, which would
    // overflow an int.
    return per <= 0 ? count : static_cast<int>((static_cast<long long>(count) + per - 1) / per);
}
// How many cells of `cell` with `spacing` fit `space`; at least one.
int CellsThatFit(float space, float cell, float spacing) {
    // Cells that take no room have no limit, and the early return also avoids dividing by zero.
    if (cell + spacing <= 0.0f) return INT_MAX;
    // n cells need only n - 1 gaps, so one spacing is added to the space before dividing: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
    // rounding down to one cell fewer.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // Refills rectChildren, so it has to run before the count is read.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns, since the root of 10 is
        // rounded up.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(GetPadding().horizontal());
    const float step = _cellSize.x + _spacing.x;
    // Each column counts one spacing, so the last one is taken off again: 3 columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340. The -1 states no opinion on flexible
    // size.
    SetLayoutInputForAxis(padding + step * minColumns - _spacing.x,
                          padding + step * preferredColumns - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Reads the width the group already has, so this is right only after the horizontal set
        // pass.
        const float width = GetRectTransform()->GetRect().width;
        const int columns =
            CellsThatFit(width - static_cast<float>(GetPadding().horizontal()), _cellSize.x, _spacing.x);
        // At width 350 without padding, cells of 100 with spacing 10 fit 3 to a row, so 7 children
        // need 3 rows.
        minRows = CeilDiv(count, columns);
    }
    const float space =
        static_cast<float>(GetPadding().vertical()) + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // The width pass only sizes the cells; placing needs both axes' counts.
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    const Rect rect = GetRectTransform()->GetRect();
    const RectOffset padding = GetPadding();
    int columns = 1, rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns =
            CellsThatFit(rect.width - static_cast<float>(padding.horizontal()), _cellSize.x, _spacing.x);
        rows = CellsThatFit(rect.height - static_cast<float>(padding.vertical()), _cellSize.y, _spacing.y);
    }
    // Splits the corner by its enum value: the remainder picks left or right, the quotient upper
    // or lower.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis, usedColumns, usedRows;
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = columns;
        // Counts only the columns the children reach, so a short line is aligned by its real
        // width. The inner max keeps the upper bound at 1 or more with no children, as std::clamp
        // needs.
        usedColumns = std::clamp(columns, 1, std::max(1, count));
        usedRows = std::clamp(rows, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = rows;
        usedRows = std::clamp(rows, 1, std::max(1, count));
        usedColumns = std::clamp(columns, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    const glm::vec2 required{usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                             usedRows * _cellSize.y + (usedRows - 1) * _spacing.y};
    const glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (_startAxis == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index inside the used block: with 3 used columns, 0 becomes 2 and 2 becomes
        // 0.
        if (cornerX == 1) x = usedColumns - 1 - x;
        if (cornerY == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y);
    }
}

}  // namespace Engine::UI
