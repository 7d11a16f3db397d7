// The spotlight without a window: how the cut-out is drawn (stencil bits
// inverted, no colour), and where its helper panel, hover text and arrow
// come to rest.
#include <gtest/gtest.h>

#include "engine/ui/UIBatch.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/WidgetTypes.h"
#include "ui/spotlight/UIHighlighter.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI;
using TARN::UI::Components::TARNText;
using TARN::UI::Components::TARNUIText;

// Builds a complete spotlight by hand: a masked root that fills the canvas, with the cut-out, the
// dark layer, the helper panel, the hover text and the arrow as its children. The root stretches
// over the canvas, so positions inside it can be compared directly with the target's, which hangs
// on the canvas itself.
class SpotlightTest : public WidgetTest {
protected:
    SpotlightTest() {
        RegisterWidgetTypes();
        canvas = MakeCanvas("Canvas");
        target = MakeButton(canvas, "Target", {200, -100}, {160, 60});
        GameObject* root = MakeInactive(canvas, "Highlighter");
        rootRect = root->GetComponent<RectTransform>();
        rootRect->StretchToParent();
        root->AddComponent<Image>()->raycastTarget = false;
        root->AddComponent<Mask>();
        cut = MakeImage(rootRect, "Cut", {0, 0}, {10, 10});
        cut->raycastTarget = false;
        auto* mask = cut->GetGameObject()->AddComponent<InverseMask>();
        dark = MakeImage(rootRect, "Dark", {0, 0}, {0, 0}, Color{0, 0, 0, 0.8f});
        auto* filter = dark->GetGameObject()->AddComponent<InverseMaskRaycastFilter>();
        helper = MakeRect(rootRect, "Helper", {30, 0}, {400, 100});
        helperText = MakeRect(helper, "Text")->GetGameObject()->AddComponent<TARNText>();
        hover = MakeRect(rootRect, "Hover", {0, 0}, {200, 40})->GetGameObject()->AddComponent<TARNUIText>();
        arrow = MakeImage(rootRect, "Arrow", {0, 0}, {40, 40});
        // The highlighter is added last but still on an inactive root, so its references are in
        // place before it wakes. The one frame after activation lets it hide its parts before a
        // test looks.
        highlighter = root->AddComponent<UIHighlighter>();
        // Both mask fields point at the same InverseMask, so whichever one the highlighter uses,
        // the result shows on the one cut-out image.
        highlighter->_imageMask = mask;
        highlighter->_rawImageMask = mask;
        highlighter->_raycastFilter = filter;
        highlighter->_background = dark->GetGameObject();
        highlighter->_helperTextContainer = helper;
        highlighter->_helperText = helperText;
        highlighter->_hoverText = hover;
        highlighter->_arrowImage = arrow->GetRectTransform();
        root->SetActive(true);
        Frames(1);
    }

    Canvas* canvas = nullptr;
    Button* target = nullptr;
    RectTransform* rootRect = nullptr;
    Image* cut = nullptr;
    Image* dark = nullptr;
    RectTransform* helper = nullptr;
    TARNText* helperText = nullptr;
    TARNUIText* hover = nullptr;
    Image* arrow = nullptr;
    UIHighlighter* highlighter = nullptr;
};

TEST_F(SpotlightTest, TheCutOutInvertsTheMaskBitsUnderTheTargetAndDrawsNoColour) {
    EXPECT_FALSE(dark->GetGameObject()->ActiveSelf());  // everything hidden at creation
    highlighter->HighlightUI(target->GetRectTransform(), nullptr, 0.0f);
    // With no delay the shrink takes 0.4 s, so 0.6 s is past its end. The cut-out must then sit on
    // the target and carry the target's sprite, which gives the hole its shape.
    Seconds(0.6);
    EXPECT_NEAR(cut->GetRectTransform()->GetAnchoredPosition().x, 200.0f, 0.01f);
    EXPECT_NEAR(cut->GetRectTransform()->GetAnchoredPosition().y, -100.0f, 0.01f);
    EXPECT_EQ(cut->GetSprite(), static_cast<Image*>(target->targetGraphic.Get())->GetSprite());

    UISystem::Get().BuildDrawList();
    const UIDrawList& list = UISystem::Get().GetLastDrawList();
    // Guards the loop below: with no inverting command in the list its checks would not run at
    // all, and the test would pass without having seen the cut-out.
    bool sawCut = false;
    for (const UIDrawCommand& c : list.commands)
        if (c.state.stencil == StencilOp::Invert) {
            sawCut = true;
            EXPECT_EQ(c.state.stencilRef, 1);  // inside the one mask around it
            EXPECT_FALSE(c.state.colorWrite);
        }
    EXPECT_TRUE(sawCut);
}

TEST_F(SpotlightTest, TextsAndArrowArriveWhenTheShrinkEndsAndEmptyKeysShowNothing) {
    highlighter->HighlightUI(target->GetRectTransform(), nullptr, 0.2f);
    // Empty keys are tried first, while both objects are still hidden, so a wrongly shown panel
    // cannot be mistaken for one left over from the real keys below.
    highlighter->ShowHelperText("");
    highlighter->ShowHoverText("", {0, 0}, Text::HorizontalAlignment::Left);
    EXPECT_FALSE(helper->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(hover->GetGameObject()->ActiveSelf());

    highlighter->ShowHelperText("Popups/Message/Body");
    highlighter->ShowHoverText("Common/OK", {-120, 60}, Text::HorizontalAlignment::Right);
    highlighter->ShowArrow({-50, 40}, 90.0f);
    // The panel is active at once but waits at its start height of 150, and the arrow is active
    // yet fully transparent. Both hold still until the 0.2 s delay and the 0.4 s shrink are over.
    EXPECT_TRUE(helper->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(helper->GetAnchoredPosition().y, 150.0f);
    EXPECT_FLOAT_EQ(arrow->GetColor().a, 0.0f);
    Seconds(0.5);  // before delay + shrink (0.6 s)
    EXPECT_FLOAT_EQ(helper->GetAnchoredPosition().y, 150.0f);
    EXPECT_FLOAT_EQ(arrow->GetColor().a, 0.0f);
    // Now 1.0 s in total, 0.4 s after the shrink ended: the panel has moved from 150 to -85 with
    // its x still 30, and the texts and arrow are opaque.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(helper->GetAnchoredPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(helper->GetAnchoredPosition().y, -85.0f);  // exactly at its end
    EXPECT_FLOAT_EQ(arrow->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(hover->GetTextRenderer()->GetColor().a, 1.0f);
    EXPECT_EQ(hover->GetTextRenderer()->GetHorizontalAlignment(), Text::HorizontalAlignment::Right);
    EXPECT_NEAR(arrow->GetTransform()->GetLocalEulerAngles().z, 90.0f, 0.01f);

    // Stopping hides the parts immediately; no frame passes before the checks.
    highlighter->StopHighlight();
    EXPECT_FALSE(arrow->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(helper->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace WidgetTests
