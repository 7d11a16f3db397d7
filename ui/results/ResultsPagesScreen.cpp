/*
 * Runs the paging side of a results screen. Awake wires the pagination bar and the finish button,
 * and BeforeShow puts the screen into its waiting state. Once MarkDataReady has been called, the
 * bar's events reach OnPageIndexChanged, which shows one page. The finish button and direct
 * callers of ReturnToMainGame end in the same one-time scene load.
 */
#include "ui/results/ResultsPagesScreen.h"

#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"

namespace TARN::UI::Screens {

void ResultsPagesScreen::Awake() {
    ScreenBase::Awake();
    _canvasGroup = GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
    // Added when the object has none, so that SetInteractable has a group to switch.
    if (!_canvasGroup) _canvasGroup = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // The listeners hold a Ref and not a bare this, so an event raised after the screen is gone
    // does nothing.
    Engine::Ref<ResultsPagesScreen> self(this);
    if (PaginationBar* bar = paginationBar.Get())
        _pageListener = bar->onPageIndexChangedEvent.AddListener([self](int index) {
            // The bar announces its page when it starts; the pages stay hidden
            // until the record is there.
            if (ResultsPagesScreen* me = self.Get(); me && me->_hasData) me->OnPageIndexChanged(index);
        });
    if (TARNButton* finish = btnFinish.Get())
        _finishListener = finish->onClick.AddListener([self](UIButton* button) {
            if (ResultsPagesScreen* me = self.Get()) me->OnContinueClicked(button);
        });
}

void ResultsPagesScreen::OnDestroy() {
    if (PaginationBar* bar = paginationBar.Get()) bar->onPageIndexChangedEvent.RemoveListener(_pageListener);
    if (TARNButton* finish = btnFinish.Get()) finish->onClick.RemoveListener(_finishListener);
    _pageListener = _finishListener = 0;
}

void ResultsPagesScreen::BeforeShow(const std::any& payload) {
    ScreenBase::BeforeShow(payload);
    if (Engine::GameObject* pages = pageContainer.Get())
        for (Engine::Transform* page : pages->GetTransform()->GetChildren()) page->GetGameObject()->SetActive(false);
    SetInteractable(false);
    // Cleared on every show, so a screen shown again waits for its new record before the bar can
    // reveal a page.
    _hasData = false;
}

void ResultsPagesScreen::SetInteractable(bool interactable) {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(interactable);
}

void ResultsPagesScreen::OnPageIndexChanged(int index) {
    if (Engine::GameObject* pages = pageContainer.Get())
        for (Engine::Transform* page : pages->GetTransform()->GetChildren())
            page->GetGameObject()->SetActive(static_cast<int>(page->GetSiblingIndex()) == index);
    if (TARNButton* finish = btnFinish.Get()) {
        // Without a bar the screen counts as one page, so index 0 gives 1 == 1 and the button
        // shows. With three pages it shows at index 2.
        const int count = paginationBar ? paginationBar->pageCount() : 1;
        finish->GetGameObject()->SetActive(index + 1 == count);
    }
}

void ResultsPagesScreen::ReturnToMainGame() {
    if (_returning) return;
    _returning = true;
    SetInteractable(false);
    Scenes::ScenesController::LoadScene(Scenes::SceneIndex::mainMenu, 0, true, {});
}

}  // namespace TARN::UI::Screens
