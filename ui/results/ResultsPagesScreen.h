#pragma once
// What every paged results screen shares, whatever record it shows: the
// page container (one child per page, a page's number is its sibling
// index), the pagination bar that pages through them, and the finish button
// on the last page that returns to the main menu.
//
// The finish reacts once: a second press (a double click, or the exit and
// the finish together) would otherwise ask for the main-menu scene again.
#include <any>

#include "app/buttons/TARNButton.h"
#include "app/screens/ScreenBase.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/PaginationBar.h"

namespace TARN::UI::Screens {

class ResultsPagesScreen : public ScreenBase {
public:
    // Loads the main-menu scene behind the first in-game transition,
    // unloading this one. Only the first call does anything.
    void ReturnToMainGame();
    bool IsReturning() const { return _returning; }

    Engine::UI::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        ScreenBase::DescribeFields(t);
        t.Field("pageContainer", &ResultsPagesScreen::pageContainer)
            .Field("paginationBar", &ResultsPagesScreen::paginationBar)
            .Field("btnFinish", &ResultsPagesScreen::btnFinish);
    }

    // Designer-set.
    Engine::Ref<Engine::GameObject> pageContainer;
    Engine::Ref<PaginationBar> paginationBar;
    Engine::Ref<TARNButton> btnFinish;  // optional

protected:
    // Base show step, then every page hidden and the screen not interactable.
    void BeforeShow(const std::any& payload) override;
    // Exactly the page `index` shown; the finish button only on the last page.
    virtual void OnPageIndexChanged(int index);
    void OnContinueClicked(UIButton*) { ReturnToMainGame(); }
    void SetInteractable(bool interactable);
    // Set once the record is there: page changes show pages from then on.
    void MarkDataReady() { _hasData = true; }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::UI::ListenerId _pageListener = 0, _finishListener = 0;
    bool _returning = false;
    bool _hasData = false;
};

}  // namespace TARN::UI::Screens
