/*
 * Drives the Text component the way the engine does: the tests set its properties, then read back
 * the mesh, material, texture and layout info it produces. MakeText puts each text on a canvas
 * shared within the test, and vertex counts, at four per quad, stand in for what would be drawn.
 * Characters on later atlas pages sit in child sub-meshes, so those tests add up parent and
 * children. No window is needed, because nothing is compared as pixels.
 */
#include <gtest/gtest.h>

#include "engine/kernel/TemplateSerializer.h"
#include "engine/kernel/World.h"
#include "engine/render/Material.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRegistration.h"
#include "tests/engine/ui/UIFixture.h"

namespace TextTests {
namespace {

using Engine::Typesetting::FontAsset;
using Engine::Typesetting::FontAssetDescription;
using Engine::Typesetting::FontLibrary;
using Engine::UI::Text;

class TextComponentTest : public UITests::UITest {
protected:
    Text* MakeText(const std::string& content, glm::vec2 size = {400, 100}) {
        // The first call makes the canvas and later calls in the same test reuse it, so two texts
        // end up as siblings.
        canvas = canvas ? canvas : MakeCanvas("Canvas");
        auto* rect = MakeRect(canvas, "Label", {0, 0}, size);
        auto* text = rect->GetGameObject()->AddComponent<Text>();
        text->SetFontSize(24);
        text->SetText(content);
        return text;
    }
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(TextComponentTest, MeshHasOneQuadPerVisibleCharacterAndFollowsTheText) {
    Text* text = MakeText("Hello world");
    // A font no text used yet has no page until the glyphs are laid out; the
    // batcher asks for the texture before the mesh, and must get the page.
    FontAssetDescription d;
    d.primary = (FontLibrary::GetFolder() / "NotoSans-Regular.ttf").string();
    auto fresh = FontAsset::Load("Fresh", d);
    ASSERT_TRUE(fresh);
    text->SetFont(fresh);
    // Keep this ahead of the first GetMesh call, or the layout has already filled a page and the
    // early request is no longer tested.
    ASSERT_NE(text->GetMainTexture(), nullptr);
    EXPECT_EQ(text->GetMesh().CurrentVertCount(), 10 * 4);  // the space has no quad
    EXPECT_EQ(text->GetMainTexture(), text->GetFont()->GetPage(0));
    EXPECT_EQ(text->GetMaterial(), text->GetFont()->GetMaterial());

    text->SetText("<b>x</b>");
    EXPECT_EQ(text->GetMesh().CurrentVertCount(), 4);
    // With tags off, all 8 characters of the string (3 + 1 + 4) get a quad, where the parsed text
    // had one.
    text->SetRichText(false);  // a player's name: tags are shown
    EXPECT_EQ(text->GetMesh().CurrentVertCount(), 8 * 4);

    // Quads sit inside the rectangle (local space, origin at the pivot).
    const Engine::UI::Rect r = text->GetLocalRect();
    // Only the left and top edges are checked, with 2 units of slack for quads that reach slightly
    // past the rectangle.
    for (const auto& v : text->GetMesh().Vertices()) {
        EXPECT_GE(v.position.x, r.x - 2);
        EXPECT_LE(v.position.y, r.yMax() + 2);
    }
}

TEST_F(TextComponentTest, TemplatesSetEveryFieldByName) {
    // Comes before Build, which has to resolve the type name "Text" from the JSON.
    Engine::UI::RegisterTextComponentTypes();
    const auto json = Engine::Json::parse(R"({
        "name": "Caption",
        "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 60}}},
            {"type": "Text", "fields": {
                "text": "A caption far too long for its box", "font": "NotoSans-Bold", "fontSize": 30,
                "horizontalAlignment": "Right", "verticalAlignment": "Bottom", "overflowMode": "Ellipsis",
                "enableWordWrapping": false, "richText": false, "characterSpacing": 5,
                "outlineWidth": 0.2, "color": {"r": 1, "g": 0.5, "b": 0}}}
        ]})");
    Engine::GameObject* stored = Engine::TemplateSerializer::Build(json, nullptr, "test");
    ASSERT_TRUE(stored);
    canvas = MakeCanvas("Canvas");
    // The checks below read the instance, not the stored template, so a field has to survive both
    // the parsing and the copying.
    Engine::GameObject* go = Engine::Instantiate(stored, canvas->GetTransform());
    Text* text = go->GetComponent<Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetFont(), FontLibrary::Get("NotoSans-Bold"));
    EXPECT_EQ(text->GetHorizontalAlignment(), Text::HorizontalAlignment::Right);
    EXPECT_EQ(text->GetOverflowMode(), Text::TextOverflow::Ellipsis);
    EXPECT_FALSE(text->GetWordWrapping());
    EXPECT_FLOAT_EQ(text->GetMaterial()->GetFloat("_OutlineWidth"), 0.2f);
    const auto& info = text->GetTextInfo();
    // Wrapping is off and the text is wider than its 200 units, so it stays on one line and is cut
    // with an ellipsis.
    ASSERT_EQ(info.lines.size(), 1u);
    EXPECT_TRUE(info.characters.back().isEllipsis);
    EXPECT_NEAR(info.lines[0].x + info.lines[0].width, text->GetLocalRect().xMax(), 0.01f);  // right-aligned
    EXPECT_NEAR(info.characters[0].vertices[0].color.g, 0.5f, 1e-4);
}

