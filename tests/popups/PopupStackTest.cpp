// The popup stack: one popup per class on top, closing from any position,
// the dimmer under the newest popup, close callbacks once.
#include <string>

#include "tests/popups/PopupFixture.h"

namespace {

// Two empty classes are enough, since reuse goes by class: an A shown over an A is the same popup,
// an A shown over a B is a new one.
struct PopupA : TARN::UI::PopupBase {};
struct PopupB : TARN::UI::PopupBase {};

// The dimmer lies directly under the top popup.
::testing::AssertionResult DimmerUnderTop(TARN::UI::PopUpsController& controller) {
    auto* dimmer = controller.BackgroundImage();
    auto* top = controller.Top();
    // An empty stack wants the dimmer switched off; returning here also keeps the null top away
    // from the index comparison below.
    if (!top)
        return dimmer->ActiveSelf() ? ::testing::AssertionFailure() << "dimmer shown over nothing"
                                    : ::testing::AssertionSuccess();
    if (!dimmer->ActiveSelf()) return ::testing::AssertionFailure() << "dimmer hidden";
    // Siblings are ordered by index, so the two must be neighbours: dimmer 2 with top 3 passes,
    // dimmer 1 with top 3 means something lies between them.
    const auto d = dimmer->GetTransform()->GetSiblingIndex(), t = top->GetTransform()->GetSiblingIndex();
    if (d + 1 != t) return ::testing::AssertionFailure() << "dimmer at " << d << ", top at " << t;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(PopupFixture, SameClassOnTopIsReusedAndTheSecondCallbackDropped) {
    int firstClosed = 0, secondClosed = 0;
    auto* first = popups->Show<PopupA>(std::string("one"), [&] { ++firstClosed; });
    // PopupA is already on top, so Show hands back the same object, and this callback must not
    // replace or join the first one.
    auto* again = popups->Show<PopupA>(std::string("two"), [&] { ++secondClosed; });
    EXPECT_EQ(first, again);
    EXPECT_EQ(popups->Stack().size(), 1u);

    popups->CloseTop(true);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 0);
    EXPECT_TRUE(DimmerUnderTop(*popups));
}

// The stack goes from a, b, c to a, c when b hides itself, to a after CloseTop, and to empty after
// the click on the dimmer.
TEST_F(PopupFixture, ClosingFromTheMiddleKeepsTheOrderAndTheDimmerUnderTheTop) {
    int closed[3] = {0, 0, 0};
    auto* a = popups->Show<PopupA>({}, [&] { ++closed[0]; });
    EXPECT_TRUE(DimmerUnderTop(*popups));
    auto* b = popups->Show<PopupB>({}, [&] { ++closed[1]; });
    auto* c = popups->Show<PopupA>({}, [&] { ++closed[2]; });  // a PopupA again, over a PopupB: a new one
    ASSERT_EQ(popups->Stack(), (std::vector<TARN::UI::PopupBase*>{a, b, c}));
    EXPECT_TRUE(DimmerUnderTop(*popups));

    b->Hide(false);
    // No frame runs in between and b has already left the stack, so hiding a popup must not free
    // it on the spot.
    b->Hide(false);  // once only
    EXPECT_EQ(popups->Stack(), (std::vector<TARN::UI::PopupBase*>{a, c}));
    EXPECT_TRUE(DimmerUnderTop(*popups));

    popups->CloseTop(false);
    EXPECT_EQ(popups->Top(), a);
    popups->OnBackgroundImagePointerDown();
    EXPECT_EQ(popups->Top(), nullptr);
    EXPECT_TRUE(DimmerUnderTop(*popups));
    // Three popups closed gives a sum of 3; the line below checks that hiding b twice still
    // counted as one close.
    EXPECT_EQ(closed[0] + closed[1] + closed[2], 3);
    EXPECT_EQ(closed[1], 1);
}

TEST_F(PopupFixture, PreventClosingHoldsAgainstCloseTopButNotHideAll) {
    auto* a = popups->Show<PopupA>();
    auto* b = popups->Show<PopupB>();
    b->preventClosing = true;
    // Both ways of closing act on the top popup only. They stop at b and do not pass on to a,
    // which has no such flag.
    popups->CloseTop(true);
    popups->OnBackgroundImagePointerDown();
    EXPECT_EQ(popups->Top(), b);

    popups->HideAll();
    EXPECT_TRUE(a->IsHidden());
    EXPECT_TRUE(b->IsHidden());
    EXPECT_TRUE(popups->Stack().empty());
    EXPECT_FALSE(popups->BackgroundImage()->ActiveSelf());
}

// ---------------------------------------------------------------------------

#include "app/buttons/UIButton_OpenPopup.h"
#include "app/buttons/UISounds.h"
#include "app/popups/BtnCloseTopPopup.h"
#include "app/screens/Screen_Splash.h"
#include "app/screens/ScreensController.h"
#include "app/sound/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"

namespace {

// How often the clip was played since the run began.
int Played(const char* clip) {
    int n = 0;
    // Each match adds 1. Callers take a count beforehand and compare the difference, because
    // earlier popups may have played the same clip.
    for (const auto& shot : TARN::Audio::SoundManager::Instance()->RecentOneShots()) n += shot.clip == clip;
    return n;
}

}  // namespace

TEST_F(PopupFixture, TheDimmerTakesTheColourOfTheCurrentScreensBackground) {
    const Engine::Color defaultColour{0, 0, 0, 0.6f}, splashColour{0.02f, 0.1f, 0.05f, 0.7f};
    popups->Show<PopupA>();
    auto* dimmer = popups->BackgroundImage()->GetComponent<Engine::UI::Image>();
    EXPECT_EQ(dimmer->GetColor(), defaultColour) << "no current screen";
    // The dimmer pointer is kept across HideAll: the controller hides and reuses one dimmer object
    // instead of making one for each popup.
    popups->HideAll();

    Engine::GameObject* canvas = Engine::GameObject::Create("MainCanvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    auto* screens = Engine::GameObject::Create("Screens", canvas->GetTransform())
                        ->AddComponent<TARN::UI::ScreensController>();
    screens->Show<TARN::UI::Screen_Splash>();
    ASSERT_NE(screens->Current(), nullptr);
    // The expected colour belongs to the splash background, so a template without one fails here
    // and not at the less telling colour check.
    ASSERT_NE(screens->Current()->BackgroundSprite(), nullptr) << "the splash template names its background";
    popups->Show<PopupA>();
    // A second popup moves the dimmer up, and the screen's colour has to survive that move.
    popups->Show<PopupB>();
    EXPECT_EQ(dimmer->GetColor(), splashColour);
    EXPECT_TRUE(DimmerUnderTop(*popups));
}

TEST_F(PopupFixture, APopupIsOffTheStackBeforeItsCloseCallbackAndAnnouncedOnce) {
    std::vector<TARN::UI::PopupBase*> seenInCallback;
    std::vector<TARN::UI::PopupBase*> hidden;
    // HidePopup is static and this listener refers to a local vector, so the list is cleared below
    // before the vector goes out of scope.
    TARN::UI::PopUpsController::HidePopup.push_back([&](TARN::UI::PopupBase* p) { hidden.push_back(p); });
    auto* a = popups->Show<PopupA>();
    // The callback copies the stack as it finds it; b must be gone by then, which leaves only a.
    auto* b = popups->Show<PopupB>({}, [&] { seenInCallback = popups->Stack(); });
    b->Hide(false);
    // Only a is left to hide here, so the announcements read b, a. A second b would mean that
    // HideAll reported a popup already closed.
    popups->HideAll();
    TARN::UI::PopUpsController::HidePopup.clear();
    EXPECT_EQ(seenInCallback, (std::vector<TARN::UI::PopupBase*>{a}));
    EXPECT_EQ(hidden, (std::vector<TARN::UI::PopupBase*>{b, a}));
}

TEST_F(PopupFixture, OnlyTheCloseButtonPlaysTheCloseClip) {
    const int before = Played(TARN::UI::UISounds::windowCloseClip);
    const int shownBefore = Played(TARN::UI::UISounds::lowPriorityClip);
    popups->Show<PopupA>();
    popups->Show<PopupB>();
    popups->HideAll();
    popups->Show<PopupA>();
    popups->OnBackgroundImagePointerDown();
    EXPECT_EQ(Played(TARN::UI::UISounds::windowCloseClip), before);
    // A and B before HideAll and one more A after it make 3. Neither HideAll nor the click on the
    // dimmer adds a close clip.
    EXPECT_EQ(Played(TARN::UI::UISounds::lowPriorityClip), shownBefore + 3) << "every popup shown";

    auto* popup = popups->Show<PopupA>();
    Engine::GameObject* close = Engine::GameObject::Create("Button_Close", popup->GetTransform());
    auto* button = close->AddComponent<Engine::UI::Button>();
    close->AddComponent<TARN::UI::BtnCloseTopPopup>();
    // The click goes through the button's own event, so this also checks that BtnCloseTopPopup
    // listens to the button beside it as soon as it is added.
    button->onClick.Invoke();
    EXPECT_EQ(popups->Top(), nullptr);
    EXPECT_EQ(Played(TARN::UI::UISounds::windowCloseClip), before + 1);
}

TEST_F(PopupFixture, ShowWithNameMakesANewPopupAndRefusesUnknownNames) {
    TestSupport::LogCapture log;
    auto* first = popups->ShowWithName("Popup_GenericMessage");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ClassName(), "Popup_GenericMessage");
    // Show would return the popup on top here; opening by name stacks a second one of the same
    // class.
    auto* second = popups->ShowWithName("Popup_GenericMessage");
    EXPECT_NE(second, first) << "no duplicate check by name";
    EXPECT_EQ(popups->Stack().size(), 2u);

    // A hyphen in place of the underscore makes the name unknown: the result is null, one error is
    // logged and the stack stays at 2.
    EXPECT_EQ(popups->ShowWithName("Popup-GenericMessage"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Popup-GenericMessage"), 1u);
    EXPECT_EQ(popups->Stack().size(), 2u);
}

namespace {

// The one-action button opens the popup its template names on a click.
TEST_F(PopupFixture, AnOpenPopupButtonShowsItsPopupByName) {
    Engine::GameObject* go = Engine::GameObject::Create("Button_News");
    // The object stays inactive while it is put together, so the popup name is in place before it
    // is switched on.
    go->SetActive(false);
    go->AddComponent<Engine::UI::RectTransform>();
    go->AddComponent<TARN::UI::UIButton>();
    auto* opener = go->AddComponent<TARN::UI::UIButton_OpenPopup>();
    Engine::FieldTableOf<TARN::UI::UIButton_OpenPopup>().Read(
        *opener, {{"popup", {{"popupName", "Popup_GenericMessage"}}}});
    go->SetActive(true);
    // Calls the handler directly, so this covers the lookup by name and not the wiring of the
    // button's event.
    opener->OnClick();
    ASSERT_NE(popups->Top(), nullptr);
    EXPECT_EQ(popups->Top()->ClassName(), "Popup_GenericMessage");
}

}  // namespace
