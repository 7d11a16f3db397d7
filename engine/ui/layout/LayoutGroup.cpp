/*
 * Gathers a group's children, keeps the totals its subclasses compute and turns their offsets into
 * RectTransform positions. The width pass fills _rectChildren, which later passes reuse. Changes
 * to the rectangle or the children lead to SetDirty, which only queues a rebuild. Child changes
 * are noticed by comparing a hash each LateUpdate.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine::UI {

void LayoutGroup::OnEnable() {
    // Recorded up front so the first LateUpdate does not take the existing children for a change.
    _seenChildren = ChildrenSignature();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // The parent's layout no longer hears this group's sizes.
    if (RectTransform* rect = GetRectTransform()) {
        // Goes to the parent directly, because SetDirty does nothing for a group that is not
        // active and enabled.
        if (RectTransform* parent = rect->GetParentRect()) LayoutRebuilder::MarkLayoutForRebuild(parent);
    }
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

void LayoutGroup::LateUpdate() {
    const std::uint64_t now = ChildrenSignature();
    if (now != _seenChildren) {
        _seenChildren = now;
        SetDirty();
    }
}

std::uint64_t LayoutGroup::ChildrenSignature() const {
    // FNV-1a over each child's address and active flag.
    std::uint64_t hash = 1469598103934665603ull;
    // Feeds in all eight bytes, lowest first; each step depends on the hash so far, so reordering
    // children changes the result too.
    auto mix = [&hash](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash ^= (v >> (i * 8)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    if (!GetTransform()) return hash;
    for (Transform* child : GetTransform()->GetChildren()) {
        mix(reinterpret_cast<std::uintptr_t>(child));
        // Uses the child's own flag, so switching an ancestor on or off does not count as a change
        // of children.
        mix(child->GetGameObject()->ActiveSelf() ? 1u : 0u);
    }
    return hash;
}

void LayoutGroup::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt from scratch in sibling order, which becomes the order of arrangement.
    _rectChildren.clear();
    for (Transform* child : GetTransform()->GetChildren()) {
        GameObject* go = child->GetGameObject();
        if (!go->ActiveInHierarchy()) continue;
        auto* rect = go->GetComponent<RectTransform>();
        // Children without a RectTransform cannot be placed, and ignored ones take up no room.
        if (!rect || LayoutUtility::IsIgnored(rect)) continue;
        _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The remainder by 3 is the column and the quotient the row: MiddleRight = 5 gives 2 and 1, so
    // 1.0 across and 0.5 down.
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) {
    const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = GetRectTransform()->GetRect().size()[axis];
    // Width 400, padding 10 on each side and content 300 leave 80; centred, the content starts at
    // 10 + 40 = 50. Content that is too large makes this negative, so centred content spills over
    // both ends equally.
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    const float leading = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    return leading + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // With both anchors on one point, the size delta is the child's actual size, which the next
    // lines rely on.
    child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    glm::vec2 sizeDelta = child->GetSizeDelta();
    sizeDelta[axis] = size;
    child->SetSizeDelta(sizeDelta);
    glm::vec2 position = child->GetAnchoredPosition();
    const glm::vec2 pivot = child->GetPivot();
    // The anchored position is that of the pivot, and y points up while `pos` counts down. With
    // pos 10, size 100 and pivot 0.5, x becomes 60 and y becomes -60.
    position[axis] = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    child->SetAnchoredPosition(position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->GetSizeDelta()[axis]);
}

}  // namespace Engine::UI
