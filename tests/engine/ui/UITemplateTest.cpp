// Screens are templates: a canvas tree read from JSON through the field
// tables, then copied by Instantiate with every designer field intact.
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/PackagedContent.h"

namespace UITests {
namespace {

using UITemplateTest = UITest;

// Loads screens from JSON held in memory and checks what reaches the components: one complete
// screen that is then copied and laid out, and one whose sprite does not exist. The path is the
// same in both tests: packaged content is set up for the sprites, a provider is added for the one
// template, the template is loaded and the provider is taken away again. The fields here differ
// from what a plain component would likely hold, so that a lost field shows up in a check.
const char* kScreen = R"({
  "name": "Screen_Sample", "layer": 5,
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 4}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                         "referenceResolution": {"x": 2408, "y": 1080}, "matchWidthOrHeight": 0}},
    {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}}
  ],
  "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                           "sizeDelta": {"x": -100, "y": -200}}},
      {"type": "Image", "fields": {"sprite": "UI/Sprites/Common/Panel", "type": "Sliced",
                                   "color": {"r": 1, "g": 0, "b": 0}, "raycastTarget": false}},
      {"type": "Mask", "fields": {"showMaskGraphic": false}}
    ], "children": [
      {"name": "Bar", "components": [
        {"type": "RectTransform", "fields": {"pivot": {"x": 0, "y": 0.5}, "anchoredPosition": {"x": 10, "y": 0},
                                             "sizeDelta": {"x": 300, "y": 20}}},
        {"type": "Image", "fields": {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.4}},
        {"type": "AspectRatioFitter", "fields": {"aspectMode": "WidthControlsHeight", "aspectRatio": 10}}
      ]}
    ]}
  ]
})";

TEST_F(UITemplateTest, ACanvasTreeFromJsonKeepsItsDesignerFieldsThroughInstantiate) {
    // Needed before the load, because the Panel's sprite path is resolved from packaged content
    // and not from the in-memory provider.
    TestSupport::UsePackagedContent();
    auto provider = std::make_shared<Engine::MemoryResourceProvider>();
    provider->Set("Screens/Screen_Sample", kScreen);
    Engine::Resources::AddProvider(provider);
    GameObject* stored = Engine::Resources::LoadTemplate("Screens/Screen_Sample");
    // Providers are shared through Resources, so this one is removed straight after the load, and
    // before the assertion, which would leave the test early and keep it registered.
    Engine::Resources::RemoveProvider(provider);
    ASSERT_NE(stored, nullptr);

    GameObject* screen = Engine::Instantiate(stored);
    auto* canvas = screen->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 4);
    EXPECT_EQ(screen->GetComponent<CanvasScaler>()->referenceResolution, glm::vec2(2408, 1080));
    EXPECT_FLOAT_EQ(screen->GetComponent<CanvasGroup>()->GetAlpha(), 0.5f);
    EXPECT_FALSE(screen->GetComponent<CanvasGroup>()->GetInteractable());

    GameObject* panel = screen->GetTransform()->Find("Panel")->GetGameObject();
    auto* image = panel->GetComponent<Image>();
    EXPECT_EQ(image->GetType(), ImageType::Sliced);
    // The JSON colour gives no alpha; it is expected to come out as 1.
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(image->raycastTarget);
    // An assertion, because the next line reads through the pointer.
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->border, glm::vec4(20.0f));
    EXPECT_FALSE(panel->GetComponent<Mask>()->showMaskGraphic);

    // Scales and places the canvas tree; the sizes below depend on it.
    UISystem::Get().UpdateCanvases();
    // With matchWidthOrHeight at 0 the width alone sets the scale: 1280 / 2408 is about 0.53. The
    // canvas is then 2408 units wide and 720 / s = 1354.5 high.
    const float s = 1280.0f / 2408.0f;
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->GetSize().x, 2408 - 100, 1e-2f);
    // The Panel is stretched over the canvas, so its negative sizeDelta is taken off: 2408 - 100 =
    // 2308 wide and 1354.5 - 200 = 1154.5 high.
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->GetSize().y, 720 / s - 200, 1e-2f);
    auto* bar = screen->GetTransform()->Find("Panel/Bar")->GetGameObject();
    EXPECT_EQ(bar->GetComponent<RectTransform>()->GetPivot(), glm::vec2(0, 0.5f));
    EXPECT_EQ(bar->GetComponent<RectTransform>()->GetSize(), glm::vec2(300, 30));  // the fitter's 10 : 1
    EXPECT_FLOAT_EQ(bar->GetComponent<Image>()->GetFillAmount(), 0.4f);

    // The copy draws: panel (stencil only) and the bar inside it.
    EXPECT_EQ(Build().graphics, 2);
}

// The load must survive the bad path: the object and its Image are still built, and the mistake
// shows up as a null sprite and a log entry.
TEST_F(UITemplateTest, ABadSpriteReferenceIsLoggedAndLeavesTheImageWithout) {
    TestSupport::UsePackagedContent();
    auto provider = std::make_shared<Engine::MemoryResourceProvider>();
    provider->Set("Screens/Broken", R"({"name": "Broken", "components": [{"type": "RectTransform"},
        {"type": "Image", "fields": {"sprite": "UI/Sprites/Common/NoSuchSprite"}}]})");
    Engine::Resources::AddProvider(provider);
    GameObject* stored = Engine::Resources::LoadTemplate("Screens/Broken");
    Engine::Resources::RemoveProvider(provider);
    ASSERT_NE(stored, nullptr);
    // Checked on the stored template itself, as the path is resolved while loading and no copy is
    // needed.
    EXPECT_EQ(stored->GetComponent<Image>()->GetSprite(), nullptr);
    // The last part of the path is taken as the sprite and the rest as its atlas. The count of 1
    // also rules out a repeated report.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "NoSuchSprite is not in atlas UI/Sprites/Common"), 1u);
}

}  // namespace
}  // namespace UITests
