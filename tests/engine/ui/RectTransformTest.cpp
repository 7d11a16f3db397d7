// Where a rectangle lands inside its parent for every way of anchoring it,
// and when the toolkit recomputes it.
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

// A 400 x 200 parent with its pivot at the centre: its rectangle runs from
// (-200, -100) to (200, 100) in its own space.
class RectTransformTest : public UITest {
protected:
    // The parent has no RectTransform above it, so its size is simply its size delta.
    RectTransformTest() {
        auto* go = GameObject::Create("Parent");
        parent = go->AddComponent<RectTransform>();
        parent->SetSizeDelta({400, 200});
    }
    RectTransform* parent = nullptr;
};

// One way of anchoring a child and the corners it must produce. The size along an axis is the
// anchor span plus sizeDelta, and anchoredPosition moves the pivot away from its reference point
// between the anchors.
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 expectMin, expectMax;  // corners in the parent's space
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInTheParent) {
    // For the lower left case the anchor is at (-200, -100) and the position (10, 20) puts the
    // pivot at (-190, -80). With the pivot in the lower left corner that is also the minimum, and
    // adding 100 x 50 gives (-90, -30). The strip along the top has no anchor span in height, so
    // its 30 units hang down from y 100 to 70.
    const AnchorCase cases[] = {
        {"fixed at the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {"fixed at the lower left, pivot lower left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80}, {-90, -30}},
        {"fixed at the upper right, pivot upper right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {140, 40}, {190, 90}},
        {"moved pivot moves the rectangle, not the anchor", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 50}, {0, -50}, {100, 0}},
        {"stretched over the parent", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -100}, {200, 100}},
        {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-190, -80}, {190, 80}},
        {"stretched, pivot lower left, moved", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {-10, -10}, {-195, -95}, {195, 95}},
        {"strip along the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 30}, {-200, 70}, {200, 100}},
        {"anchors at the quarters", {.25f, .25f}, {.75f, .75f}, {.5f, .5f}, {0, 0}, {0, 0}, {-100, -50}, {100, 50}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Children of earlier cases stay under the same parent; a rectangle depends on its parent
        // and not on its siblings.
        RectTransform* child = MakeRect(parent, c.name);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchoredPosition);
        child->SetSizeDelta(c.sizeDelta);

        // This rectangle is measured from the child's own pivot, so the pivot's place in the
        // parent has to be added to get corners in the parent's space. For the strip, the pivot is
        // at y 100 and r.y is -30, which gives 70.
        const Rect& r = child->GetRect();
        const glm::vec3 pivotInParent = child->GetTransform()->GetLocalPosition();
        EXPECT_FLOAT_EQ(pivotInParent.x + r.x, c.expectMin.x);
        EXPECT_FLOAT_EQ(pivotInParent.y + r.y, c.expectMin.y);
        EXPECT_FLOAT_EQ(pivotInParent.x + r.xMax(), c.expectMax.x);
        EXPECT_FLOAT_EQ(pivotInParent.y + r.yMax(), c.expectMax.y);
        // The pivot sits at its fraction of the rectangle.
        EXPECT_FLOAT_EQ(-r.x / r.width, c.pivot.x);
    }
}

// The offsets are distances of the lower left and upper right corners from their anchors. From
// (-200, -100) the offset (10, 20) leads to (-190, -80), and from (200, 100) the offset (-30, -40)
// leads to (170, 60).
TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* child = MakeRect(parent, "Child");  // stretched
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // Read back after both were set, which shows that setting the second offset left the first
    // alone.
    EXPECT_EQ(child->GetOffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child->GetOffsetMax(), glm::vec2(-30, -40));
    glm::vec3 corners[4];
    child->GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right. The parent sits at the origin, so
    // world and parent coordinates agree here.
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(-190, -80));
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(170, 60));

    // Moving one corner changes both the size and the pivot's position, which is why the opposite
    // corner is checked again.
    child->SetOffsetMin({0, 0});
    child->GetWorldCorners(corners);
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(-200, -100));
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(170, 60));  // untouched
}

TEST_F(RectTransformTest, ParentChangesReachDescendantsAndSizeListenersHearOnlySizeChanges) {
    RectTransform* child = MakeRect(parent, "Child");
    child->SetSizeDelta({-100, -100});  // 300 x 100
    RectTransform* grandchild = MakeRect(child, "Grandchild");
    int sizeChanges = 0;
    grandchild->AddSizeChangedListener([&](RectTransform&) { ++sizeChanges; });
    // The grandchild is stretched over the child and takes its 300 x 100. The sizes are read
    // without running a frame in between.
    EXPECT_EQ(grandchild->GetSize(), glm::vec2(300, 100));
    EXPECT_EQ(sizeChanges, 1);  // the first size counts as a change

    // The change passes through two levels: the child becomes 600 - 100 by 300 - 100, and the
    // grandchild follows it.
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(grandchild->GetSize(), glm::vec2(500, 200));
    EXPECT_EQ(sizeChanges, 2);

    child->SetAnchoredPosition({40, 0});  // moves, same size
    // The size is read before the count, so a needless notification caused by bringing the
    // rectangle up to date would show in the next check.
    EXPECT_EQ(grandchild->GetSize(), glm::vec2(500, 200));
    EXPECT_EQ(sizeChanges, 2);
    // The Transforms follow: the stretched grandchild sits on the child's pivot.
    EXPECT_FLOAT_EQ(grandchild->GetTransform()->GetPosition().x, 40.0f);
    // Only the child moved; the grandchild's place relative to it stays zero.
    EXPECT_FLOAT_EQ(grandchild->GetTransform()->GetLocalPosition().x, 0.0f);
}

TEST_F(RectTransformTest, MovingToAnotherParentRecomputesFromTheNewOne) {
    auto* other = GameObject::Create("Other")->AddComponent<RectTransform>();
    other->SetSizeDelta({80, 60});
    RectTransform* child = MakeRect(parent, "Child");
    EXPECT_EQ(child->GetSize(), glm::vec2(400, 200));
    // The child is stretched with no insets, so its size is that of whichever rectangle it hangs
    // under.
    child->GetTransform()->SetParent(other->GetTransform(), false);
    EXPECT_EQ(child->GetSize(), glm::vec2(80, 60));
    // A plain object in between is no UI parent: the rectangle is its own size.
    auto* plain = GameObject::Create("Plain", parent->GetTransform());
    child->GetTransform()->SetParent(plain->GetTransform(), false);
    // With no parent rectangle the anchor span counts as nothing, and a size delta of zero is all
    // that remains.
    EXPECT_EQ(child->GetSize(), glm::vec2(0, 0));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchorSpan) {
    RectTransform* child = MakeRect(parent, "Child");
    child->SetAnchors({0.5f, 0}, {0.5f, 1});  // fixed width, stretched height
    // Axis 0 is the width and axis 1 the height.
    child->SetSizeWithCurrentAnchors(0, 120);
    child->SetSizeWithCurrentAnchors(1, 50);
    EXPECT_EQ(child->GetSize(), glm::vec2(120, 50));
    // The anchors span 0 units in width and 200 in height. The size delta makes up the difference:
    // 120 - 0 = 120 and 50 - 200 = -150.
    EXPECT_EQ(child->GetSizeDelta(), glm::vec2(120, -150));
}

}  // namespace
}  // namespace UITests
