// The event system: which object hears a pointer (the top-most raycast
// target or the nearest handler above it), the order of enter, down, up,
// click and exit, the drag threshold and deltas, and weak handles that read
// null once their object is destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/World.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/EventSystem.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using Engine::UI::EventSystem;
using Engine::UI::PointerButton;

constexpr std::int64_t kMouse = -1;

class EventSystemTest : public UITest {
protected:
    EventSystemTest() {
        system = EventSystem::EnsureExists();
        canvas = MakeCanvas("Canvas");
        // Screen pixels are canvas units here; the canvas centre is (640, 360).
        MakeImage(canvas, "Backdrop", {0, 0}, {1280, 720});
        records = std::make_shared<PointerLog>();
    }

    template <typename T>
    T* Record(Engine::Component* on) {
        auto* r = on->GetGameObject()->AddComponent<T>();
        r->log = records;
        return r;
    }

    // Runs the canvas pass, so rectangles are placed before raycasts.
    void Settle() { UISystem::Get().UpdateCanvases(); }

    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    std::shared_ptr<PointerLog> records;
};

struct Step {
    enum Op { Move, Down, Up, RightDown, RightUp } op;
    glm::vec2 at;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

const glm::vec2 kOnLabel{640, 360}, kOnButtonEdge{720, 360}, kOutside{100, 100};

// clang-format off
const std::vector<SequenceCase> kSequences = {
    // A press on the label (which has no handler) belongs to the button.
    {"TapOnChild", {{Step::Move, kOnLabel}, {Step::Down, kOnLabel}, {Step::Up, kOnLabel}},
     {"Button:Enter", "Button:Down", "Button:Up", "Button:Click"}},
    // Moving from the label to the button's own edge stays inside the button.
    {"MoveWithinButton", {{Step::Move, kOnLabel}, {Step::Move, kOnButtonEdge}, {Step::Down, kOnButtonEdge}, {Step::Up, kOnLabel}},
     {"Button:Enter", "Button:Down", "Button:Up", "Button:Click"}},
    {"ReleaseOutside", {{Step::Move, kOnLabel}, {Step::Down, kOnLabel}, {Step::Move, kOutside}, {Step::Up, kOutside}},
     {"Button:Enter", "Button:Down", "Button:Exit", "Button:Up"}},
    // The press began elsewhere, so releasing on the button is no click.
    {"PressOutsideReleaseOnButton", {{Step::Down, kOutside}, {Step::Move, kOnLabel}, {Step::Up, kOnLabel}},
     {"Button:Enter"}},
    // The right button shares the mouse's one hover: no second enter.
    {"RightClick", {{Step::Move, kOnLabel}, {Step::RightDown, kOnLabel}, {Step::RightUp, kOnLabel}, {Step::Move, kOutside}},
     {"Button:Enter", "Button:Down", "Button:Up", "Button:Click", "Button:Exit"}},
};
// clang-format on

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerSequence : public EventSystemTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(PointerSequence, ReachesTheNearestHandlerInOrder) {
    Image* button = MakeImage(canvas, "Button", {0, 0}, {200, 100});
    Record<PointerRecorder>(button);
    MakeImage(button, "Label", {0, 0}, {100, 40});
    Settle();
    for (const Step& s : GetParam().steps) {
        if (s.op == Step::Move) system->PointerMove(kMouse, s.at);
        if (s.op == Step::Down) system->PointerDown(kMouse, PointerButton::Left, s.at);
        if (s.op == Step::Up) system->PointerUp(kMouse, PointerButton::Left, s.at);
        if (s.op == Step::RightDown) system->PointerDown(-2, PointerButton::Right, s.at);
        if (s.op == Step::RightUp) system->PointerUp(-2, PointerButton::Right, s.at);
    }
    EXPECT_EQ(records->lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PointerSequence, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) {
                             return std::string(info.param.name);
                         });

// A press on a row of a draggable list: small motion stays a press; past the
// threshold the list drags, the row's press ends without a click, and each
// drag event carries the motion since the one before.
TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsThePress) {
    Image* list = MakeImage(canvas, "List", {0, 0}, {400, 400});
    Record<DragRecorder>(list);
    Image* row = MakeImage(list, "Row", {0, 0}, {300, 100});
    Record<PointerRecorder>(row);
    Settle();
    system->PointerMove(kMouse, {640, 360});
    system->PointerDown(kMouse, PointerButton::Left, {640, 360});
    system->PointerMove(kMouse, {640, 365});  // 5 px: under the 10 px threshold
    EXPECT_EQ(records->lines, (std::vector<std::string>{"Row:Enter", "Row:Down"}));
    system->PointerMove(kMouse, {640, 390});
    system->PointerMove(kMouse, {650, 400});
    system->PointerUp(kMouse, PointerButton::Left, {650, 400});
    EXPECT_EQ(records->lines, (std::vector<std::string>{"Row:Enter", "Row:Down", "List:BeginDrag", "Row:Up",
                                                        "List:Drag", "List:Drag", "List:EndDrag"}));
    EXPECT_EQ(records->dragDeltas, (std::vector<glm::vec2>{{0, 25}, {10, 10}}));
}

