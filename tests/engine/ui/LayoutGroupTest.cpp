// Where layout groups put their children: rows, columns and grids with
// padding, spacing and alignment, child sizes from layout elements, and the
// content size fitter that sizes a list to its rows.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kernel/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using namespace Engine::UI;

// Where a child ended up, measured from its parent's top-left corner (the
// way layout groups place children).
struct Placement {
    float left, top, width, height;
};

Placement PlacementInParent(RectTransform* child) {
    RectTransform* parent = child->GetParentRect();
    const Rect p = parent->GetRect();
    const Rect r = child->GetRect();
    const glm::vec3 at = child->GetTransform()->GetLocalPosition();
    return {at.x + r.x - p.x, p.yMax() - (at.y + r.yMax()), r.width, r.height};
}

class LayoutTest : public UITest {
protected:
    // A rectangle of `size` centred on its parent (or a root of that size).
    static RectTransform* Box(const std::string& name, glm::vec2 size, RectTransform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
};

enum class Kind { Horizontal, Vertical, Grid };

struct LayoutCase {
    const char* name;
    Kind kind;
    RectOffset padding;
    float spacing;  // grids: both axes use gridSpacing
    ChildAlignment alignment;
    bool control;      // childControlWidth/Height
    bool forceExpand;  // childForceExpandWidth/Height
    std::vector<glm::vec2> childSizes;
    std::vector<Placement> expected;
    // Grid only.
    glm::vec2 cellSize{40, 30};
    glm::vec2 gridSpacing{10, 5};
    GridLayoutGroup::Constraint constraint = GridLayoutGroup::Constraint::Flexible;
    int constraintCount = 2;
    GridLayoutGroup::Corner corner = GridLayoutGroup::Corner::UpperLeft;
    // Layout sizes given to every child (-1: none).
    float childMinWidth = -1, childPreferredWidth = -1;
};

const std::vector<glm::vec2> kThree{{30, 20}, {40, 10}, {50, 30}};
const RectOffset kPad{10, 10, 5, 5};

// Every case lays out inside a 200 x 100 parent.
// clang-format off
const std::vector<LayoutCase> kCases = {
    {"RowUpperLeft", Kind::Horizontal, kPad, 5, ChildAlignment::UpperLeft, false, false, kThree,
     {{10, 5, 30, 20}, {45, 5, 40, 10}, {90, 5, 50, 30}}},
    // 50 spare pixels along the row, half of them before it; each child
    // centred in the 90 rows of height inside the padding.
    {"RowMiddleCenter", Kind::Horizontal, kPad, 5, ChildAlignment::MiddleCenter, false, false, kThree,
     {{35, 40, 30, 20}, {70, 45, 40, 10}, {115, 35, 50, 30}}},
    {"RowLowerRight", Kind::Horizontal, kPad, 5, ChildAlignment::LowerRight, false, false, kThree,
     {{60, 75, 30, 20}, {95, 85, 40, 10}, {140, 65, 50, 30}}},
    // Controlled and force-expanded children share the row and fill its height.
    {"RowExpandsChildren", Kind::Horizontal, kPad, 5, ChildAlignment::UpperLeft, true, true, kThree,
     {{10, 5, 170.0f / 3, 90}, {15 + 170.0f / 3, 5, 170.0f / 3, 90}, {20 + 340.0f / 3, 5, 170.0f / 3, 90}}},
    // Preferred 80 each does not fit 200: every child shrinks the same
    // share of the way from preferred (80) to minimum (20).
    {"RowShrinksTowardsMinimum", Kind::Horizontal, {}, 10, ChildAlignment::UpperLeft, true, false, kThree,
     {{0, 0, 60, 0}, {70, 0, 60, 0}, {140, 0, 60, 0}}, {40, 30}, {10, 5}, GridLayoutGroup::Constraint::Flexible, 2,
     GridLayoutGroup::Corner::UpperLeft, 20, 80},
    {"ColumnUpperCenter", Kind::Vertical, {5, 5, 10, 0}, 4, ChildAlignment::UpperCenter, false, false,
     {{30, 20}, {40, 10}}, {{85, 10, 30, 20}, {80, 34, 40, 10}}},
    // Four 40-wide cells fit 190 (with 10 between), so five cells wrap.
    {"GridFlexibleWraps", Kind::Grid, {5, 5, 5, 5}, 0, ChildAlignment::UpperLeft, false, false,
     std::vector<glm::vec2>(5, glm::vec2(1, 1)),
     {{5, 5, 40, 30}, {55, 5, 40, 30}, {105, 5, 40, 30}, {155, 5, 40, 30}, {5, 40, 40, 30}}},
    {"GridFromUpperRight", Kind::Grid, {5, 5, 5, 5}, 0, ChildAlignment::UpperLeft, false, false,
     std::vector<glm::vec2>(5, glm::vec2(1, 1)),
     {{155, 5, 40, 30}, {105, 5, 40, 30}, {55, 5, 40, 30}, {5, 5, 40, 30}, {155, 40, 40, 30}}, {40, 30}, {10, 5},
     GridLayoutGroup::Constraint::Flexible, 2, GridLayoutGroup::Corner::UpperRight},
    // Two fixed columns: the 90 x 65 block of cells is centred.
    {"GridTwoColumnsCentred", Kind::Grid, {}, 0, ChildAlignment::MiddleCenter, false, false,
     std::vector<glm::vec2>(3, glm::vec2(1, 1)), {{55, 17.5f, 40, 30}, {105, 17.5f, 40, 30}, {55, 52.5f, 40, 30}},
     {40, 30}, {10, 5}, GridLayoutGroup::Constraint::FixedColumnCount, 2},
};
// clang-format on

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutGroupPlacement : public LayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutGroupPlacement, PlacesEveryChild) {
    const LayoutCase& c = GetParam();
    RectTransform* parent = Box("Group", {200, 100});
    LayoutGroup* group = nullptr;
    if (c.kind == Kind::Grid) {
        auto* grid = parent->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize(c.cellSize);
        grid->SetSpacing(c.gridSpacing);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.constraintCount);
        grid->SetStartCorner(c.corner);
        group = grid;
    } else {
        HorizontalOrVerticalLayoutGroup* line =
            c.kind == Kind::Horizontal ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                             parent->GetGameObject()->AddComponent<HorizontalLayoutGroup>())
                                       : parent->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        line->SetSpacing(c.spacing);
        line->SetChildControlWidth(c.control);
        line->SetChildControlHeight(c.control);
        line->SetChildForceExpandWidth(c.forceExpand);
        line->SetChildForceExpandHeight(c.forceExpand);
        group = line;
    }
    group->SetPadding(c.padding);
    group->SetChildAlignment(c.alignment);
    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < c.childSizes.size(); ++i) {
        children.push_back(Box("Child" + std::to_string(i), c.childSizes[i], parent));
        if (c.childMinWidth >= 0 || c.childPreferredWidth >= 0) {
            auto* e = children.back()->GetGameObject()->AddComponent<LayoutElement>();
            e->SetMinWidth(c.childMinWidth);
            e->SetPreferredWidth(c.childPreferredWidth);
        }
    }
    // An inactive child and one that ignores layout take no place.
    Box("Hidden", {10, 10}, parent)->GetGameObject()->SetActive(false);
    Box("Ignored", {10, 10}, parent)->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    LayoutRebuilder::ForceRebuildLayoutImmediate(parent);

    ASSERT_EQ(children.size(), c.expected.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Placement got = PlacementInParent(children[i]);
        const Placement& want = c.expected[i];
        SCOPED_TRACE("child " + std::to_string(i));
        EXPECT_NEAR(got.left, want.left, 0.01f);
        EXPECT_NEAR(got.top, want.top, 0.01f);
        EXPECT_NEAR(got.width, want.width, 0.01f);
        // Rows sized only along their axis keep the child's own height.
        if (want.height > 0) {
            EXPECT_NEAR(got.height, want.height, 0.01f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutGroupPlacement, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.name);
                         });

