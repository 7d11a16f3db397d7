/*
 * Converts between row indexes and scroll positions, with the rows spread evenly from 1 at the top
 * to 0 at the bottom. Init copies a template row per option and jumps to the selection; the end of
 * a drag rounds the position to a row and tweens there.
 */
#include "ui/widgets/TARNScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/World.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Text.h"

namespace TARN::UI {

float TARNScrollSnap::PositionOf(int index) const {
    const int steps = static_cast<int>(_texts.size()) - 1;
    // One row or none: nothing to scroll, the top is the only position.
    return steps <= 0 ? 1.0f : 1.0f - static_cast<float>(index) / static_cast<float>(steps);
}

void TARNScrollSnap::Init(const std::vector<std::string>& options, int selectedOption) {
    _texts.clear();
    const int count = static_cast<int>(options.size());
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
    // order.
    _currentIndex = std::clamp(selectedOption, 0, std::max(count - 1, 0));
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    Engine::GameObject* row = listElement.Get();
    for (const std::string& option : options) {
        if (scroll && scroll->content && row) {
            Engine::GameObject* copy = Engine::Instantiate(row, scroll->content->GetTransform());
            // The template may be inactive, so each copy is switched on.
            copy->SetActive(true);
            if (auto* text = copy->GetComponentInChildren<Engine::UI::Text>(true)) text->SetText(option);
        }
        // Stored even when no row could be made, so GetCurrentValue works without a view.
        _texts.push_back(option);
    }
    if (row) row->SetActive(false);
    if (scroll) Engine::Tweens::VerticalNormalizedPos(scroll, PositionOf(_currentIndex), 0.0);
}

void TARNScrollSnap::OnBeginDrag(Engine::UI::PointerEventData&) {
    // A snap still running would pull against the new drag.
    if (tweenAnimation) tweenAnimation->Kill();
}

void TARNScrollSnap::MoveContent() {
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    const int steps = static_cast<int>(_texts.size()) - 1;
    if (!scroll || steps < 0) return;
    const float position = scroll->GetNormalizedPosition().y;
    // Halves go to the even row, as the snap always did.
    const float exact = (1.0f - position) * static_cast<float>(std::max(steps, 0));
    // With 5 rows there are 4 steps: position 0.6 gives 1.6, so row 2, whose own position is 0.5.
    // The clamp catches positions beyond either end.
    _currentIndex = std::clamp(static_cast<int>(std::nearbyint(exact)), 0, std::max(steps, 0));
    if (tweenAnimation) tweenAnimation->Kill();
    tweenAnimation = Engine::Tweens::VerticalNormalizedPos(scroll, PositionOf(_currentIndex), snapDuration);
}

std::string TARNScrollSnap::GetCurrentValue() const {
    return _currentIndex >= 0 && _currentIndex < static_cast<int>(_texts.size()) ? _texts[_currentIndex] : "";
}

}  // namespace TARN::UI
