// The meshes images make: nine-slice borders, fills, kept aspect, native
// sizes and override sprites.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using ImageTest = UITest;

// Gathers the x positions of the vertices, sorted and without repeats, so the quads of a sliced
// mesh reduce to their column edges. Values are compared exactly, so two edges that differ by a
// rounding error would count as two.
std::set<float> DistinctX(const VertexHelper& mesh) {
    std::set<float> xs;
    for (const UIVertex& v : mesh.Vertices()) xs.insert(v.position.x);
    return xs;
}

// Adds up the triangles by half the cross product of two edges in the xy plane. Taking the
// absolute value makes winding irrelevant, but overlapping triangles count twice.
float Area(const VertexHelper& mesh) {
    float area = 0.0f;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const glm::vec3 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST_F(ImageTest, SlicedKeepsItsBordersAndShrinksThemWhenTheyDoNotFit) {
    Canvas* canvas = MakeCanvas("Main");
    Image* image = MakeImage(canvas, "Panel", {0, 0}, {200, 100});
    image->SetSprite(SolidSprite(64, 64, 16));
    image->SetType(ImageType::Sliced);
    EXPECT_EQ(image->GetMesh().Indices().size(), 9u * 6u);
    // The 200-unit width spans -100 to 100 about the centre, and the 16-pixel borders put the
    // inner edges at -84 and 84.
    EXPECT_EQ(DistinctX(image->GetMesh()), (std::set<float>{-100, -84, 84, 100}));
    // The corners sample only the sprite's border pixels.
    const auto& first = image->GetMesh().Vertices();
    EXPECT_FLOAT_EQ(std::max_element(first.begin(), first.end(), [](auto& a, auto& b) { return a.uv.x < b.uv.x; })->uv.x, 1.0f);
    // Vertex 2 is the inner corner of the first piece, one border in from the sprite's edge: 16 of
    // 64 pixels, or 0.25.
    EXPECT_NEAR(first[2].uv.x, 16.0f / 64.0f, 1e-6f);

    image->SetFillCenter(false);
    EXPECT_EQ(image->GetMesh().Indices().size(), 8u * 6u);

    // 20 units wide: the two 16-unit borders shrink to 10 each.
    image->GetRectTransform()->SetSizeDelta({20, 100});
    // With 10 units on each side the inner edges meet at 0, and the set merges them into one
    // value.
    EXPECT_EQ(DistinctX(image->GetMesh()), (std::set<float>{-10, 0, 10}));
}

TEST_F(ImageTest, FilledShowsTheFillAmountFromItsOrigin) {
    Canvas* canvas = MakeCanvas("Main");
    Image* image = MakeImage(canvas, "Bar", {0, 0}, {200, 100});
    image->SetType(ImageType::Filled);

    struct Linear {
        FillMethod method;
        int origin;
        float amount;
        glm::vec2 lo, hi;
    };
    // Origin 0 fills from the left or bottom, origin 1 from the right or top. A quarter of 200
    // units is 50, so from the right it covers x 50 to 100.
    const Linear linear[] = {
        {FillMethod::Horizontal, 0, 0.25f, {-100, -50}, {-50, 50}},
        {FillMethod::Horizontal, 1, 0.25f, {50, -50}, {100, 50}},
        {FillMethod::Vertical, 0, 0.5f, {-100, -50}, {100, 0}},
        {FillMethod::Vertical, 1, 0.5f, {-100, 0}, {100, 50}},
    };
    for (const Linear& c : linear) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const auto& v = image->GetMesh().Vertices();
        // Stops the test here on a wrong count, since the lines below index vertices 0 and 2, the
        // opposite corners of the single quad.
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(glm::vec2(v[0].position), c.lo);
        EXPECT_EQ(glm::vec2(v[2].position), c.hi);
        EXPECT_NEAR(v[2].uv.x - v[0].uv.x, (c.hi.x - c.lo.x) / 200.0f, 1e-6f);  // the sprite is cut, not squeezed
    }

    // Radial: at whole eighths the filled share of the area is the amount.
    image->SetFillMethod(FillMethod::Radial360);
    // The last linear case left the origin at 1.
    image->SetFillOrigin(0);
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(amount);
        image->SetFillAmount(amount);
        // An eighth is 2500 of 20000 square units: the triangle from the centre to the middle of
        // the bottom edge and the corner, 100 x 50 / 2. A true 45 degree cut would give only 1250,
        // so the sweep has to follow the rectangle's proportions.
        EXPECT_NEAR(Area(image->GetMesh()), amount * 200 * 100, 1.0f);
    }
    // A quarter clockwise from the bottom is the lower-left quarter; the
    // other way round, the lower right.
    image->SetFillAmount(0.25f);
    for (bool clockwise : {true, false}) {
        image->SetFillClockwise(clockwise);
        for (const UIVertex& v : image->GetMesh().Vertices()) {
            EXPECT_LE(v.position.y, 1e-4f);
            EXPECT_TRUE(clockwise ? v.position.x <= 1e-4f : v.position.x >= -1e-4f);
        }
    }
    image->SetFillAmount(0.0f);
    // Only the indices are checked: a zero fill must draw no triangles.
    EXPECT_TRUE(image->GetMesh().Indices().empty());
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAboutThePivot) {
    Canvas* canvas = MakeCanvas("Main");
    Image* image = MakeImage(canvas, "Logo", {0, 0}, {100, 100});
    image->SetSprite(SolidSprite(64, 32));
    image->SetPreserveAspect(true);
    const auto& v = image->GetMesh().Vertices();
    // The 2:1 sprite in a 100 x 100 rectangle becomes 100 x 50, leaving 25 spare units above and
    // below.
    EXPECT_EQ(glm::vec2(v[0].position), glm::vec2(-50, -25));
    EXPECT_EQ(glm::vec2(v[2].position), glm::vec2(50, 25));
    image->GetRectTransform()->SetPivot({0.5f, 0.0f});  // shrinks towards the bottom edge
    // The pivot is now the local origin on the bottom edge, so the picture starts at y 0 and all
    // spare height lies above it.
    EXPECT_EQ(glm::vec2(image->GetMesh().Vertices()[0].position), glm::vec2(-50, 0));
}

