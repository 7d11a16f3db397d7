// The controls in a real window under Xvfb, driven by real SDL events
// pushed onto the window's queue and taken by the frame loop: the top-most
// interactable button takes a click (mouse or finger), disabled ones and
// ones under a non-interactable group do not, the handler that was there
// before the event system still sees every event, and typed text reaches
// the focused input field. The second test draws a panel of controls with
// a button held down and saves it as ui_controls.png in the working
// directory.
#include <cmath>
#include <filesystem>

#include <SDL2/SDL.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/interaction/Slider.h"
#include "engine/ui/interaction/Toggle.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/InputField.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/PointerEvents.h"

namespace UITests {
namespace {

using Engine::UI::Button;
using Engine::UI::EventSystem;

Engine::ApplicationSettings Windowed() {
    Engine::ApplicationSettings s = HeadlessSettings();
    s.batchmode = false;
    return s;
}

class UIControlsWindowTest : public UITest {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;

    UIControlsWindowTest() : UITest(Windowed()) {}

    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::WindowSettings w;
        w.width = kWidth;
        w.height = kHeight;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        // Stands for the keyboard input that owned the handler before.
        render->SetEventHandler([this](const SDL_Event& e) {
            if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_TEXTINPUT)
                ++earlierHandlerSaw;
        });
        EventSystem::AttachTo(*render);
        EventSystem::EnsureExists();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override { render.reset(); }

    // Window pixels from the bottom left, as the UI counts them.
    void PushMouse(Uint32 type, glm::vec2 at) { TestSupport::PushMouseAtScreenPoint(type, at, kHeight); }
    void Click(glm::vec2 at) {
        PushMouse(SDL_MOUSEMOTION, at);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        PushMouse(SDL_MOUSEBUTTONUP, at);
        app.Frame();
    }
    void Tap(glm::vec2 at) {
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.fingerId = 7;
            e.tfinger.x = at.x / kWidth;  // normalised, y from the top
            e.tfinger.y = 1.0f - at.y / kHeight;
            SDL_PushEvent(&e);
        }
        app.Frame();
    }

