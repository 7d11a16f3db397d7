// The popup stack: one popup per class on top, closing from any position,
// the dimmer under the newest popup, close callbacks once.
#include <string>

#include "tests/popups/PopupFixture.h"

namespace {

struct PopupA : TARN::UI::PopupBase {};
struct PopupB : TARN::UI::PopupBase {};

// The dimmer lies directly under the top popup.
::testing::AssertionResult DimmerUnderTop(TARN::UI::PopUpsController& controller) {
    auto* dimmer = controller.BackgroundImage();
    auto* top = controller.Top();
    if (!top) return dimmer->ActiveSelf() ? ::testing::AssertionFailure() << "dimmer shown over nothing"
                                          : ::testing::AssertionSuccess();
    if (!dimmer->ActiveSelf()) return ::testing::AssertionFailure() << "dimmer hidden";
    const auto d = dimmer->GetTransform()->GetSiblingIndex(), t = top->GetTransform()->GetSiblingIndex();
    if (d + 1 != t) return ::testing::AssertionFailure() << "dimmer at " << d << ", top at " << t;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(PopupFixture, SameClassOnTopIsReusedAndTheSecondCallbackDropped) {
    int firstClosed = 0, secondClosed = 0;
    auto* first = popups->Show<PopupA>(std::string("one"), [&] { ++firstClosed; });
    auto* again = popups->Show<PopupA>(std::string("two"), [&] { ++secondClosed; });
    EXPECT_EQ(first, again);
    EXPECT_EQ(popups->Stack().size(), 1u);

    popups->CloseTop(true);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 0);
    EXPECT_TRUE(DimmerUnderTop(*popups));
}

TEST_F(PopupFixture, ClosingFromTheMiddleKeepsTheOrderAndTheDimmerUnderTheTop) {
    int closed[3] = {0, 0, 0};
    auto* a = popups->Show<PopupA>({}, [&] { ++closed[0]; });
    EXPECT_TRUE(DimmerUnderTop(*popups));
    auto* b = popups->Show<PopupB>({}, [&] { ++closed[1]; });
    auto* c = popups->Show<PopupA>({}, [&] { ++closed[2]; });  // a PopupA again, over a PopupB: a new one
    ASSERT_EQ(popups->Stack(), (std::vector<TARN::UI::PopupBase*>{a, b, c}));
    EXPECT_TRUE(DimmerUnderTop(*popups));

    b->Hide(false);
    b->Hide(false);  // once only
    EXPECT_EQ(popups->Stack(), (std::vector<TARN::UI::PopupBase*>{a, c}));
    EXPECT_TRUE(DimmerUnderTop(*popups));

    popups->CloseTop(false);
    EXPECT_EQ(popups->Top(), a);
    popups->OnBackgroundImagePointerDown();
    EXPECT_EQ(popups->Top(), nullptr);
    EXPECT_TRUE(DimmerUnderTop(*popups));
    EXPECT_EQ(closed[0] + closed[1] + closed[2], 3);
    EXPECT_EQ(closed[1], 1);
}

TEST_F(PopupFixture, PreventClosingHoldsAgainstCloseTopButNotHideAll) {
    auto* a = popups->Show<PopupA>();
    auto* b = popups->Show<PopupB>();
    b->preventClosing = true;
    popups->CloseTop(true);
    popups->OnBackgroundImagePointerDown();
    EXPECT_EQ(popups->Top(), b);

    popups->HideAll();
    EXPECT_TRUE(a->IsHidden());
    EXPECT_TRUE(b->IsHidden());
    EXPECT_TRUE(popups->Stack().empty());
    EXPECT_FALSE(popups->BackgroundImage()->ActiveSelf());
}
