// Tabs, pages, the name picker's snap and the loading bar: which index each
// one ends on for in-range, edge and out-of-range input, and where the
// tween- and routine-driven ones come to rest.
#include <gtest/gtest.h>

#include "engine/kernel/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/EventSystem.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/common/UISounds.h"
#include "ui/widgets/LoadingProgressBar.h"
#include "ui/widgets/MenuSelector.h"
#include "ui/widgets/PaginationBar.h"
#include "ui/widgets/TARNScrollSnap.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI;

// Shared fixture: it builds widgets under one canvas and fills in their fields while the object is
// still inactive, then activates it. A widget may read its sprites, lists and buttons as it wakes,
// so a field set after SetActive(true) could come too late. The derived fixtures keep the same
// order.
class SelectorsTest : public WidgetTest {
protected:
    SelectorsTest() { canvas = MakeCanvas("Canvas"); }

    // Leaving initial unset keeps the widget's own start index, which is how the first test sees
    // the default of 1. Tab i and page i are paired by position, so buttons and containers must
    // grow together in the loop.
    MenuSelector* MakeMenu(int tabs, std::optional<int> initial = std::nullopt) {
        GameObject* go = MakeInactive(canvas, "Menu");
        auto* menu = go->AddComponent<MenuSelector>();
        if (initial) menu->_initialPageIndex = *initial;
        menu->enabledButtonSprite = on;
        menu->disabledButtonSprite = off;
        for (int i = 0; i < tabs; ++i) {
            menu->buttons.emplace_back(MakeButton(go->GetComponent<RectTransform>(),
                                                  "Tab" + std::to_string(i), {i * 100.0f, 0}, {90, 40}));
            menu->containers.emplace_back(MakeRect(canvas, "Page" + std::to_string(i))->GetGameObject());
        }
        // Activation makes the first selection: callers read SelectedIndex() and the pages' active
        // state right after this returns, with no frame in between.
        go->SetActive(true);
        return menu;
    }

    // Builds a bar whose row already holds some bullets, plus one button outside the row as the
    // pattern for more. With 5 in the row, a count of 3 hides two and a count of 7 needs two
    // copies. Prev and Next hang on the canvas, so hiding the row does not hide them.
    PaginationBar* MakeBar(int bulletsInTemplate) {
        GameObject* go = MakeInactive(canvas, "Pages");
        RectTransform* row = MakeRect(go->GetComponent<RectTransform>(), "Bullets", {0, 0}, {400, 30});
        auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        for (int i = 0; i < bulletsInTemplate; ++i)
            MakeButton(row, "Bullet" + std::to_string(i), {0, 0}, {20, 20});
        Button* bulletTemplate =
            MakeButton(go->GetComponent<RectTransform>(), "BulletTemplate", {0, 0}, {20, 20});
        // The pattern stays hidden, so copies made from it have to be switched on; the 7-page step
        // checks that.
        bulletTemplate->GetGameObject()->SetActive(false);
        auto* bar = go->AddComponent<PaginationBar>();
        bar->_container = row;
        bar->_layoutGroup = layout;
        bar->pageSelectedSprite = on;
        bar->pageUnselectedSprite = off;
        bar->paginationButtonTemplate = bulletTemplate;
        bar->previousPageButton = MakeButton(canvas, "Prev", {-300, 0}, {40, 40});
        bar->nextPageButton = MakeButton(canvas, "Next", {300, 0}, {40, 40});
        bar->onPageIndexChangedEvent.AddListener([this](int i) { pageEvents.push_back(i); });
        go->SetActive(true);
        return bar;
    }
    // Counts the bullets carrying the sprite, hidden ones included, because PageButtons() keeps
    // them in its list. The cast is unchecked, so a bullet's targetGraphic has to be an Image.
    static int SelectedBullets(PaginationBar* bar, const std::shared_ptr<Sprite>& sprite) {
        int n = 0;
        for (auto& b : bar->PageButtons())
            if (static_cast<Image*>(b->targetGraphic.Get())->GetSprite() == sprite) ++n;
        return n;
    }

    Canvas* canvas = nullptr;
    // Tests compare sprites by pointer, so a widget must carry this very object; an equal-looking
    // copy would not match.
    std::shared_ptr<Sprite> on = SolidSprite(Color{1, 1, 1, 1}),
                            off = SolidSprite(Color{0.3f, 0.3f, 0.3f, 1});
    std::vector<int> pageEvents;
};