    Button* MakeButton(Engine::Component* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                       int* clicks, Color color = Color{0.3f, 0.5f, 0.9f, 1}) {
        Image* image = MakeImage(parent, name, position, size, color);
        auto* button = image->GetGameObject()->AddComponent<Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    Engine::CapturedImage DrawAndRead() {
        app.Frame();
        render->DrawFrame();
        Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        return image;
    }
    // The colour at window pixels from the bottom left.
    static Color At(const Engine::CapturedImage& image, glm::vec2 p) {
        return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }

    std::unique_ptr<Engine::RenderSystem> render;
    Canvas* canvas = nullptr;
    int earlierHandlerSaw = 0;
};

// The canvas centre is (240, 160) in window pixels.
TEST_F(UIControlsWindowTest, PushedEventsPressTheTopMostInteractableButton) {
    int lower = 0, upper = 0, disabled = 0, grouped = 0;
    MakeButton(canvas, "Lower", {-40, 0}, {120, 60}, &lower);
    MakeButton(canvas, "Upper", {40, 0}, {120, 60}, &upper);  // later sibling: on top
    MakeButton(canvas, "Disabled", {0, -100}, {100, 40}, &disabled)->SetInteractable(false);
    Image* panel = MakeImage(canvas, "Waiting", {0, 100}, {200, 60}, Color{0.2f, 0.2f, 0.2f, 1});
    panel->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    MakeButton(panel, "Grouped", {0, 0}, {100, 40}, &grouped);
    app.Frame();

    Click({240, 160});  // where the two overlap
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    Click({160, 160});  // the lower one alone
    EXPECT_EQ(lower, 1);
    Click({240, 60});
    Click({240, 260});
    EXPECT_EQ(disabled, 0);
    EXPECT_EQ(grouped, 0);
    Tap({250, 170});
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(earlierHandlerSaw, 8);  // every pushed button event, first to the earlier handler

    // Typed text (SDL_TEXTINPUT) goes to the focused field.
    Image* box = MakeImage(canvas, "Field", {0, -100}, {200, 36});
    auto* field = box->GetGameObject()->AddComponent<Engine::UI::InputField>();
    field->textComponent = MakeRect(box, "Text")->GetGameObject()->AddComponent<Engine::UI::Text>();
    app.Frame();
    Click({240, 60});
    ASSERT_TRUE(field->IsFocused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "Goal!");
    SDL_PushEvent(&text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    app.Frame();
    EXPECT_EQ(field->GetText(), "Goal");
}

// A panel a player would see: a button held down beside one at rest, a
// toggle on and one off, a slider at 70 %, a list scrolled halfway inside
// its clipped viewport and a focused input field.
TEST_F(UIControlsWindowTest, ControlsShowTheirStates) {
    const Color blue{0.3f, 0.5f, 0.9f, 1};
    Image* panel = MakeImage(canvas, "Panel", {0, 0}, {460, 300}, Color{0.12f, 0.14f, 0.18f, 1});
    Button* resting = MakeButton(panel, "Resting", {-160, 110}, {120, 50}, nullptr, blue);
    Button* held = MakeButton(panel, "Held", {-20, 110}, {120, 50}, nullptr, blue);
    for (Button* b : {resting, held}) {
        Engine::UI::Text* label = MakeRect(b, "Label")->GetGameObject()->AddComponent<Engine::UI::Text>();
        label->SetText(b == held ? "PRESSED" : "PLAY");
        label->SetFontSize(20);
        label->SetHorizontalAlignment(Engine::UI::Text::HorizontalAlignment::Center);
        label->SetVerticalAlignment(Engine::UI::Text::VerticalAlignment::Middle);
        label->raycastTarget = false;
    }
    for (int i = 0; i < 2; ++i) {
        Image* box = MakeImage(panel, "Toggle" + std::to_string(i), {120.0f + 50.0f * i, 110}, {36, 36},
                               Color::white());
        Image* check = MakeImage(box, "Check", {0, 0}, {24, 24}, Color{0.2f, 0.75f, 0.3f, 1});
        auto* toggle = box->GetGameObject()->AddComponent<Engine::UI::Toggle>();
        toggle->graphic = check;
        toggle->toggleTransition = Engine::UI::Toggle::ToggleTransition::None;
        toggle->SetIsOn(i == 0);
    }
    Image* track = MakeImage(panel, "Slider", {-90, 40}, {240, 16}, Color{0.35f, 0.35f, 0.4f, 1});
    auto* slider = track->GetGameObject()->AddComponent<Engine::UI::Slider>();
    RectTransform* fillArea = MakeRect(track, "FillArea");
    Image* fill = MakeImage(fillArea, "Fill", {0, 0}, {1, 1}, Color{0.95f, 0.7f, 0.2f, 1});
    fill->GetGameObject()->GetComponent<RectTransform>()->StretchToParent();
    RectTransform* handleArea = MakeRect(track, "HandleArea");
    Image* handle = MakeImage(handleArea, "Handle", {0, 0}, {20, 28}, Color::white());
    slider->fillRect = fill->GetGameObject()->GetComponent<RectTransform>();
    slider->handleRect = handle->GetGameObject()->GetComponent<RectTransform>();
    slider->targetGraphic = handle;
    slider->SetValue(0.7f);

    Image* view = MakeImage(panel, "Scroll", {150, -40}, {140, 200}, Color{0.08f, 0.08f, 0.1f, 1});
    view->GetGameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
    RectTransform* content = MakeRect(view, "Content");
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetPadding({6, 6, 6, 6});
    column->SetSpacing(6);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    content->GetGameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 8; ++i)
        MakeImage(content, "Row" + std::to_string(i), {0, 0}, {0, 40},
                  i % 2 ? Color{0.55f, 0.3f, 0.7f, 1} : Color{0.3f, 0.7f, 0.65f, 1});
    scroll->content = content;
    scroll->horizontal = false;

    Image* box = MakeImage(panel, "Field", {-90, -60}, {240, 40}, Color::white());
    auto* field = box->GetGameObject()->AddComponent<Engine::UI::InputField>();
    Engine::UI::Text* fieldText = MakeRect(box, "Text")->GetGameObject()->AddComponent<Engine::UI::Text>();
    fieldText->SetFontSize(24);
    fieldText->SetColor(Color::black());
    fieldText->SetVerticalAlignment(Engine::UI::Text::VerticalAlignment::Middle);
    fieldText->GetRectTransform()->SetOffsetMin({8, 0});
    field->textComponent = fieldText;
    field->SetText("Player1");
    app.Frame();
    scroll->SetVerticalNormalizedPosition(0.5f);

    // Hold the button down: press without release.
    const glm::vec2 heldAt{220, 270};
    PushMouse(SDL_MOUSEMOTION, heldAt);
    PushMouse(SDL_MOUSEBUTTONDOWN, heldAt);
    for (int i = 0; i < 12; ++i) {  // past the 0.1 s colour fade, in real time
        SDL_Delay(20);
        app.Frame();
    }
    // The press moved the selection to the button; the field edits on.
    field->ActivateInputField();
    app.Frame();
    ASSERT_TRUE(held->IsPressed());
    const Engine::CapturedImage image = DrawAndRead();
    Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / "ui_controls.png").string(), image);

    // The held button is the pressed tint (0.78) of the resting one.
    const Color restingPixel = At(image, {90, 285});
    const Color heldPixel = At(image, {180, 285});
    EXPECT_NEAR(heldPixel.b, restingPixel.b * 0.78f, 0.05f);
    // The toggle that is on shows its check mark, the other only its box.
    EXPECT_GT(At(image, {360, 270}).g, At(image, {360, 270}).r + 0.2f);
    EXPECT_NEAR(At(image, {410, 270}).g, At(image, {410, 270}).r, 0.05f);
    // The fill reaches 70 % of the 240-unit track (track from x 30 to 270).
    EXPECT_GT(At(image, {30 + 240 * 0.6f, 200}).r, 0.8f);
    EXPECT_LT(At(image, {30 + 240 * 0.8f, 200}).r, 0.5f);
    // Rows fill most of the viewport (y 20 to 220) and nothing above it:
    // the clip holds back the rows scrolled out of view.
    auto isRow = [](Color c) { return c.r + c.g + c.b > 1.0f; };
    int rowPixels = 0;
    for (int y = 22; y < 218; ++y) rowPixels += isRow(At(image, {390, static_cast<float>(y)}));
    EXPECT_GT(rowPixels, 150);
    for (int y = 222; y < 240; ++y) EXPECT_FALSE(isRow(At(image, {390, static_cast<float>(y)}))) << y;
    // The caret stands after the text of the focused field.
    const Color caret = At(image, {122, 100});
    EXPECT_LT(caret.r, 0.3f);
}

}  // namespace
}  // namespace UITests
