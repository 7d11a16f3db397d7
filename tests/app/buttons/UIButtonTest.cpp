// UIButton: events only while interactable, the pressed and hovered flags
// across a disable, the interactable event on every assignment, the toolkit
// button it adds, subscribers dropped with the button, and the look
// listeners applying the current flag at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/buttons/UIButton.h"
#include "app/buttons/UIButtonInteractbleStateListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "tests/app/services/AppServiceFixture.h"

namespace {

using TARN::UI::UIButton;

// Calls a button's pointer handlers directly and compares the callbacks and flags that result.
// Record turns each callback into a letter of the shared log string and Tap supplies one whole
// gesture, so an expected sequence reads as a short word. Later tests hang look listeners on the
// same kind of button, and the last one needs just the application of the fixture.
class UIButtonTest : public AppServiceFixture {
protected:
    UIButton* MakeButton(bool withImage) {
        Engine::GameObject* go = Engine::GameObject::Create("Button_Play");
        go->AddComponent<Engine::UI::RectTransform>();
        // The image goes on before the button, so it is present whenever the button looks for one.
        if (withImage) go->AddComponent<Engine::UI::Image>();
        return go->AddComponent<UIButton>();
    }
    // Records every event of the button as a letter: d u c i o.
    void Record(UIButton* button) {
        // The letter's case carries the flag as read inside the callback: "d" means isPressed()
        // was still false during the down event, and "i" means isHovered() was already true. If
        // either flag changed at another moment, the expected word would no longer match.
        button->onPointerDown.AddListener([this](UIButton* b) { log += b->isPressed() ? "D" : "d"; });
        button->onPointerUp.AddListener([this](UIButton*) { log += "u"; });
        button->onClick.AddListener([this](UIButton*) { log += "c"; });
        button->onHoverIn.AddListener([this](UIButton* b) { log += b->isHovered() ? "i" : "I"; });
        button->onHoverOut.AddListener([this](UIButton*) { log += "o"; });
    }
    // One tap as the event system delivers it.
    static void Tap(UIButton* button) {
        Engine::UI::PointerEventData e;
        button->OnPointerEnter(e);
        button->OnPointerDown(e);
        button->OnPointerUp(e);
        button->OnPointerClick(e);
        button->OnPointerExit(e);
    }
    std::string log;
};

TEST_F(UIButtonTest, EventsCountOnlyWhileInteractable) {
    UIButton* button = MakeButton(true);
    Record(button);
    Tap(button);
    EXPECT_EQ(log, "iduco") << "down sees isPressed false, hover-in sees isHovered true";

    // The callbacks append and Tap clears nothing, so the log is emptied before the next
    // comparison.
    log.clear();
    button->setInteractable(false);
    EXPECT_FALSE(button->toolkitButton()->GetInteractable()) << "the toolkit shows its disabled look";
    Tap(button);
    // The tap delivers all five events, so an empty log shows that hover and release are held back
    // as well as the click.
    EXPECT_EQ(log, "");
    button->setInteractable(true);
    Tap(button);
    EXPECT_EQ(log, "iduco");
}

TEST_F(UIButtonTest, APressAcceptedBeforeADisableStaysUntilALaterRelease) {
    UIButton* button = MakeButton(true);
    Engine::UI::PointerEventData e;
    button->OnPointerEnter(e);
    button->OnPointerDown(e);
    // The button goes off between the press and its release. The release and exit that follow are
    // ignored, so they clear neither flag.
    button->setInteractable(false);
    button->OnPointerUp(e);
    button->OnPointerExit(e);
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(button->isHovered());
    button->setInteractable(true);
    // The flags are cleared by a second release and exit, which arrive once the button accepts
    // input again.
    button->OnPointerUp(e);
    button->OnPointerExit(e);
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(button->isHovered());
}

TEST_F(UIButtonTest, TheToolkitButtonIsAddedAndTheImageTakenWhenThere) {
    UIButton* plain = MakeButton(false);
    EXPECT_NE(plain->toolkitButton(), nullptr);
    // An object without an image still gets its toolkit button, but image() is null, so code that
    // uses it has to allow for that.
    EXPECT_EQ(plain->image(), nullptr);
    UIButton* pictured = MakeButton(true);
    EXPECT_EQ(pictured->image(), pictured->GetGameObject()->GetComponent<Engine::UI::Image>());
}

TEST_F(UIButtonTest, DestroyedButtonsCallNoFormerSubscriber) {
    UIButton* button = MakeButton(true);
    Record(button);
    // This destroys the component and leaves its object alone. The log is empty up to here, so any
    // letter in it would come from the destruction itself or from a handler that still reached a
    // subscriber.
    Engine::DestroyImmediate(button);
    Tap(button);  // its memory lives to the end of the frame
    EXPECT_EQ(log, "");
}

TEST_F(UIButtonTest, LookListenersApplyTheCurrentFlagAtOnceAndOnEveryAssignment) {
    using namespace TARN::Scripts::UI::Core;
    UIButton* button = MakeButton(true);
    auto* image = button->GetGameObject()->GetComponent<Engine::UI::Image>();
    // The button is off before any listener exists, so the disabled colour seen later cannot come
    // from a change event; the listener has to read the current flag itself.
    button->setInteractable(false);

    auto* colour = button->GetGameObject()->AddComponent<SwapColourOnUIButtonInteractable>();
    // The listener is switched off while its list is filled, because enabling it is what applies
    // the current look. An entry added after that point would wait for the next assignment.
    colour->SetEnabled(false);
    colour->_imagesToSwap.push_back({image, Engine::Color{1, 1, 1, 1}, Engine::Color{0.5f, 0.5f, 0.5f, 1}});
    colour->SetEnabled(true);
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1}))
        << "disabled look without waiting for a change";

    Engine::GameObject* onWhenInteractable = Engine::GameObject::Create("Glow");
    Engine::GameObject* onWhenDisabled = Engine::GameObject::Create("Lock");
    auto* toggles = button->GetGameObject()->AddComponent<ToggleObjectsOnUIButtonInteractable>();
    // Both objects are active at first, so the toggle has to switch off the lock while the glow
    // just stays on.
    toggles->_toToggleWhenInteractable = {onWhenInteractable};
    toggles->_toToggleWhenNotInteractable = {onWhenDisabled};
    // Counting starts after the button was switched off. The first assignment of true is a real
    // change and the second repeats it, which gives 2.
    int changes = 0;
    button->OnInteractableChanged.AddListener([&](bool) { ++changes; });
    button->setInteractable(true);
    button->setInteractable(true);
    EXPECT_EQ(changes, 2) << "an unchanged value is announced again";
    EXPECT_EQ(image->GetColor(), Engine::Color::white());
    EXPECT_TRUE(onWhenInteractable->ActiveSelf());
    EXPECT_FALSE(onWhenDisabled->ActiveSelf());
}

}  // namespace