TEST_F(SelectorsTest, MenuSelectorStartsOnTheSecondTabSilentlyAndClampsTheStartToItsTabs) {
    // ClickCount() is a static running total, so the checks compare with a value taken before the
    // menu exists, not with zero.
    const int clicksBefore = UISounds::ClickCount();
    MenuSelector* menu = MakeMenu(3);
    EXPECT_EQ(menu->SelectedIndex(), 1);
    EXPECT_FALSE(menu->containers[0]->ActiveSelf());
    EXPECT_TRUE(menu->containers[1]->ActiveSelf());
    EXPECT_EQ(static_cast<Image*>(menu->buttons[1]->targetGraphic.Get())->GetSprite(), on);
    EXPECT_EQ(static_cast<Image*>(menu->buttons[0]->targetGraphic.Get())->GetSprite(), off);
    EXPECT_EQ(UISounds::ClickCount(), clicksBefore);  // the first selection is silent

    menu->buttons[2]->onClick.Invoke();
    EXPECT_EQ(menu->SelectedIndex(), 2);
    EXPECT_TRUE(menu->containers[2]->ActiveSelf());
    EXPECT_EQ(UISounds::ClickCount(), clicksBefore + 1);

    // The start is clamped to 0..tabs - 1: the default 1 becomes 0 with a single tab, -4 becomes
    // 0, and 9 with two tabs becomes 1.
    const struct {
        int tabs;
        int initial;
        int selected;
    } cases[] = {{1, 1, 0}, {3, 0, 0}, {3, -4, 0}, {2, 9, 1}};
    for (const auto& c : cases) {
        MenuSelector* m = MakeMenu(c.tabs, c.initial);
        EXPECT_EQ(m->SelectedIndex(), c.selected) << c.tabs << " tabs from " << c.initial;
        EXPECT_TRUE(m->containers[c.selected]->ActiveSelf());
    }

    // The mode changes after activation, when the start on page 0 is already over. The events list
    // is sized to the two tabs before a listener goes on its second entry.
    MenuSelector* events = MakeMenu(2, 0);
    events->mode = MenuSelector::Mode::EventMulti;
    events->events.resize(2);
    int second = 0;
    events->events[1].AddListener([&] { ++second; });
    events->GoToPage(1);
    events->GoToPage(7);  // no such tab: no event, no crash
    EXPECT_EQ(second, 1);
}

