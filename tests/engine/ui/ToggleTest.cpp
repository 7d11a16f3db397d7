// Toggle groups: at most one on, the switch-off rule, silent changes, and
// clicks through the event system; sliders: limits, whole numbers and the
// pointer on the track.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/interaction/Slider.h"
#include "engine/ui/interaction/Toggle.h"
#include "engine/ui/interaction/ToggleGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using Engine::UI::EventSystem;
using Engine::UI::PointerButton;
using Engine::UI::Slider;
using Engine::UI::Toggle;
using Engine::UI::ToggleGroup;

constexpr std::int64_t kMouse = -1;

// One thing done to the group or to one of its toggles. The two kinds that switch all off ignore
// both other fields.
struct Action {
    enum Kind { Click, SetOn, SetSilently, AllOff, AllOffSilently, Disable } kind;
    int toggle = 0;
    // Read only by SetOn and SetSilently; a click flips the toggle whatever stands here.
    bool value = true;
};

// One row of the table: how the group starts, what is done to it, and both the final state and the
// exact reports that must come out.
struct GroupCase {
    const char* name;
    bool allowSwitchOff;
    std::vector<bool> start;  // set silently before the group's first frame
    // Run after the first frame. An empty list tests only what joining the group and that frame
    // do.
    std::vector<Action> actions;
    // One entry per toggle, as many as in start, because the two lists are compared whole.
    std::vector<bool> expected;
    std::vector<std::string> notified;  // "index:value", in order, after the first frame
};

// clang-format off
const std::vector<GroupCase> kGroupCases = {
    {"ClickAnotherMovesTheChoice", false, {true, false, false}, {{Action::Click, 1}}, {false, true, false}, {"0:0", "1:1"}},
    // The last one on stays on, and says so.
    {"ClickTheOneOnKeepsIt", false, {true, false, false}, {{Action::Click, 0}}, {true, false, false}, {"0:1"}},
    {"SwitchOffAllowed", true, {true, false, false}, {{Action::Click, 0}}, {false, false, false}, {"0:0"}},
    {"SetOnTurnsTheOthersOff", true, {true, false, false}, {{Action::SetOn, 2}}, {false, false, true}, {"0:0", "2:1"}},
    {"SetSilentlyNotifiesNobody", false, {true, false, false}, {{Action::SetSilently, 2}}, {false, false, true}, {}},
    // A list left with nothing to pick switches all off, even in a group
    // that normally keeps one on; a later pick still moves the choice.
    {"AllOffSilently", false, {false, true, false}, {{Action::AllOffSilently}, {Action::Click, 2}},
     {false, false, true}, {"2:1"}},
    {"AllOffNotifies", false, {false, true, false}, {{Action::AllOff}}, {false, false, false}, {"1:0"}},
    {"FirstFrameTurnsTheFirstOn", false, {false, false, false}, {}, {true, false, false}, {}},
    // Each toggle that joins while on takes the choice over.
    {"LastToJoinOnWins", false, {false, true, true}, {}, {false, false, true}, {}},
    {"DisabledToggleIgnoresClicks", false, {true, false, false}, {{Action::Disable, 1}, {Action::Click, 1}},
     {true, false, false}, {}},
};
// clang-format on

void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class ToggleGroupRules : public UITest, public ::testing::WithParamInterface<GroupCase> {};