using ContentSizeFitterTest = LayoutTest;

// A list anchored at the top of its viewport grows downwards to fit its
// rows, and follows a row added later without being asked to rebuild.
TEST_F(ContentSizeFitterTest, ListGrowsToItsRowsAndFollowsNewOnes) {
    RectTransform* viewport = Box("Viewport", {200, 300});
    RectTransform* list = Box("List", {0, 0}, viewport);
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 10, 10});
    column->SetSpacing(5);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    auto* fitter = list->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Box("Row" + std::to_string(i), {50, 20}, list);

    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list->GetRect().height, 90.0f);  // 10 + 3 x 20 + 2 x 5 + 10
    EXPECT_FLOAT_EQ(list->GetRect().width, 200.0f);  // stretched across, not fitted
    EXPECT_NEAR(PlacementInParent(list).top, 0.0f, 1e-4f);

    Box("Row3", {50, 20}, list);
    app.Frame();
    EXPECT_FLOAT_EQ(list->GetRect().height, 115.0f);
    EXPECT_NEAR(PlacementInParent(list).top, 0.0f, 1e-4f);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
}

// Nested groups: the outer row sizes a column by the column's own
// preferred size, which comes from the column's children.
TEST_F(ContentSizeFitterTest, NestedGroupReportsItsChildrenToItsParent) {
    RectTransform* row = Box("Row", {300, 100});
    auto* outer = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    outer->SetChildForceExpandWidth(false);
    outer->SetChildForceExpandHeight(false);
    RectTransform* column = Box("Column", {0, 0}, row);
    auto* inner = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    inner->SetSpacing(4);
    // Force-expanded children would make the column flexible, and the row
    // would stretch it over the spare room.
    inner->SetChildForceExpandWidth(false);
    inner->SetChildForceExpandHeight(false);
    for (float w : {30.0f, 70.0f}) {
        RectTransform* cell = Box("Cell", {0, 0}, column);
        auto* e = cell->GetGameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(w);
        e->SetPreferredHeight(20);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(column->GetRect().width, 70.0f);
    EXPECT_FLOAT_EQ(column->GetRect().height, 44.0f);
}

}  // namespace
}  // namespace UITests