#include "app/buttons/UIScaleOnEnable.h"

namespace {

// The sixth child of a four-column grid waits one step; a re-enable starts
// again from the start scale.
TEST_F(UIButtonTest, ScaleOnEnableStaggersByColumnAndRestarts) {
    Engine::GameObject* grid = Engine::GameObject::Create("Grid");
    std::vector<TARN::UI::UIScaleOnEnable*> cells;
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject* cell = Engine::GameObject::Create("Cell", grid->GetTransform());
        // The cells are off when the component is added, so no scaling starts, yet Delay() can
        // already be read.
        cell->SetActive(false);
        cells.push_back(cell->AddComponent<TARN::UI::UIScaleOnEnable>());
    }
    // The expected delays follow the column, at 0.05 a step: index 3 is column 3 and waits 0.15,
    // index 4 begins the second row and waits 0, index 5 is column 1 and waits 0.05.
    EXPECT_NEAR(cells[3]->Delay(), 0.15, 1e-6);
    EXPECT_DOUBLE_EQ(cells[4]->Delay(), 0.0);
    EXPECT_NEAR(cells[5]->Delay(), 0.05, 1e-6);

    Engine::GameObject* sixth = cells[5]->GetGameObject();
    sixth->SetActive(true);
    // No frame has run since the activation, so the zero scale must be set by the activation
    // itself and not by a later update.
    EXPECT_EQ(sixth->GetTransform()->GetLocalScale(), glm::vec3(0.0f));
    for (int frame = 0; frame < 100; ++frame) app->Frame();
    EXPECT_NEAR(sixth->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);
    // The scale has reached 1 by now, so the zero read after the second activation shows a real
    // restart.
    sixth->SetActive(false);
    sixth->SetActive(true);
    EXPECT_EQ(sixth->GetTransform()->GetLocalScale(), glm::vec3(0.0f));
}

}  // namespace
