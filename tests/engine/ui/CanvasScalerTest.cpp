// The scale a canvas gets for a screen, and that the layout in canvas units
// stays put while the pixels follow the screen.
#include <cmath>

#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using CanvasScalerTest = UITest;

// Checks the number a scaler computes for a screen size, then what that number does to a laid-out
// canvas. The first test calls the computation directly from a table of these cases, with no
// canvas pass. The other two go through the UI system, which must update the canvases after a
// change of screen or hierarchy before sizes and corners are read.
struct ScaleCase {
    const char* name;
    glm::vec2 screen;
    ScreenMatchMode mode;
    float match;
    float expect;
};

TEST_F(CanvasScalerTest, ScaleFactorFollowsTheMatchRule) {
    const glm::vec2 reference(2408, 1080);
    // With ratios w = screen.x / 2408 and h = screen.y / 1080, match 0 gives w and match 1 gives
    // h. The log-space case has w = 2 and h = 0.5: their logarithms cancel at the midpoint, giving
    // 1, where a plain average would give 1.25. At 1920 x 1080, w is about 0.797 and h is 1, which
    // separates Expand from Shrink.
    const ScaleCase cases[] = {
        {"1280 x 720 matched on width", {1280, 720}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1280.0f / 2408.0f},
        {"1920 x 1080 matched on width", {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1920.0f / 2408.0f},
        {"matched on height", {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
        {"half way, in log space", {2408 * 2, 1080 / 2}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {"expand takes the smaller ratio", {1920, 1080}, ScreenMatchMode::Expand, 0.0f, 1920.0f / 2408.0f},
        {"shrink takes the larger ratio", {1920, 1080}, ScreenMatchMode::Shrink, 0.0f, 1.0f},
    };
    auto* scaler = GameObject::Create("Scaler")->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = reference;
    // One scaler serves the whole table, so mode and match are both set again before each
    // computation.
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.expect, 1e-5f);
    }
    // In this mode the screen size and the match settings left by the loop have no influence; the
    // fixed factor comes back.
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({1280, 720}), 2.0f);
}

TEST_F(CanvasScalerTest, TheLayoutKeepsItsCanvasUnitsAcrossScreenSizes) {
    Canvas* canvas = MakeCanvas("Main", 0, {2408, 1080});
    // Scaled and sized as soon as it is enabled, before any canvas pass.
    EXPECT_NEAR(canvas->GetRectTransform()->GetSize().x, 2408.0f, 1e-2f);
    // A 200 x 100 badge in the upper right corner, 20 units in.
    RectTransform* badge = MakeRect(canvas, "Badge");
    badge->SetAnchors({1, 1}, {1, 1});
    // With anchors and pivot all at the upper right, the anchored position is the offset between
    // the two corners, so -20 means 20 units inwards whatever the canvas size.
    badge->SetPivot({1, 1});
    badge->SetAnchoredPosition({-20, -20});
    badge->SetSizeDelta({200, 100});

    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        // The new size has to be set before the canvas pass, which derives scale and layout from
        // it.
        UIScreen::SetHeadlessSize(screen);
        UISystem::Get().UpdateCanvases();
        const float s = screen.x / 2408.0f;
        EXPECT_NEAR(canvas->GetScaleFactor(), s, 1e-5f);
        const glm::vec2 canvasSize = canvas->GetRectTransform()->GetSize();
        EXPECT_NEAR(canvasSize.x, 2408.0f, 1e-2f);
        // Matching on width leaves the height free: 720 / (1280 / 2408) is about 1354.5 units, not
        // the reference 1080.
        EXPECT_NEAR(canvasSize.y, screen.y / s, 1e-2f);
        glm::vec3 corners[4];
        badge->GetWorldCorners(corners);  // window pixels
        // Corner 2 is the upper right and corner 0 the lower left. At 1280 wide the scale is about
        // 0.532, so the right edge lies near 1269.4 pixels.
        EXPECT_NEAR(corners[2].x, screen.x - 20 * s, 1e-2f);
        EXPECT_NEAR(corners[2].y, screen.y - 20 * s, 1e-2f);
        EXPECT_NEAR(corners[2].x - corners[0].x, 200 * s, 1e-2f);
        EXPECT_NEAR(corners[2].y - corners[0].y, 100 * s, 1e-2f);
    }
}

TEST_F(CanvasScalerTest, NestedCanvasesTakeTheirRootsScaleAndPlacement) {
    Canvas* root = MakeCanvas("Main", 0, {2408, 1080});
    RectTransform* holder = MakeRect(root, "Holder");
    auto* nested = holder->GetGameObject()->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    UISystem::Get().UpdateCanvases();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->GetRootCanvas(), root);
    // Overriding the sorting makes the nested canvas its own sorting canvas, while its root stays
    // the outer one.
    EXPECT_EQ(nested->GetSortingCanvas(), nested);
    EXPECT_NEAR(holder->GetSize().x, 2408.0f, 1e-2f);  // stretched over the root, not the screen
    EXPECT_FLOAT_EQ(nested->GetScaleFactor(), 1.0f);
}

}  // namespace
}  // namespace UITests
