// The scroll view: content bounds and normalised position, the elastic
// pull and spring-back, clamping, inertia and the wheel, all driven through
// the event system as a pointer would.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/layout/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using Engine::UI::EventSystem;
using Engine::UI::PointerButton;
using Engine::UI::ScrollRect;

constexpr std::int64_t kMouse = -1;
const glm::vec2 kCentre{640, 360};

// A 200 x 300 view over a 200 x 900 list anchored at its top.
class ScrollViewTest : public UITest {
protected:
    ScrollViewTest() {
        system = EventSystem::EnsureExists();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage(canvas, "Scroll", {0, 0}, {200, 300});
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        content = MakeRect(view, "Content");
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 900});
        scroll->content = content;
        scroll->horizontal = false;
        UISystem::Get().UpdateCanvases();
    }

    float ContentY() const { return content->GetAnchoredPosition().y; }

    // Presses at the centre and moves by `by` in `steps` frames.
    void DragBy(glm::vec2 by, int steps = 1) {
        system->PointerMove(kMouse, kCentre);
        system->PointerDown(kMouse, PointerButton::Left, kCentre);
        for (int i = 1; i <= steps; ++i) {
            system->PointerMove(kMouse, kCentre + by * (static_cast<float>(i) / steps));
            app.Frame();
        }
    }
    void Release(glm::vec2 by) { system->PointerUp(kMouse, PointerButton::Left, kCentre + by); }

    EventSystem* system = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionMapsToTheHiddenLength) {
    // The list starts at its top; its bounds in the view's space run from
    // the view's top edge 900 units down.
    const Engine::UI::Bounds2D bounds = scroll->GetContentBounds();
    EXPECT_NEAR(bounds.max().y, 150.0f, 1e-3f);
    EXPECT_NEAR(bounds.min().y, -750.0f, 1e-3f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4f);

    struct Case {
        float normalised, contentY;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 600.0f}, {0.5f, 300.0f}, {1.0f, 0.0f}, {0.25f, 450.0f}}) {
        scroll->SetVerticalNormalizedPosition(c.normalised);
        EXPECT_NEAR(ContentY(), c.contentY, 1e-3f) << "normalised " << c.normalised;
        EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), c.normalised, 1e-4f);
    }
    std::vector<glm::vec2> reported;
    scroll->onValueChanged.AddListener([&](glm::vec2 p) { reported.push_back(p); });
    app.Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-4f);
}

// Pulled 100 units past its top, the list follows less than the pointer;
// released, it springs back to the edge and stops.
TEST_F(ScrollViewTest, ElasticPullResistsAndSpringsBack) {
    DragBy({0, -100});
    const float pulled = ContentY();
    EXPECT_LT(pulled, -30.0f);
    EXPECT_GT(pulled, -60.0f);
    Release({0, -100});
    app.RunFrames(5);
    EXPECT_GT(ContentY(), pulled);
    app.RunFrames(40);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
    EXPECT_EQ(scroll->GetVelocity(), glm::vec2(0.0f));
}

TEST_F(ScrollViewTest, ClampedStopsAtBothEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    DragBy({0, -100});
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    Release({0, -100});
    DragBy({0, 2000});
    EXPECT_FLOAT_EQ(ContentY(), 600.0f);  // the bottom of the list at the bottom of the view
    Release({0, 2000});
    scroll->scrollSensitivity = 50.0f;
    system->Scroll(kCentre, {0, 1});  // wheel away from the user: back up the list
    EXPECT_FLOAT_EQ(ContentY(), 550.0f);
}

// A fling keeps the list moving after release, slower and slower.
TEST_F(ScrollViewTest, InertiaCarriesAFlingAndDecays) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    DragBy({0, 120}, 4);
    Release({0, 120});
    const float released = ContentY();
    const float speed = scroll->GetVelocity().y;
    EXPECT_GT(speed, 100.0f);
    app.RunFrames(10);
    EXPECT_GT(ContentY(), released);
    EXPECT_LT(scroll->GetVelocity().y, speed);
    app.RunFrames(300);
    EXPECT_EQ(scroll->GetVelocity(), glm::vec2(0.0f));
    EXPECT_LE(ContentY(), 600.0f);
}

}  // namespace
}  // namespace UITests