TEST_F(SelectorsTest, PaginationIgnoresInvalidAndRepeatedPagesAndShowsBulletsAgainWhenTheCountGrows) {
    PaginationBar* bar = MakeBar(5);
    Frames(1);  // the first frame applies the settings with force: page 0 at once
    EXPECT_EQ(pageEvents, (std::vector<int>{}));  // no pages yet: nothing selected
    // Three pages in a row of five: the two surplus bullets stay in the list but are hidden. Page
    // 0 gets the selected sprite without an event, as pageEvents is still empty below.
    bar->SetupForPageCount(3);
    ASSERT_EQ(bar->PageButtons().size(), 5u);
    EXPECT_FALSE(bar->PageButtons()[3]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(SelectedBullets(bar, on), 1);

    const int clicks = UISounds::ClickCount();
    bar->SetPageIndex(0, false);  // the current page: nothing
    bar->SetPageIndex(3, false);  // beyond the pages
    bar->SetPageIndex(-1, true);
    EXPECT_TRUE(pageEvents.empty());
    EXPECT_EQ(UISounds::ClickCount(), clicks);
    bar->SetPageIndex(0, true);  // forced: sound and event again
    EXPECT_EQ(pageEvents, (std::vector<int>{0}));
    EXPECT_EQ(UISounds::ClickCount(), clicks + 1);
    EXPECT_FALSE(bar->previousPageButton->IsInteractable());

    // Next goes from 0 to 1 and the third bullet jumps to 2. A further step is ignored because 2
    // is the last of 3 pages, so the record gains 1 and 2 and nothing more.
    bar->nextPageButton->onClick.Invoke();
    bar->PageButtons()[2]->onClick.Invoke();
    bar->IncrementPageIndex();  // already the last
    EXPECT_EQ(pageEvents, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(bar->nextPageButton->IsInteractable());
    EXPECT_TRUE(bar->HasPreviousPage());
    EXPECT_EQ(SelectedBullets(bar, on), 1);

    bar->SetupForPageCount(7);  // more than the template held: copies, and the hidden ones back
    ASSERT_EQ(bar->PageButtons().size(), 7u);
    for (auto& b : bar->PageButtons()) EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bar->_container->GetGameObject()->ActiveSelf());

    bar->SetupForPageCount(12);  // too many bullets to show; stepping still works
    EXPECT_FALSE(bar->_container->GetGameObject()->ActiveSelf());
    // The current page survives both count changes: it is still 2 after growing to 7 and then 12
    // pages, so one step leads to 3.
    bar->IncrementPageIndex();
    EXPECT_EQ(bar->CurrentPageIndex(), 3);

    // With no pages even a forced index 0 is out of range, so no event follows and the last one
    // recorded stays 3.
    bar->SetupForPageCount(0);
    bar->SetPageIndex(0, true);
    EXPECT_EQ(pageEvents.back(), 3);
}

// Adds a snapping name picker whose geometry gives the expected numbers. Four rows make 240 units
// of content in a 100-high view, which leaves 140 to scroll. The normalized position is 1 at the
// top and 0 at the bottom, so the rows rest at 1, 2/3, 1/3 and 0, and position p lies (1 - p) * 3
// rows down.
class ScrollSnapTest : public SelectorsTest {
protected:
    // A 100-high view over four 60-high rows.
    TARNScrollSnap* MakeSnap(const std::vector<std::string>& options, int selected) {
        GameObject* view = MakeInactive(canvas, "Picker");
        view->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        content = MakeRect(view->GetComponent<RectTransform>(), "Content");
        // Stretches the content across the view's width and pins its top edge, so added height
        // goes downward and the first row is at the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 60.0f * std::max<std::size_t>(options.size(), 1)});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        GameObject* row = MakeInactive(content, "Row");
        row->GetComponent<RectTransform>()->SetSizeDelta({200, 60});
        MakeRect(row->GetComponent<RectTransform>(), "Label")->GetGameObject()->AddComponent<Text>();
        auto* snap = view->AddComponent<TARNScrollSnap>();
        snap->scrollRect = scroll;
        snap->listElement = row;
        snap->snapDuration = 0.2f;
        view->SetActive(true);
        // The selection is passed on unclamped, so that the widget's own limits are tested: -1
        // ends on row 0, and 9 of two rows ends on row 1.
        snap->Init(options, selected);
        Frames(2);
        return snap;
    }
    // Both pointers follow the picker built last; after a second MakeSnap they no longer belong to
    // the first.
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollSnapTest, SnapsToTheNearestRowAndClampsTheSelection) {
    TARNScrollSnap* snap = MakeSnap({"Ana", "Ben", "Cleo", "Dax"}, -1);  // unknown name: the first row
    EXPECT_EQ(snap->CurrentIndex(), 0);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_EQ(content->GetTransform()->GetChildCount(), 5u);  // the hidden template and four rows

    scroll->SetVerticalNormalizedPosition(0.5f);  // 1.5 rows down: halves go to the even row
    // The index changes at once, while the position needs the 0.2 s of snapDuration to reach 1 -
    // 2/3 = 1/3, hence the wait of 0.3 s.
    snap->MoveContent();
    EXPECT_EQ(snap->CurrentIndex(), 2);
    Seconds(0.3);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f / 3.0f, 1e-3f);
    EXPECT_EQ(snap->GetCurrentValue(), "Cleo");

    scroll->SetVerticalNormalizedPosition(0.2f);  // 2.4 rows down
    snap->MoveContent();
    EXPECT_EQ(snap->GetCurrentValue(), "Cleo");

    TARNScrollSnap* high = MakeSnap({"Ana", "Ben"}, 9);
    EXPECT_EQ(high->GetCurrentValue(), "Ben");
}

TEST_F(ScrollSnapTest, ADragThatEndsBetweenRowsSettlesOnTheNearestOne) {
    EventSystem* events = EventSystem::EnsureExists();
    TARNScrollSnap* snap = MakeSnap({"Ana", "Ben", "Cleo", "Dax"}, 0);
    // Without inertia the content stops where the pointer lets go, so the 40 units dragged alone
    // decide the row.
    scroll->inertia = false;
    const glm::vec2 centre{640, 360};
    events->PointerMove(-1, centre);
    events->PointerDown(-1, PointerButton::Left, centre);
    for (int i = 1; i <= 5; ++i) {  // 40 of the 140 scrollable units: 0.86 of a step down
        events->PointerMove(-1, centre + glm::vec2(0, 8.0f * i));
        Frames(1);
    }
    // The release itself must start the snap, as this test does not call MoveContent(). One step
    // is 140 / 3, about 46.7 units, and 40 of them round to row 1.
    events->PointerUp(-1, PointerButton::Left, centre + glm::vec2(0, 40));
    Frames(1);
    EXPECT_EQ(snap->CurrentIndex(), 1);
    Seconds(0.3);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 2.0f / 3.0f, 1e-3f);
    EXPECT_EQ(snap->GetCurrentValue(), "Ben");
}

