// What the batch builder makes of a canvas: draw order, merged batches,
// stencil pushes and pops of masks, rectangular clipping and fading.
#include "engine/render/Material.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using BatchTest = UITest;

// The lower-left corner of the first vertex of each graphic, in draw order
// (every simple image adds four vertices).
std::vector<float> QuadLefts(const UIDrawList& list) {
    std::vector<float> lefts;
    for (std::size_t i = 0; i + 3 < list.vertices.size(); i += 4) lefts.push_back(list.vertices[i].position.x);
    return lefts;
}

// The vertex indices a command draws.
std::vector<std::uint32_t> Triangles(const UIDrawList& list, std::size_t command) {
    const UIDrawCommand& c = list.commands[command];
    return {list.indices.begin() + c.firstIndex, list.indices.begin() + c.firstIndex + c.indexCount};
}

TEST_F(BatchTest, SiblingsDrawInOrderAndShareABatchUntilTheMaterialChanges) {
    Canvas* canvas = MakeCanvas("Main");
    auto sprite = SolidSprite(8, 8);
    for (int i = 0; i < 3; ++i) MakeImage(canvas, "Image" + std::to_string(i), {-300.0f + 100 * i, 0}, {50, 50})->SetSprite(sprite);
    const UIDrawList& same = Build();
    ASSERT_EQ(same.graphics, 3);
    EXPECT_EQ(same.commands.size(), 1u);
    EXPECT_EQ(same.commands[0].indexCount, 18u);
    // Screen pixels: the canvas centre is the screen centre (640, 360).
    EXPECT_EQ(QuadLefts(same), (std::vector<float>{640 - 325, 640 - 225, 640 - 125}));

    // Another material in the middle: the outer two lie apart from it, so
    // they still share one batch, drawn before it.
    auto* middle = canvas->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<Image>();
    middle->SetMaterial(std::make_shared<Engine::Material>("UI/Default"));
    const UIDrawList& apart = Build();
    ASSERT_EQ(apart.commands.size(), 2u);
    EXPECT_EQ(apart.commands[0].indexCount, 12u);
    EXPECT_EQ(apart.commands[1].state.material, middle->GetMaterial().get());

    // Overlapping it, they must keep the hierarchy's order: three batches.
    middle->GetRectTransform()->SetSizeDelta({300, 50});
    const UIDrawList& overlapping = Build();
    ASSERT_EQ(overlapping.commands.size(), 3u);
    EXPECT_EQ(overlapping.commands[1].state.material, middle->GetMaterial().get());

    // Moving the last image first changes the draw order of the vertices.
    canvas->GetTransform()->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(QuadLefts(Build()), (std::vector<float>{640 - 125, 640 - 325, 640 - 350}));
}

TEST_F(BatchTest, BatchingAcrossKindsNeverPutsAGraphicUnderOneItWasDrawnOver) {
    // Rows of an icon (atlas sprite) over a button (another texture) with a
    // label (a third): three kinds per row, rows apart from each other.
    Canvas* canvas = MakeCanvas("Main");
    auto buttonSprite = SolidSprite(8, 8), iconSprite = SolidSprite(8, 8), labelSprite = SolidSprite(8, 8);
    for (int r = 0; r < 5; ++r) {
        Image* button = MakeImage(canvas, "Button", {0, -200.0f + 100 * r}, {400, 80});
        button->SetSprite(buttonSprite);
        MakeImage(button, "Icon", {-150, 0}, {60, 60})->SetSprite(iconSprite);
        MakeImage(button, "Label", {50, 0}, {200, 40})->SetSprite(labelSprite);
    }
    const UIDrawList& list = Build();
    // Fifteen graphics in three batches: every button first (each lies under
    // its icon and label), then the icons and the labels.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].state.texture, buttonSprite->texture.get());
    EXPECT_EQ(list.commands[1].state.texture, iconSprite->texture.get());
    EXPECT_EQ(list.commands[2].state.texture, labelSprite->texture.get());
    EXPECT_EQ(list.commands[0].indexCount, 5u * 6u);

    // A label grown over the next row's button: that button now goes over
    // the label, and its own icon and label over it, in three more batches.
    canvas->GetTransform()->GetChild(0)->Find("Label")->GetGameObject()->GetComponent<RectTransform>()->SetSizeDelta({200, 150});
    const UIDrawList& grown = Build();
    ASSERT_EQ(grown.commands.size(), 6u);
    EXPECT_EQ(grown.commands[2].state.texture, labelSprite->texture.get());
    EXPECT_EQ(grown.commands[3].state.texture, buttonSprite->texture.get());
    EXPECT_EQ(grown.commands[3].indexCount, 6u);
}