// Builds a canvas with a group and a row of toggles, lets them join, runs a frame, and only then
// listens and plays the actions.
TEST_P(ToggleGroupRules, KeepTheGroupConsistent) {
    const GroupCase& c = GetParam();
    EventSystem* system = EventSystem::EnsureExists();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->GetGameObject()->AddComponent<ToggleGroup>();
    group->allowSwitchOff = c.allowSwitchOff;
    std::vector<Toggle*> toggles;
    std::vector<std::string> notified;
    for (std::size_t i = 0; i < c.start.size(); ++i) {
        // The boxes are centred at -200, 0 and 200 from the middle of the canvas, which is x 440,
        // 640 and 840 on the screen. They are 100 wide and do not overlap.
        Image* box = MakeImage(canvas, "Toggle" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {100, 100});
        auto* t = box->GetGameObject()->AddComponent<Toggle>();
        // The toggles are not in the group yet, so more than one of them can be on at this point.
        t->SetIsOnWithoutNotify(c.start[i]);
        toggles.push_back(t);
    }
    // They join in index order after all start values are set. With start {false, true, true}
    // toggle 1 joins while on, then toggle 2 joins while on and takes the choice from it.
    for (Toggle* t : toggles) t->SetGroup(group);
    // In this frame a group that must keep one on picks its first toggle if none is on.
    app.Frame();
    // Listeners are added only now, so changes made by joining or by the first frame are not
    // recorded. This is why FirstFrameTurnsTheFirstOn expects no reports.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->onValueChanged.AddListener(
            [&notified, i](bool on) { notified.push_back(std::to_string(i) + ":" + (on ? "1" : "0")); });

    for (const Action& a : c.actions) {
        Toggle* t = toggles[static_cast<std::size_t>(a.toggle)];
        switch (a.kind) {
            case Action::Click: {
                // The same spacing as when the boxes were made: index 1 gives 440 + 200 = 640, the
                // middle of the second box.
                const glm::vec2 at{440.0f + 200.0f * a.toggle, 360.0f};
                system->PointerMove(kMouse, at);
                system->PointerDown(kMouse, PointerButton::Left, at);
                // Releasing at the point of the press is what completes the click.
                system->PointerUp(kMouse, PointerButton::Left, at);
                break;
            }
            case Action::SetOn:
                t->SetIsOn(a.value);
                break;
            case Action::SetSilently:
                t->SetIsOnWithoutNotify(a.value);
                break;
            case Action::AllOff:
                // The argument says whether listeners hear of it: true reports "1:0" in
                // AllOffNotifies, false reports nothing.
                group->SetAllTogglesOff(true);
                break;
            case Action::AllOffSilently:
                group->SetAllTogglesOff(false);
                break;
            case Action::Disable:
                // The toggle stays in the group and keeps its value; only the pointer loses its
                // hold on it.
                t->SetInteractable(false);
                break;
        }
    }
    std::vector<bool> state;
    for (Toggle* t : toggles) state.push_back(t->GetIsOn());
    EXPECT_EQ(state, c.expected);
    // The order counts too. When the choice moves, the toggle going off reports before the one
    // coming on, as in "0:0", "1:1".
    EXPECT_EQ(notified, c.notified);
    // Switching all off works even where the group forbids it, and must leave that setting as it
    // was.
    EXPECT_EQ(group->allowSwitchOff, c.allowSwitchOff);
}

INSTANTIATE_TEST_SUITE_P(Table, ToggleGroupRules, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so the row names are written
                             // without spaces.
                             return std::string(info.param.name);
                         });

// A toggle that leaves its group is free again: turning it on no longer
// touches the others.
TEST_F(UITest, ToggleLeavingItsGroupStopsSwitchingOthers) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->GetGameObject()->AddComponent<ToggleGroup>();
    // With switching off allowed, the group has no reason to turn a toggle on by itself.
    group->allowSwitchOff = true;
    auto* a = MakeRect(canvas, "A")->GetGameObject()->AddComponent<Toggle>();
    auto* b = MakeRect(canvas, "B")->GetGameObject()->AddComponent<Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    // From here on b answers to no group. Were it still a member, the next line would turn a off.
    b->SetGroup(nullptr);
    b->SetIsOn(true);
    EXPECT_TRUE(a->GetIsOn());
    // The group has to forget the toggle as well, not just the toggle its group.
    EXPECT_EQ(group->Members().size(), 1u);
}

// A range, the value asked for, and what must come out. The normalised value is (value - min) /
// (max - min), so 74 in 0 to 100 gives 0.74.
struct SliderCase {
    float min, max;
    bool wholeNumbers;
    float set, value, normalised;
};