TEST_F(TextComponentTest, VerticesChangedPerCharacterAreDrawnUntilTheNextLayout) {
    Text* text = MakeText("abc");
    // Each character owns four vertices in order, so index 4 is the first vertex of the "b". The
    // height is copied as a number because the mesh changes below.
    const float restY = text->GetMesh().Vertices()[4].position.y;
    auto& info = text->GetTextInfo();
    ASSERT_EQ(info.characters.size(), 3u);
    for (auto& v : info.characters[1].vertices) v.position.y += 10;  // lift the "b"
    // Pushes the edited character vertices into the mesh without a new layout. ForceMeshUpdate
    // lays the text out again and so discards the edit.
    text->UpdateVertexData();
    EXPECT_FLOAT_EQ(text->GetMesh().Vertices()[4].position.y, restY + 10);
    EXPECT_FLOAT_EQ(text->GetMesh().Vertices()[0].position.y, info.characters[0].vertices[0].position.y);
    text->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(text->GetMesh().Vertices()[4].position.y, restY);
}

TEST_F(TextComponentTest, AutoSizeAndPreferredSizeAnswerTheLayoutSystem) {
    Text* text = MakeText("A heading that must fit", {200, 40});
    text->SetAutoSizing(true);
    text->SetFontSizeMin(10);
    text->SetFontSizeMax(80);
    const float chosen = text->GetResolvedFontSize();
    // Strictly between the limits, so the size was found by fitting the box and not by stopping at
    // 10 or 80.
    EXPECT_GT(chosen, 10);
    EXPECT_LT(chosen, 80);
    EXPECT_TRUE(text->GetTextInfo().fits);

    text->SetAutoSizing(false);
    text->SetFontSize(20);
    // The width is asked for first, as in a layout pass. It ignores wrapping, while the height is
    // that of the text wrapped to the box.
    text->CalculateLayoutInputHorizontal();
    text->CalculateLayoutInputVertical();
    EXPECT_GT(text->preferredWidth(), 200);  // unwrapped, wider than its box
    EXPECT_GT(text->preferredHeight(),
              1.5f * text->GetTextInfo().lines[0].ascender);  // wrapped into two lines
}

TEST_F(TextComponentTest, OutlineGivesTheTextItsOwnMaterialAndAnUnknownFontDrawsNothing) {
    Text* plain = MakeText("a");
    Text* outlined = MakeText("b");
    outlined->SetOutline(0.3f, Engine::Color{0, 0, 0, 1});
    // The outline is a material property, so setting it on a shared material would outline the
    // plain text as well.
    EXPECT_NE(outlined->GetMaterial(), plain->GetMaterial());
    EXPECT_FLOAT_EQ(outlined->GetMaterial()->GetFloat("_OutlineWidth"), 0.3f);

    Text* missing = MakeText("c");
    missing->SetFont("NoSuchFont");
    EXPECT_EQ(missing->GetMesh().CurrentVertCount(), 0);
}

TEST_F(TextComponentTest, CharactersOnFurtherAtlasPagesAreDrawnByChildSubMeshes) {
    FontAssetDescription d;
    d.primary = (FontLibrary::GetFolder() / "NotoSans-Regular.ttf").string();
    d.pageSize = 128;  // a few glyphs per page
    auto font = FontAsset::Load("TinyPages", d);
    ASSERT_TRUE(font);
    Text* text = MakeText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {2000, 100});
    text->SetFont(font);
    // Counts the quads of the text and its active sub-meshes, and checks on the way that each
    // sub-mesh uses the texture of its own page.
    auto countQuads = [&](Text* t, int& subMeshes) {
        int quads = t->GetMesh().CurrentVertCount() / 4;
        subMeshes = 0;
        for (auto* child : t->GetTransform()->GetChildren()) {
            auto* sub = child->GetGameObject()->GetComponent<Engine::UI::TextSubMesh>();
            // An inactive sub-mesh is not drawn, so quads it may still hold must not be counted.
            if (!sub || !child->GetGameObject()->ActiveSelf()) continue;
            ++subMeshes;
            quads += sub->GetMesh().CurrentVertCount() / 4;
            EXPECT_EQ(sub->GetMainTexture(), font->GetPage(sub->GetPage()));
        }
        return quads;
    };
    int subMeshes = 0;
    // 26 letters without spaces make 26 quads. The sum over all pages catches a letter that is
    // dropped as well as one drawn twice.
    EXPECT_EQ(countQuads(text, subMeshes), 26);
    EXPECT_GE(subMeshes, 1);

    // A copy draws every character once: the original's sub-meshes are not copied along.
    Engine::UI::RegisterTextComponentTypes();
    Text* copy = Engine::Instantiate(text, canvas->GetTransform());
    ASSERT_TRUE(copy);
    copy->SetFont(font);  // a code-made asset is not in the library by name
    EXPECT_EQ(countQuads(copy, subMeshes), 26);

    // Removing the text component alone takes its sub-meshes with it.
    Engine::Transform* copyTransform = copy->GetTransform();
    // Only the component is destroyed. Its game object stays, so the transform fetched above can
    // still be used to look for leftover children.
    Engine::DestroyImmediate(copy);
    app.RunFrames(1);  // deferred destroys happen at the end of a frame
    int left = 0;
    for (auto* child : copyTransform->GetChildren())
        left += child->GetGameObject()->GetComponent<Engine::UI::TextSubMesh>() != nullptr;
    EXPECT_EQ(left, 0);
    Engine::DestroyImmediate(text->GetGameObject());  // whole object: no double destroy
}

}  // namespace
}  // namespace TextTests