TEST_F(BatchTest, MasksPushAStencilLevelForTheirChildrenAndPopItAfter) {
    Canvas* canvas = MakeCanvas("Main");
    Image* outer = MakeImage(canvas, "Outer", {0, 0}, {400, 400});
    outer->GetGameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* inner = MakeImage(outer, "Inner", {0, 0}, {200, 200});
    inner->GetGameObject()->AddComponent<Mask>();
    MakeImage(inner, "Deep", {0, 0}, {300, 300});
    MakeImage(outer, "AfterInner", {0, 0}, {50, 50});
    MakeImage(canvas, "Outside", {0, 0}, {50, 50});
    Image* unmasked = MakeImage(inner, "NotMaskable", {0, 0}, {10, 10});
    unmasked->maskable = false;

    const UIDrawList& list = Build();
    struct Expect {
        StencilOp op;
        int ref;
        bool colorWrite;
    };
    const Expect expected[] = {
        {StencilOp::Push, 0, false},  // outer shape, stencil only
        {StencilOp::Push, 1, true},   // inner shape inside it
        {StencilOp::Test, 2, true},   // Deep
        {StencilOp::Off, 0, true},    // NotMaskable ignores both masks
        {StencilOp::Pop, 2, false},   // inner pop
        {StencilOp::Test, 1, true},   // AfterInner, back in the outer mask
        {StencilOp::Pop, 1, false},   // outer pop
        {StencilOp::Off, 0, true},    // Outside
    };
    ASSERT_EQ(list.commands.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.commands[i].state.stencil, expected[i].op);
        EXPECT_EQ(list.commands[i].state.stencilRef, expected[i].ref);
        EXPECT_EQ(list.commands[i].state.colorWrite, expected[i].colorWrite);
    }
    // A pop draws exactly the shape its push drew.
    EXPECT_EQ(Triangles(list, 4), Triangles(list, 1));
    EXPECT_EQ(Triangles(list, 6), Triangles(list, 0));
}

// Cuts its graphic's shape out of the enclosing mask, and restores it after
// its children, as a spotlight's inverse mask does.
class CutOut final : public Engine::Behaviour, public IMaterialModifier {
public:
    void ModifyDrawState(UIDrawState& s, int depth) override {
        s.stencil = StencilOp::Invert;
        s.stencilRef = depth;
        s.colorWrite = false;
    }
    bool GetPopState(UIDrawState& pop, int depth) override {
        pop.stencil = StencilOp::Invert;
        pop.stencilRef = 0xFF ^ depth;
        return true;
    }
};

