// Controls and layouts built from template JSON by their registered names,
// with references between them kept inside each copy.
#include <gtest/gtest.h>

#include "engine/kernel/TemplateSerializer.h"
#include "engine/kernel/World.h"
#include "engine/ui/interaction/Slider.h"
#include "engine/ui/interaction/Toggle.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using Engine::UI::Slider;
using Engine::UI::Toggle;

// Builds a settings panel from JSON, copies it twice under one canvas and checks the copies'
// toggles, slider and layout. The root holds the toggle group and the column layout, and both
// toggles name that group as "#group", which must end up as the group of the copy they are in. The
// control types are registered before the JSON is read. The numbers in the JSON feed the expected
// values below, so change both together.
const char* kSettingsPanel = R"({
  "name": "SettingsPanel",
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 300}}},
    {"type": "ToggleGroup", "id": "group", "fields": {"allowSwitchOff": false}},
    {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "padding": {"top": 5}, "childAlignment": "UpperCenter",
      "childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false, "childForceExpandHeight": false}}
  ],
  "children": [
    {"name": "Music", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 40}}},
      {"type": "Toggle", "fields": {"isOn": true, "group": "#group", "transition": "None"}}]},
    {"name": "Effects", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 40}}},
      {"type": "Toggle", "fields": {"group": "#group"}}]},
    {"name": "Volume", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": {"x": 300, "y": 20}}},
      {"type": "Slider", "fields": {"minValue": 0, "maxValue": 100, "wholeNumbers": true, "value": 73.6,
        "direction": "RightToLeft"}}]}
  ]
})";

TEST_F(UITest, ControlsComeFromTemplatesWithTheirReferences) {
    // Must come before Build, which looks components up by their type names; the fixture itself
    // calls just RegisterUIComponentTypes.
    Engine::UI::RegisterUIControlTypes();
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* stored =
        Engine::TemplateSerializer::Build(Engine::Json::parse(kSettingsPanel), nullptr, "test");
    ASSERT_NE(stored, nullptr);
    // Two copies: each copy's toggles belong to that copy's group.
    GameObject* first = Engine::Instantiate(stored, canvas->GetTransform());
    GameObject* second = Engine::Instantiate(stored, canvas->GetTransform());
    app.Frame();
    // Looks the toggle up under the given root, so the same name reaches a different toggle in
    // each copy.
    auto toggle = [](GameObject* root, const char* name) {
        return root->GetTransform()->Find(name)->GetGameObject()->GetComponent<Toggle>();
    };
    // Switching Effects on makes the group switch Music off in the first copy. Were the group
    // shared between copies, the second copy's Music would go off too.
    toggle(first, "Effects")->SetIsOn(true);
    EXPECT_FALSE(toggle(first, "Music")->GetIsOn());
    EXPECT_TRUE(toggle(second, "Music")->GetIsOn());
    EXPECT_EQ(toggle(first, "Effects")->GetGroup(), first->GetComponent<Engine::UI::ToggleGroup>());

    auto* slider = first->GetTransform()->Find("Volume")->GetGameObject()->GetComponent<Slider>();
    // 73.6 lies within 0 to 100 and becomes 74 because wholeNumbers is set; 73 would mean it was
    // cut off instead of rounded.
    EXPECT_FLOAT_EQ(slider->GetValue(), 74.0f);
    EXPECT_EQ(slider->GetDirection(), Slider::Direction::RightToLeft);

    // The column placed the rows: centred, from 5 below the top, 10 apart.
    auto* effects = first->GetTransform()->Find("Effects")->GetGameObject()->GetComponent<RectTransform>();
    // Runs the layout now, so the positions read next are up to date.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(first->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(effects->GetAnchoredPosition().x, 200.0f);  // centre of the 400-wide panel
    // Top padding 5, the Music row's 40, spacing 10 and half of the Effects row's own 40 give 75,
    // negative because y points up.
    EXPECT_FLOAT_EQ(effects->GetAnchoredPosition().y, -(5.0f + 40.0f + 10.0f + 20.0f));
}

}  // namespace
}  // namespace UITests