TEST_F(ImageTest, NativeSizeAndOverrideSpriteFollowTheActiveSprite) {
    Canvas* canvas = MakeCanvas("Main");
    Image* image = MakeImage(canvas, "Icon", {0, 0}, {10, 10});
    auto normal = SolidSprite(64, 32);
    auto pressed = Sprite::Create(std::make_shared<Engine::Texture2D>(48, 48), 200.0f, glm::vec4(0.0f));
    image->SetSprite(normal);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetSize(), glm::vec2(64, 32));
    EXPECT_EQ(image->preferredWidth(), 64.0f);

    // The override takes over both the texture and the native size, while the sprite set before it
    // is kept and returns once the override is null.
    image->SetOverrideSprite(pressed);
    EXPECT_EQ(image->GetMainTexture(), pressed->texture);
    image->SetNativeSize();  // 200 pixels per unit: half size
    EXPECT_EQ(image->GetRectTransform()->GetSize(), glm::vec2(24, 24));
    image->SetOverrideSprite(nullptr);
    EXPECT_EQ(image->GetMainTexture(), normal->texture);
}

TEST_F(ImageTest, AspectRatioFitterEnvelopesOrFitsTheParent) {
    Canvas* canvas = MakeCanvas("Main");  // 1280 x 720 units
    RectTransform* background = MakeRect(canvas, "Background", {0, 0}, {10, 10});
    auto* fitter = background->GetGameObject()->AddComponent<AspectRatioFitter>();
    fitter->aspectRatio = 2.0f;
    struct Case {
        AspectMode mode;
        glm::vec2 size;
    };
    // The order matters, as None expects the size FitInParent left. At ratio 2, covering 1280 x
    // 720 takes the full height and 720 x 2 = 1440 of width; fitting inside takes the full width
    // and 1280 / 2 = 640 of height.
    const Case cases[] = {{AspectMode::EnvelopeParent, {1440, 720}},
                          {AspectMode::FitInParent, {1280, 640}},
                          {AspectMode::None, {1280, 640}}};  // None leaves the last size
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        fitter->aspectMode = c.mode;
        // The fitter's result is read only after a canvas pass, so each change of mode needs one.
        UISystem::Get().UpdateCanvases();
        EXPECT_EQ(background->GetSize(), c.size);
        EXPECT_EQ(background->GetTransform()->GetLocalPosition(), glm::vec3(0.0f));  // centred
    }
    fitter->aspectMode = AspectMode::WidthControlsHeight;
    // With both anchors at one point the size delta is the size itself, not an offset from the
    // parent's. The width of 300 then gives a height of 150, replacing the 10 set here.
    background->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    background->SetSizeDelta({300, 10});
    UISystem::Get().UpdateCanvases();
    EXPECT_EQ(background->GetSize(), glm::vec2(300, 150));
}

}  // namespace
}  // namespace UITests