TEST_F(BatchTest, MaterialModifiersChangeTheDrawAndAddAPopAfterTheChildren) {
    Canvas* canvas = MakeCanvas("Main");
    Image* mask = MakeImage(canvas, "Dark", {0, 0}, {400, 400});
    mask->GetGameObject()->AddComponent<Mask>();
    Image* hole = MakeImage(mask, "Hole", {0, 0}, {100, 100});
    hole->GetGameObject()->AddComponent<CutOut>();
    MakeImage(hole, "Inside", {0, 0}, {10, 10});
    MakeImage(mask, "After", {0, 0}, {10, 10});

    const UIDrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 6u);
    EXPECT_EQ(list.commands[1].state.stencil, StencilOp::Invert);
    EXPECT_EQ(list.commands[1].state.stencilRef, 1);
    EXPECT_FALSE(list.commands[1].state.colorWrite);
    EXPECT_EQ(list.commands[2].state.stencil, StencilOp::Test);  // Inside, not merged into the cut-out
    EXPECT_EQ(list.commands[3].state.stencilRef, 0xFF ^ 1);       // the modifier's pop
    EXPECT_EQ(Triangles(list, 3), Triangles(list, 1));
    EXPECT_EQ(list.commands[4].state.stencil, StencilOp::Test);  // After
    EXPECT_EQ(list.commands[5].state.stencil, StencilOp::Pop);   // the mask's own pop
}

TEST_F(BatchTest, RectMask2DClipsItsChildrenAndLeavesOutThoseWhollyOutside) {
    Canvas* canvas = MakeCanvas("Main");
    RectTransform* viewport = MakeRect(canvas, "Viewport", {0, 0}, {200, 100});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    MakeImage(viewport, "Partly", {90, 0}, {40, 40});
    MakeImage(viewport, "Outside", {400, 0}, {40, 40});
    const UIDrawList& list = Build();
    EXPECT_EQ(list.graphics, 1);
    EXPECT_EQ(list.culled, 1);
    ASSERT_EQ(list.commands.size(), 1u);
    const UIDrawState& s = list.commands[0].state;
    ASSERT_TRUE(s.clip);
    EXPECT_EQ(s.clipRect, (Rect{640 - 100, 360 - 50, 200, 100}));
}

TEST_F(BatchTest, GroupAlphaAndTintMultiplyIntoTheVertexColours) {
    Canvas* canvas = MakeCanvas("Main");
    RectTransform* panel = MakeRect(canvas, "Panel");
    panel->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = MakeRect(panel, "Inner");
    auto* own = inner->GetGameObject()->AddComponent<CanvasGroup>();
    own->SetAlpha(0.5f);
    Image* image = MakeImage(inner, "Image", {0, 0}, {10, 10}, {1, 0.5f, 1, 0.8f});
    image->SetTint({0.5f, 1, 1, 1});

    EXPECT_FLOAT_EQ(Build().vertices[0].color.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(Build().vertices[0].color.r, 0.5f);
    own->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(Build().vertices[0].color.a, 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(image->GetInheritedAlpha(), 0.5f);
    // A fully faded group draws nothing.
    own->SetAlpha(0.0f);
    EXPECT_EQ(Build().graphics, 0);
}

TEST_F(BatchTest, NestedCanvasesThatOverrideSortingDrawAsTheirOwnLayer) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 1);
    MakeImage(front, "FrontImage", {0, 0}, {10, 10});
    RectTransform* holder = MakeRect(back, "Holder");
    auto* popup = holder->GetGameObject()->AddComponent<Canvas>();
    popup->overrideSorting = true;
    popup->sortingOrder = 2;
    MakeImage(popup, "PopupImage", {0, 0}, {10, 10});
    MakeImage(back, "BackImage", {0, 0}, {10, 10});
    RectTransform* inline_ = MakeRect(back, "Inline");
    inline_->GetGameObject()->AddComponent<Canvas>();  // nested, not overriding: part of Back
    MakeImage(inline_, "InlineImage", {0, 0}, {10, 10});

    const UIDrawList& list = Build();
    ASSERT_EQ(list.layers.size(), 3u);
    EXPECT_EQ(list.layers[0].canvas, back);
    EXPECT_EQ(list.layers[1].canvas, front);
    EXPECT_EQ(list.layers[2].canvas, popup);
    EXPECT_EQ(list.graphics, 4);
    EXPECT_EQ(list.commands[list.layers[0].firstCommand].indexCount, 12u);  // BackImage and InlineImage
}

}  // namespace
}  // namespace UITests
