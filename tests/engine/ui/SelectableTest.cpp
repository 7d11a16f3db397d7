// The looks of a control's states: the colour tint and the sprite swap for
// normal, highlighted, pressed, selected and disabled, with a canvas group
// above switching the control off.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/kernel/World.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/EventSystem.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using Engine::UI::Button;
using Engine::UI::EventSystem;
using Engine::UI::PointerButton;
using Engine::UI::Selectable;
using State = Engine::UI::Selectable::SelectionState;

constexpr std::int64_t kMouse = -1;
// The button is 200 x 80 around the first point, so it covers x 540 to 740 and y 320 to 400; the
// second point is well outside it.
const glm::vec2 kOn{640, 360}, kOff{100, 100};

// One canvas with one button on an image, which is the graphic whose tint and sprites the test
// reads.
class SelectableTest : public UITest {
protected:
    SelectableTest() {
        system = EventSystem::EnsureExists();
        canvas = MakeCanvas("Canvas");
        image = MakeImage(canvas, "Button", {0, 0}, {200, 80});
        button = image->GetGameObject()->AddComponent<Button>();
        // Without a fade the tint reaches its final colour at once, so it can be compared right
        // after a step without running frames.
        button->colors.fadeDuration = 0.0f;
        UISystem::Get().UpdateCanvases();
    }
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
};

// Walks one button through a chain of states, once for each kind of transition. The steps build on
// each other, so their order is part of the test.
TEST_F(SelectableTest, EachStateShowsItsLook) {
    // All the sprites have the same size, so the checks have to tell them apart by the object and
    // not by its dimensions.
    auto normal = SolidSprite(4, 4), hover = SolidSprite(4, 4), down = SolidSprite(4, 4),
         off = SolidSprite(4, 4);
    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
    };
    // A click leaves the button selected, and only a press on empty space takes the selection
    // away. That is why switching the button on again gives Normal: the pointer is elsewhere and
    // nothing is selected. In the last step the button's own flag is still on, and the group above
    // it alone makes it Disabled.
    const std::vector<Step> steps = {
        {"rest", [] {}, State::Normal},
        {"hover", [&] { system->PointerMove(kMouse, kOn); }, State::Highlighted},
        {"press", [&] { system->PointerDown(kMouse, PointerButton::Left, kOn); }, State::Pressed},
        // Released and still the selected object after the click.
        {"release", [&] { system->PointerUp(kMouse, PointerButton::Left, kOn); }, State::Selected},
        {"press elsewhere",
         [&] {
             system->PointerMove(kMouse, kOff);
             system->PointerDown(kMouse, PointerButton::Left, kOff);
             system->PointerUp(kMouse, PointerButton::Left, kOff);
         },
         State::Normal},
        {"disabled", [&] { button->SetInteractable(false); }, State::Disabled},
        {"enabled", [&] { button->SetInteractable(true); }, State::Normal},
        {"group off", [&] { image->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); },
         State::Disabled},
    };

    for (auto transition : {Selectable::Transition::ColorTint, Selectable::Transition::SpriteSwap}) {
        button->transition = transition;
        // The order is highlighted, pressed, selected, disabled. The selected entry is left empty
        // on purpose to cover the fallback.
        button->spriteState = {hover, down, nullptr, off};
        button->colors.selectedColor = Color{0.9f, 0.9f, 1.0f, 1};
        // The image's own sprite, which must show through whenever no override is set.
        image->SetSprite(normal);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            // Stops the test on a mismatch, since every later step starts from the state reached
            // here.
            ASSERT_EQ(button->GetCurrentSelectionState(), step.state);
            if (transition == Selectable::Transition::ColorTint) {
                const Color want = step.state == State::Normal        ? button->colors.normalColor
                                   : step.state == State::Highlighted ? button->colors.highlightedColor
                                   : step.state == State::Pressed     ? button->colors.pressedColor
                                   : step.state == State::Selected    ? button->colors.selectedColor
                                                                      : button->colors.disabledColor;
                EXPECT_EQ(image->GetTint(), want);
            } else {
                // No selected sprite: the image's own one shows.
                const auto want = step.state == State::Highlighted ? hover
                                  : step.state == State::Pressed   ? down
                                  : step.state == State::Disabled  ? off
                                                                   : nullptr;
                // Normal and Selected must leave no override behind; a sprite left over from the
                // state before would be caught here.
                EXPECT_EQ(image->GetOverrideSprite(), want);
                // The sprite actually shown is the override if there is one and the image's own
                // otherwise.
                EXPECT_EQ(image->GetActiveSprite(), want ? want : normal);
            }
        }
        // The group was added by the last step. If it stayed, the next pass would begin with the
        // button disabled instead of at rest.
        Engine::DestroyImmediate(image->GetGameObject()->GetComponent<CanvasGroup>());
        // Together with clearing the selection this puts the button back at Normal for the first
        // step of the next pass.
        system->PointerMove(kMouse, kOff);
        system->SetSelectedGameObject(nullptr);
    }
}

}  // namespace
}  // namespace UITests