// The top-most graphic takes the pointer, and a control that cannot be
// interacted with (its own flag or a canvas group above) raises nothing.
TEST_F(EventSystemTest, TopMostInteractableButtonTakesTheClick) {
    int lowerClicks = 0, upperClicks = 0;
    Image* lower = MakeImage(canvas, "Lower", {0, 0}, {200, 100});
    lower->GetGameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++lowerClicks; });
    Image* upper = MakeImage(canvas, "Upper", {50, 0}, {200, 100});  // drawn later: on top
    auto* upperButton = upper->GetGameObject()->AddComponent<Button>();
    upperButton->onClick.AddListener([&] { ++upperClicks; });
    Settle();
    auto click = [&](glm::vec2 at) {
        system->PointerMove(kMouse, at);
        system->PointerDown(kMouse, PointerButton::Left, at);
        system->PointerUp(kMouse, PointerButton::Left, at);
    };
    click({680, 360});  // where both overlap
    click({560, 360});  // the lower one alone
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);

    upperButton->SetInteractable(false);
    click({680, 360});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);  // a disabled button still covers what lies below

    upperButton->SetInteractable(true);
    auto* group = upper->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    click({680, 360});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(upperButton->GetCurrentSelectionState(), Engine::UI::Selectable::SelectionState::Disabled);
    group->SetInteractable(true);
    click({680, 360});
    EXPECT_EQ(upperClicks, 2);
}

// Two fingers at once: each press is its own, and a lifted finger leaves
// what it touched (a finger hovers only while down).
TEST_F(EventSystemTest, FingersPressTheirOwnButtons) {
    Image* left = MakeImage(canvas, "Left", {-200, 0}, {100, 100});
    Record<PointerRecorder>(left);
    Image* right = MakeImage(canvas, "Right", {200, 0}, {100, 100});
    Record<PointerRecorder>(right);
    Settle();
    // The first pointer event is a press: it must find the buttons where
    // they are, before any canvas pass has placed their transforms.
    system->PointerDown(0, PointerButton::Left, {440, 360});
    system->PointerDown(1, PointerButton::Left, {840, 360});
    system->PointerUp(0, PointerButton::Left, {440, 360});
    system->PointerMove(1, {100, 100});  // slides off before lifting
    system->PointerUp(1, PointerButton::Left, {100, 100});
    EXPECT_EQ(records->lines, (std::vector<std::string>{"Left:Enter", "Left:Down", "Right:Enter", "Right:Down", "Left:Up",
                                                        "Left:Click", "Left:Exit", "Right:Exit", "Right:Up"}));
}

// An overlay over the whole screen whose filter lets pointers through only
// inside a cut-out (a tutorial spotlight): a press inside reaches the button
// under it, one outside is taken by the overlay.
class CutOutFilter : public Engine::Behaviour, public Engine::UI::ICanvasRaycastFilter {
public:
    Engine::UI::Rect hole;  // screen pixels
    bool IsRaycastLocationValid(glm::vec2 screenPoint, Engine::Camera*) override {
        return !hole.Contains(screenPoint);
    }
};

TEST_F(EventSystemTest, OverlayFilterPassesPointersThroughItsCutOut) {
    int clicks = 0;
    Image* target = MakeImage(canvas, "Target", {0, 0}, {100, 60});
    target->GetGameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Image* other = MakeImage(canvas, "Other", {300, 0}, {100, 60});
    other->GetGameObject()->AddComponent<Button>()->onClick.AddListener([&] { clicks += 100; });
    Image* overlay = MakeImage(canvas, "Overlay", {0, 0}, {1280, 720}, Color{0, 0, 0, 0.6f});
    overlay->GetGameObject()->AddComponent<CutOutFilter>()->hole = {590, 330, 100, 60};
    Settle();
    auto click = [&](glm::vec2 at) {
        system->PointerMove(kMouse, at);
        system->PointerDown(kMouse, PointerButton::Left, at);
        system->PointerUp(kMouse, PointerButton::Left, at);
    };
    click({640, 360});  // inside the cut-out
    click({940, 360});  // on the other button, under the overlay
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(system->Raycast({940, 360}).gameObject.Get(), overlay->GetGameObject());
}

// A click handler that destroys its own button (a popup closing itself),
// and a hovered object destroyed between events: the event system's handles
// read null and nothing touches the freed objects.
TEST_F(EventSystemTest, DestroyedTargetsReadAsNull) {
    Image* closing = MakeImage(canvas, "Close", {-300, 0}, {100, 100});
    auto* button = closing->GetGameObject()->AddComponent<Button>();
    GameObject* closingObject = closing->GetGameObject();
    button->onClick.AddListener([closingObject] { Engine::DestroyImmediate(closingObject); });
    Image* hovered = MakeImage(canvas, "Hovered", {300, 0}, {100, 100});
    Record<PointerRecorder>(hovered);
    Settle();

    system->PointerMove(kMouse, {340, 360});
    system->PointerDown(kMouse, PointerButton::Left, {340, 360});
    system->PointerUp(kMouse, PointerButton::Left, {340, 360});
    const Engine::UI::PointerEventData* mouse = system->GetPointer(kMouse);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->pointerEnter.Get(), nullptr);
    EXPECT_EQ(mouse->lastPress.Get(), nullptr);
    EXPECT_TRUE(mouse->lastPress.IsStale());

    system->PointerMove(kMouse, {940, 360});
    EXPECT_EQ(records->lines, (std::vector<std::string>{"Hovered:Enter"}));
    Engine::DestroyImmediate(hovered->GetGameObject());
    system->PointerMove(kMouse, {100, 100});
    system->PointerDown(kMouse, PointerButton::Left, {100, 100});
    system->PointerUp(kMouse, PointerButton::Left, {100, 100});
    EXPECT_EQ(records->lines, (std::vector<std::string>{"Hovered:Enter"}));
}

}  // namespace
}  // namespace UITests