// A 200-unit track centred on the screen, handle and fill inside it.
class SliderTest : public UITest {
protected:
    // The fill and the handle each sit in an area of their own stretched over the track, so the
    // anchors the slider gives them are fractions of the full 200 units.
    SliderTest() {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* background = MakeImage(canvas, "Slider", {0, 0}, {200, 20});
        slider = background->GetGameObject()->AddComponent<Slider>();
        RectTransform* fillArea = MakeRect(background, "FillArea");
        RectTransform* fill =
            MakeImage(fillArea, "Fill", {0, 0}, {0, 0})->GetGameObject()->GetComponent<RectTransform>();
        fill->StretchToParent();
        RectTransform* handleArea = MakeRect(background, "HandleArea");
        RectTransform* handle =
            MakeImage(handleArea, "Handle", {0, 0}, {20, 20})->GetGameObject()->GetComponent<RectTransform>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->targetGraphic = handle->GetGameObject()->GetComponent<Graphic>();
        // Collects each reported value in order. It is connected before any test body runs, so
        // tests clear the list once their own setup is done.
        slider->onValueChanged.AddListener([this](float v) { reported.push_back(v); });
        // Gives the track its place on the screen, which the pointer test relies on.
        UISystem::Get().UpdateCanvases();
    }
    Slider* slider = nullptr;
    std::vector<float> reported;
};

// One slider goes through all the rows. Values outside the range are clamped, so 5 in 10 to 20
// becomes 10, and whole numbers are rounded, so 73.6 becomes 74.
TEST_F(SliderTest, ValueKeepsToItsLimits) {
    for (const SliderCase& c : std::vector<SliderCase>{{0, 1, false, 0.25f, 0.25f, 0.25f},
                                                       {0, 1, false, 1.5f, 1.0f, 1.0f},
                                                       {10, 20, false, 5, 10, 0},
                                                       {0, 100, true, 73.6f, 74, 0.74f},
                                                       {0, 100, true, 0.4f, 0, 0}}) {
        // Settings carry over from the row before, so all of them are replaced before the new
        // value is set.
        slider->SetWholeNumbers(c.wholeNumbers);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->GetValue(), c.value) << "set " << c.set;
        EXPECT_NEAR(slider->GetNormalizedValue(), c.normalised, 1e-5f);
        // The fill shows the value by its right edge and the handle by its position, so a
        // different anchor is read from each.
        EXPECT_NEAR(slider->fillRect->GetAnchorMax().x, c.normalised, 1e-5f);
        EXPECT_NEAR(slider->handleRect->GetAnchorMin().x, c.normalised, 1e-5f);
    }
    // The rows above have reported their changes. The last of them leaves a range of 0 to 100, in
    // which 50 is allowed.
    reported.clear();
    slider->SetValueWithoutNotify(50);
    slider->SetValue(50);  // no change, no report
    EXPECT_TRUE(reported.empty());
    EXPECT_FLOAT_EQ(slider->GetValue(), 50);
}

// A press on the track jumps there; dragging follows the pointer at once
// (no threshold) and stops at the ends.
TEST_F(SliderTest, PointerOnTheTrackSetsTheValue) {
    EventSystem* system = EventSystem::EnsureExists();
    slider->SetValue(0.0f);
    // Drops whatever the setup reported, so that the count further down covers the pointer alone.
    reported.clear();
    system->PointerMove(kMouse, {690, 360});  // three quarters along the track
    // The track runs from x 540 to 740, so 690 is 150 of 200 units along it.
    system->PointerDown(kMouse, PointerButton::Left, {690, 360});
    EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-4f);
    // Two units further is 152 / 200 = 0.76.
    system->PointerMove(kMouse, {692, 360});
    EXPECT_NEAR(slider->GetValue(), 0.76f, 1e-4f);
    // Far past the right end and also below or above the 20-unit track. The drag keeps hold of the
    // slider, and the value stops at 1.
    system->PointerMove(kMouse, {900, 380});
    system->PointerUp(kMouse, PointerButton::Left, {900, 380});
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    // One report each for 0.75, 0.76 and 1; the release adds none, since the value no longer
    // changes.
    ASSERT_EQ(reported.size(), 3u);
    slider->SetInteractable(false);
    // On a slider that still took input this press would set the value to 20 / 200 = 0.1.
    system->PointerDown(kMouse, PointerButton::Left, {560, 360});
    system->PointerUp(kMouse, PointerButton::Left, {560, 360});
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
}

}  // namespace
}  // namespace UITests
