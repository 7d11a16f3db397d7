/*
 * Measures and places children in a row or column with one shared algorithm for both directions.
 * For each axis, CalcAlongAxis collects the children's sizes, stores them in _childSizes and
 * reports the totals. SetChildrenAlongAxis then reads those stored sizes and totals to share out
 * the room the group really got. Measuring must therefore come before placing on the same axis,
 * and the two must agree on isVertical.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    if (control) {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    } else {
        // A child whose size is not controlled offers its present size as both minimum and
        // preferred, so lack of room never shrinks its slot.
        min = child->GetSizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    // Raises flexibility to at least 1 but keeps a larger value the child asked for.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const RectOffset padding = GetPadding();
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when this axis is not the one the children follow: a row (isVertical false) gives false
    // for axis 0 and true for axis 1.
    const bool acrossAxis = isVertical != (axis == 1);
    std::vector<ChildSizes>& sizes = _childSizes[axis];
    sizes.clear();
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        // Pushed in rectChildren order, because the placing pass matches sizes to children by
        // index.
        sizes.push_back({min, preferred, flexible});
        if (acrossAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, one too many: three children of 50 with spacing
    // 10 and padding 20 total 20 + 180 - 10 = 190. An empty group added none, so nothing is taken
    // off.
    if (!acrossAxis && !rectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred at or above minimum, so the range that the placing pass divides by is never
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectOffset padding = GetPadding();
    const float size = GetRectTransform()->GetRect().size()[axis];
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool acrossAxis = isVertical != (axis == 1);
    // A copy, since reversing the arrangement must not disturb the order of the gathered list.
    std::vector<RectTransform*> children = rectChildren();
    // Sizes are read by child index below, so a differing count has to be measured again first.
    if (_childSizes[axis].size() != children.size()) CalcAlongAxis(axis, isVertical);
    std::vector<ChildSizes> sizes = _childSizes[axis];
    if (_reverseArrangement) {
        std::reverse(children.begin(), children.end());
        std::reverse(sizes.begin(), sizes.end());
    }

    if (acrossAxis) {
        // With inner 180, an inflexible child of minimum 50 and preferred 100 gets 100, a flexible
        // one gets 180, and one with minimum 200 gets 200 and overflows.
        const float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (std::size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            const auto [min, preferred, flexible] = sizes[i];
            // Flexible children fill the inner size; others keep to their
            // preferred size, never below their minimum.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // Aligns a child that keeps its own size within its slot: 60 wide in a slot of
                // 100, centred, moves by 40 * 0.5 = 20.
                const float offsetInCell = (required - child->GetSizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    // The preferred total already includes padding and spacing, so this is purely spare room.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With nothing flexible the whole run is aligned as one block; padding is subtracted
        // because GetStartOffset adds it itself. Otherwise the spare room is divided by total
        // flexibility: 100 spare over a total of 2 gives 50 per unit.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far between minimum and preferred every child sits: totals of 100 and 200 in a size of
    // 150 give 0.5, so a child with 20 and 60 gets 40. Equal totals skip the division by zero.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const auto [min, preferred, flexible] = sizes[i];
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->GetSizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children still keep
        // to their shares.
        pos += childSize + _spacing;
    }
}

}  // namespace Engine::UI
