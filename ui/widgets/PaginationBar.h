#pragma once
// A page indicator: one bullet button per page, optional previous and next
// buttons, and an event with the new page index.
//
// Bullets already under the container are reused; missing ones are copied
// from the template; bullets beyond the page count are hidden, and shown
// again when a later count needs them. More than ten pages hide the bullet
// row (previous and next still step).
#include <memory>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/data/SpriteField.h"

namespace TARN::UI {

class PaginationBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> _container;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _layoutGroup;
    std::shared_ptr<Engine::UI::Sprite> pageSelectedSprite, pageUnselectedSprite;
    Engine::Ref<Engine::UI::Button> previousPageButton, nextPageButton;
    Engine::Ref<Engine::UI::Button> paginationButtonTemplate;
    bool useBullets = true;
    Engine::UI::UIEvent<int> onPageIndexChangedEvent;

    int pageCount() const { return _pageCount; }
    int CurrentPageIndex() const { return _currentPageIndex; }
    const std::vector<Engine::Ref<Engine::UI::Button>>& PageButtons() const { return _pageButtons; }

    void SetupForPageCount(int pageCount);
    void SetPageIndex(int index, bool forceUpdate);
    void SetPageIndexWithoutNotify(int index);
    void IncrementPageIndex() { SetPageIndex(_currentPageIndex + 1, false); }
    void DecrementPageIndex() { SetPageIndex(_currentPageIndex - 1, false); }
    bool IsValidPageIndex(int index) const { return index >= 0 && index < _pageCount; }
    bool HasPreviousPage() const { return _currentPageIndex > 0; }
    bool HasRemainingPage() const { return _currentPageIndex < _pageCount - 1; }
    void SetActive(bool active);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("_container", &PaginationBar::_container)
            .Field("_layoutGroup", &PaginationBar::_layoutGroup)
            .Field("pageSelectedSprite", &PaginationBar::pageSelectedSprite)
            .Field("pageUnselectedSprite", &PaginationBar::pageUnselectedSprite)
            .Field("previousPageButton", &PaginationBar::previousPageButton)
            .Field("nextPageButton", &PaginationBar::nextPageButton)
            .Field("paginationButtonTemplate", &PaginationBar::paginationButtonTemplate)
            .Field("_pageCount", &PaginationBar::_pageCount)
            .Field("useBullets", &PaginationBar::useBullets)
            .Field("CurrentPageIndex", &PaginationBar::_currentPageIndex);
    }

private:
    void ApplyPageSettings(bool force);
    void SetBulletSprite(int index, const std::shared_ptr<Engine::UI::Sprite>& sprite);
    void RemoveBulletListeners();

    int _pageCount = 0;
    int _currentPageIndex = 0;
    bool _applyingSettings = false;
    std::vector<Engine::Ref<Engine::UI::Button>> _pageButtons;
    std::vector<std::pair<Engine::Ref<Engine::UI::Button>, Engine::UI::ListenerId>> _bulletListeners;
    Engine::UI::ListenerId _previousListener = 0, _nextListener = 0;
};

}  // namespace TARN::UI