TEST_F(ScrollSnapTest, OneOrNoOptionStaysOnTheTopWithoutDividingByZero) {
    // A single row leaves no gap between rows to divide by, and its 60 units do not fill the view.
    // Index 3 is clamped to 0, and the position must stay a finite number.
    TARNScrollSnap* one = MakeSnap({"Solo"}, 3);
    one->MoveContent();
    Seconds(0.3);
    EXPECT_EQ(one->CurrentIndex(), 0);
    EXPECT_EQ(one->GetCurrentValue(), "Solo");
    EXPECT_TRUE(std::isfinite(scroll->GetVerticalNormalizedPosition()));

    TARNScrollSnap* none = MakeSnap({}, 0);
    none->MoveContent();
    EXPECT_EQ(none->GetCurrentValue(), "");
}

// The fill is 400 wide and moves left by the part still missing: x = -400 + 400 * progress, so
// half way is -200 and full is 0.
class ProgressBarTest : public SelectorsTest {
protected:
    ProgressBarTest() {
        GameObject* go = MakeInactive(canvas, "Bar");
        Image* fill = MakeImage(go->GetComponent<RectTransform>(), "Fill", {0, 0}, {400, 20});
        bar = go->AddComponent<LoadingProgressBar>();
        bar->_fillLoading = fill;
        go->SetActive(true);
        bar->Initialize();
        fillRect = fill->GetRectTransform();
    }
    float FillX() const { return fillRect->GetAnchoredPosition().x; }
    LoadingProgressBar* bar = nullptr;
    RectTransform* fillRect = nullptr;
};

TEST_F(ProgressBarTest, TheBarClampsItsProgressAndItsAnimationsEndExactlyFull) {
    const struct {
        float progress;
        float x;
    } cases[] = {{0.0f, -400}, {0.5f, -200}, {1.0f, 0}, {1.5f, 0}, {-2.0f, -400}};
    for (const auto& c : cases) {
        bar->SetProgress(c.progress);
        EXPECT_FLOAT_EQ(FillX(), c.x) << c.progress;
    }
    EXPECT_EQ(bar->Progress(), 0.0f);  // SetProgress leaves the animation's progress alone

    int finished = 0;
    bar->FinishAnimation([&] { ++finished; });  // from 0, as no animation ran yet
    Frames(1);
    // One frame in, the fill is at -400 + 16 = -384: it has started but not jumped to the end.
    EXPECT_FLOAT_EQ(FillX(), -400 + 400 * 0.04f);
    Seconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(FillX(), 0.0f);
    EXPECT_FALSE(bar->IsAnimating());

    bar->AnimateLoading(1.0f);
    Seconds(0.5);
    EXPECT_NEAR(bar->Progress(), 0.5f, 0.03f);
    // The animation stands near 0.5, so x is about -200 and the next frame must pass it; a restart
    // from 0 would be near -384. A null callback is accepted here.
    bar->FinishAnimation(nullptr);  // from where the animation got to
    Frames(1);
    EXPECT_GT(FillX(), -200.0f);
    bar->Finish();
    EXPECT_FLOAT_EQ(FillX(), 0.0f);
    EXPECT_FALSE(bar->IsAnimating());
}

TEST_F(ProgressBarTest, TheAnimationOutlivesDeactivationButNotTheBar) {
    bar->AnimateLoading(2.0f);
    bar->GetGameObject()->SetActive(false);
    // Half a second of a 2 s animation is a progress of about 0.25, so time must have kept
    // counting while the object was inactive.
    Seconds(0.5);
    EXPECT_TRUE(bar->IsAnimating());
    EXPECT_GT(bar->Progress(), 0.2f);
    // Destroying the bar has to end the animation, or the next frames would work on a dead object
    // and log an exception.
    Engine::DestroyImmediate(bar->GetGameObject());
    Frames(3);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace WidgetTests
