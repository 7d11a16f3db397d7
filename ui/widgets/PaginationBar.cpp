/*
 * Keeps the current page index and shows it through bullets and the previous and next buttons. A
 * bullet click goes through SetPageIndex, which ignores an invalid or unchanged index, updates the
 * look, plays a click and raises the change event; SetPageIndexWithoutNotify changes only the
 * index and the look. ApplyPageSettings refits the bullets to the page count and ends by selecting
 * the current page again, under a flag that stops the two from calling each other without end.
 */
#include "ui/widgets/PaginationBar.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "ui/common/UISounds.h"

namespace TARN::UI {

using Engine::UI::Button;

void PaginationBar::Awake() {
    if (auto* group = _layoutGroup.Get()) {
        group->SetPadding({});
        group->SetSpacing(13);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(false);
    }
    if (auto* prev = previousPageButton.Get())
        _previousListener = prev->onClick.AddListener([this] { DecrementPageIndex(); });
    if (auto* next = nextPageButton.Get())
        _nextListener = next->onClick.AddListener([this] { IncrementPageIndex(); });
}

void PaginationBar::Start() {
    // Forced, so that a valid current page is announced to listeners although the index has not
    // changed.
    ApplyPageSettings(true);
}

void PaginationBar::OnDestroy() {
    if (auto* prev = previousPageButton.Get()) prev->onClick.RemoveListener(_previousListener);
    if (auto* next = nextPageButton.Get()) next->onClick.RemoveListener(_nextListener);
    RemoveBulletListeners();
}

void PaginationBar::RemoveBulletListeners() {
    for (auto& [button, id] : _bulletListeners)
        if (Button* b = button.Get()) b->onClick.RemoveListener(id);
    _bulletListeners.clear();
}

void PaginationBar::SetupForPageCount(int pageCount) {
    _pageCount = pageCount;
    // Not forced: the current page is selected again with the new count, but no click is played
    // and no event is raised.
    ApplyPageSettings(false);
}

void PaginationBar::ApplyPageSettings(bool force) {
    _applyingSettings = true;
    Engine::UI::RectTransform* container = _container.Get();
    _pageButtons.clear();
    // The list is read afresh from the container, hidden bullets included, so copies made by an
    // earlier apply are reused.
    if (container)
        for (Button* b : container->GetGameObject()->GetComponentsInChildren<Button>(true))
            _pageButtons.emplace_back(b);
    // Only the shortfall is made: 3 bullets and 5 pages give 2 copies. Surplus bullets are kept
    // and hidden further down.
    while (container && paginationButtonTemplate && static_cast<int>(_pageButtons.size()) < _pageCount) {
        Engine::GameObject* copy =
            Engine::Instantiate(paginationButtonTemplate->GetGameObject(), container->GetTransform());
        _pageButtons.emplace_back(copy->GetComponent<Button>());
    }
    // The buttons are reused, so without this each apply would add one more listener to the same
    // bullet.
    RemoveBulletListeners();
    for (int i = 0; i < static_cast<int>(_pageButtons.size()); ++i) {
        Button* bullet = _pageButtons[i].Get();
        if (!bullet) continue;
        _bulletListeners.emplace_back(bullet,
                                      bullet->onClick.AddListener([this, i] { SetPageIndex(i, false); }));
        SetBulletSprite(i, pageUnselectedSprite);
        // Shown again when a later count needs it, so a growing book never
        // loses its bullets.
        bullet->GetGameObject()->SetActive(i < _pageCount);
    }
    if (container) {
        // The bullet row is shown for up to 10 pages; with 11 it is hidden as a whole and the
        // previous and next buttons remain.
        container->GetGameObject()->SetActive(useBullets && _pageCount <= 10);
        // Done after the bullets and the container have their active state, because the layout
        // depends on which children are shown.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    }
    // The current page's bullet keeps its look after a re-count, even
    // when no event follows (the same page, not forced).
    if (IsValidPageIndex(_currentPageIndex)) SetPageIndexWithoutNotify(_currentPageIndex);
    SetPageIndex(_currentPageIndex, force);
    _applyingSettings = false;
}

void PaginationBar::SetBulletSprite(int index, const std::shared_ptr<Engine::UI::Sprite>& sprite) {
    if (index < 0 || index >= static_cast<int>(_pageButtons.size())) return;
    Button* bullet = _pageButtons[index].Get();
    if (!bullet) return;
    if (auto* image = dynamic_cast<Engine::UI::Image*>(bullet->targetGraphic.Get())) image->SetSprite(sprite);
}

void PaginationBar::SetPageIndex(int index, bool forceUpdate) {
    if (!IsValidPageIndex(index)) return;
    if (index == _currentPageIndex && !forceUpdate) return;
    SetPageIndexWithoutNotify(index);
    UISounds::PlayClick(ClickPriority::Medium);
    // Raised after the index and sprites are updated, so a listener already finds the bar on the
    // new page.
    onPageIndexChangedEvent.Invoke(_currentPageIndex);
}

void PaginationBar::SetPageIndexWithoutNotify(int index) {
    // A bar without bullets has none after applying either: applying again
    // from inside the apply would never end.
    if (_pageButtons.empty() && !_applyingSettings) ApplyPageSettings(false);
    if (!IsValidPageIndex(index)) return;
    // The old bullet is cleared first, so selecting the same page again still ends with the
    // selected sprite.
    SetBulletSprite(_currentPageIndex, pageUnselectedSprite);
    _currentPageIndex = index;
    SetBulletSprite(_currentPageIndex, pageSelectedSprite);
    // With 5 pages, index 0 disables the previous button and index 4 the next one.
    if (auto* prev = previousPageButton.Get()) prev->SetInteractable(index > 0);
    if (auto* next = nextPageButton.Get()) next->SetInteractable(index < _pageCount - 1);
}

void PaginationBar::SetActive(bool active) {
    // The two buttons are switched on their own, so they follow the bar even when they are not its
    // children.
    if (auto* prev = previousPageButton.Get()) prev->GetGameObject()->SetActive(active);
    if (auto* next = nextPageButton.Get()) next->GetGameObject()->SetActive(active);
    GetGameObject()->SetActive(active);
}

}  // namespace TARN::UI
