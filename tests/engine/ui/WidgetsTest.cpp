// The dropdown (its list made from the template, picks mapped through the
// list on screen) and the input field (typing, editing keys, limits, the
// integer rule, submit and cancel), driven through the event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/interaction/Toggle.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using Engine::UI::Dropdown;
using Engine::UI::EditKey;
using Engine::UI::EventSystem;
using Engine::UI::InputField;
using Engine::UI::PointerButton;
using Engine::UI::ScrollRect;
using Engine::UI::Text;
using Engine::UI::Toggle;

// Builds a dropdown and input fields by hand and works them with pointer, text and key calls made
// directly on the event system, with kMouse as the pointer id. WidgetsTest supplies the event
// system, the canvas and the helpers that find a widget's centre and click it. These calls act at
// once and run no frame, so whatever waits for the end of a frame stays pending until a test calls
// app.Frame(). The editing rules are a table run through one parameterised test.
constexpr std::int64_t kMouse = -1;

class WidgetsTest : public UITest {
protected:
    // The base constructor has already started the application and created the scene that these
    // objects go into.
    WidgetsTest() {
        system = EventSystem::EnsureExists();
        canvas = MakeCanvas("Canvas");
    }

    // No size is passed to MakeRect, so the text stretches over its parent.
    static Text* MakeText(Engine::Component* parent, const std::string& name) {
        auto* text = MakeRect(parent, name)->GetGameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetColor(Color::black());
        return text;
    }

    // Press and release land on the same point with no frame between them. The canvases are
    // updated first, so that objects made or moved since the last update are hit where they now
    // stand.
    void Click(glm::vec2 at) {
        UISystem::Get().UpdateCanvases();
        system->PointerMove(kMouse, at);
        system->PointerDown(kMouse, PointerButton::Left, at);
        system->PointerUp(kMouse, PointerButton::Left, at);
    }

    // The centre of a rectangle in screen pixels, once the canvas is placed.
    static glm::vec2 CentreOf(Engine::Component* c) {
        UISystem::Get().UpdateCanvases();
        glm::vec3 corners[4];
        // Corners 0 and 2 are diagonal, so their mean is the centre whatever the pivot. The
        // default dropdown has (540, 340) and (740, 380), which gives (640, 360).
        c->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // A 200 x 40 dropdown at the screen centre whose 150-unit list opens
    // below it and scrolls 40-unit items.
    Dropdown* MakeDropdown(glm::vec2 at = {0, 0}) {
        Image* box = MakeImage(canvas, "Dropdown", at, {200, 40});
        auto* dropdown = box->GetGameObject()->AddComponent<Dropdown>();
        dropdown->captionText = MakeText(box, "Label");
        // Centred 100 below the box and 150 high, the list spans -175 to -25 from the box's
        // centre, leaving 5 units under the box's lower edge at -20.
        RectTransform* list =
            MakeImage(box, "Template", {0, -100}, {200, 150})->GetGameObject()->GetComponent<RectTransform>();
        auto* scroll = list->GetGameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        RectTransform* viewport = MakeRect(list, "Viewport");
        RectTransform* content = MakeRect(viewport, "Content");
        // Anchored and pivoted at the viewport's top edge, so the content grows downwards as items
        // are added.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 40});
        scroll->viewport = viewport;
        scroll->content = content;
        // A size of {0, 40} is not zero as a whole, so MakeRect does not stretch it. Once the
        // anchors span the content, the width of 0 means the full width.
        Image* item = MakeImage(content, "Item", {0, 0}, {0, 40}, Color{0.9f, 0.9f, 0.9f, 1});
        auto* itemRect = item->GetGameObject()->GetComponent<RectTransform>();
        itemRect->SetAnchors({0, 1}, {1, 1});
        itemRect->SetPivot({0.5f, 1});
        item->GetGameObject()->AddComponent<Toggle>();
        dropdown->itemText = MakeText(item, "ItemLabel");
        dropdown->listTemplate = list;
        // Switched off once it is complete: it serves as the pattern for the lists and must not
        // show or take clicks itself.
        list->GetGameObject()->SetActive(false);
        dropdown->AddOptions({"Alpha", "Bravo", "Charlie", "Delta"});
        // Added after the options, so picked records just the changes that follow.
        dropdown->onValueChanged.AddListener([this](int v) { picked.push_back(v); });
        return dropdown;
    }

    std::vector<std::string> ShownTexts(Dropdown* d) {
        std::vector<std::string> out;
        for (const auto& item : d->GetShownItems())
            out.push_back(item->GetGameObject()->GetComponentInChildren<Text>()->GetText());
        return out;
    }

    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    // Values reported by onValueChanged, in order; SetValueWithoutNotify must add nothing here.
    std::vector<int> picked;
};

// Two picks in one frame: the first list is closed but not yet destroyed
// when the second opens, and the second pick must come from the list on
// screen, at the option it shows.
TEST_F(WidgetsTest, DropdownSecondPickMapsToTheShownList) {
    Dropdown* dropdown = MakeDropdown();
    const glm::vec2 box = CentreOf(dropdown);
    Click(box);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(ShownTexts(dropdown), (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta"}));
    EXPECT_TRUE(dropdown->GetShownItems()[0]->GetIsOn());
    // A Ref and not a plain pointer, because it is tested after the object is destroyed and must
    // then read as empty.
    Engine::Ref<GameObject> firstList = dropdown->GetShownList();

    Click(CentreOf(dropdown->GetShownItems()[1].Get()));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(dropdown->captionText->GetText(), "Bravo");

    // No frame has run since the first pick, so the first list still exists while this one opens.
    Click(box);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_NE(dropdown->GetShownList(), firstList.Get());
    EXPECT_TRUE(dropdown->GetShownItems()[1]->GetIsOn());
    EXPECT_FALSE(dropdown->GetShownItems()[0]->GetIsOn());
    // Four 40-unit items need 160, more than the 150-unit list shows. The last one's centre is 140
    // below the top, so it can still be clicked without scrolling.
    Click(CentreOf(dropdown->GetShownItems()[3].Get()));
    EXPECT_EQ(dropdown->GetValue(), 3);
    EXPECT_EQ(dropdown->captionText->GetText(), "Delta");
    EXPECT_EQ(picked, (std::vector<int>{1, 3}));

    app.Frame();
    EXPECT_FALSE(firstList);                                   // both lists went at the end of the frame
    EXPECT_EQ(dropdown->GetTransform()->GetChildCount(), 2u);  // label and template
}

TEST_F(WidgetsTest, DropdownClosesOnAPressOutsideAndKeepsItsValue) {
    Dropdown* dropdown = MakeDropdown();
    // Changes the value and the caption but calls no listener, which the empty picked below relies
    // on.
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(dropdown->captionText->GetText(), "Charlie");
    Click(CentreOf(dropdown));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Well clear of both the box and the open list, which covers y 185 to 335.
    Click({100, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->GetValue(), 2);
    EXPECT_TRUE(picked.empty());
    dropdown->SetValue(10);  // out of range: the last option
    EXPECT_EQ(dropdown->GetValue(), 3);
}

// Near the bottom of the screen the list opens above the dropdown.
TEST_F(WidgetsTest, DropdownNearTheBottomOpensAbove) {
    // The box's centre is at y 60. Opened below, the list would reach from 35 down to -115, off
    // the screen.
    Dropdown* dropdown = MakeDropdown({0, -300});  // 60 above the bottom edge
    Click(CentreOf(dropdown));
    ASSERT_TRUE(dropdown->IsExpanded());
    const glm::vec2 list = CentreOf(dropdown->GetShownList()->GetComponent<RectTransform>());
    // The offset of 100 is mirrored: the list's centre is at y 160 and it spans 85 to 235.
    EXPECT_NEAR(list.y, CentreOf(dropdown).y + 100.0f, 0.01f);
    Click(CentreOf(dropdown->GetShownItems()[2].Get()));
    EXPECT_EQ(dropdown->GetValue(), 2);
}

// One step of input, either text or a key. When text is not empty the key is not sent, so its
// default does not matter.
struct Keystroke {
    std::string text;  // typed, when not empty
    EditKey key = EditKey::Tab;
};

// One row of the table. A limit of 0 means no limit, and limit and caret count characters, not
// UTF-8 bytes. In TypeMoveAndDelete the caret goes from 5 to 3 with two Lefts, and Backspace
// removes the character before it, leaving 2, though the accented letter takes two bytes.
struct EditCase {
    const char* name;
    InputField::ContentType type;
    int limit;
    std::vector<Keystroke> strokes;
    std::string expected;
    int caret;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const std::vector<EditCase> kEditCases = {
    {"TypeMoveAndDelete", InputField::ContentType::Standard, 0,
     {{"h\xc3\xa9llo"}, {"", EditKey::Left}, {"", EditKey::Left}, {"", EditKey::Backspace}}, "h\xc3\xa9lo", 2},
    {"DeleteAtHome", InputField::ContentType::Standard, 0, {{"abc"}, {"", EditKey::Home}, {"", EditKey::Delete}}, "bc", 0},
    {"LimitCountsCharacters", InputField::ContentType::Standard, 3, {{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"}}, "\xc3\xa9\xc3\xa9\xc3\xa9", 3},
    {"IntegerKeepsDigitsAndOneLeadingMinus", InputField::ContentType::IntegerNumber, 0,
     {{"-12a3-"}, {"", EditKey::Home}, {"5"}}, "-123", 0},
    {"NoLineBreaks", InputField::ContentType::Standard, 0, {{"a\nb\tc"}}, "abc", 3},
};
// clang-format on

class InputFieldEditing : public WidgetsTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputFieldEditing, FollowsTheKeys) {
    const EditCase& c = GetParam();
    Image* box = MakeImage(canvas, "Field", {0, 0}, {300, 40});
    auto* field = box->GetGameObject()->AddComponent<InputField>();
    field->textComponent = MakeText(box, "Text");
    field->contentType = c.type;
    field->characterLimit = c.limit;
    int changes = 0;
    field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    // Text and keys go to the focused field, so it is clicked before any stroke is sent.
    Click(CentreOf(field));
    ASSERT_TRUE(field->IsFocused());
    // Strokes run in order on one field, each starting from the caret the last one left. In the
    // integer case Home puts the caret before the minus, so the "5" is refused and the caret stays
    // at 0.
    for (const Keystroke& k : c.strokes) {
        if (!k.text.empty())
            system->TextInput(k.text);
        else
            system->EditKeyDown(k.key);
    }
    EXPECT_EQ(field->GetText(), c.expected);
    EXPECT_EQ(field->GetCaretPosition(), c.caret);
    EXPECT_EQ(field->textComponent->GetText(), c.expected);
    // Asks just that changes were reported; how many calls a stroke makes is left open.
    EXPECT_GT(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, InputFieldEditing, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                             // Becomes the end of the test's name, so case names must be unique
                             // and made of letters and digits.
                             return std::string(info.param.name);
                         });

TEST_F(WidgetsTest, InputFieldSubmitsCancelsAndEndsOnAPressElsewhere) {
    Image* box = MakeImage(canvas, "Field", {0, 0}, {300, 40});
    auto* field = box->GetGameObject()->AddComponent<InputField>();
    field->textComponent = MakeText(box, "Text");
    std::vector<std::string> submitted, ended;
    field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    field->SetText("old");

    // Editing starts with the caret at the end, so "!" is appended to "old".
    Click(CentreOf(field));
    system->TextInput("!");
    system->EditKeyDown(EditKey::Return);
    EXPECT_FALSE(field->IsFocused());
    // Return has ended the editing, so this text has no field to go to and is dropped.
    system->TextInput("ignored");
    EXPECT_EQ(field->GetText(), "old!");

    Click(CentreOf(field));
    system->TextInput("?");
    // The text was "old!?" at this point; the "?" is undone, but the earlier submitted "!" stays.
    system->EditKeyDown(EditKey::Escape);  // back to the text editing began with
    EXPECT_EQ(field->GetText(), "old!");

    Click(CentreOf(field));
    system->TextInput("x");
    // A press elsewhere ends editing too, but keeps what was typed.
    Click({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(submitted, (std::vector<std::string>{"old!"}));
    // Return, Escape and the outside press each end the edit once, while Return alone submits.
    // Escape reports the restored text, not "old!?".
    EXPECT_EQ(ended, (std::vector<std::string>{"old!", "old!", "old!x"}));

    field->contentType = InputField::ContentType::IntegerNumber;
    // The content type filters text set from code as well as typed text.
    field->SetText("4x2");
    EXPECT_EQ(field->GetText(), "42");
}

// The first press starts editing with the caret at the end; a press on the
// text while editing moves the caret to the nearest gap.
TEST_F(WidgetsTest, InputFieldPressPlacesTheCaret) {
    Image* box = MakeImage(canvas, "Field", {0, 0}, {300, 40});
    auto* field = box->GetGameObject()->AddComponent<InputField>();
    field->textComponent = MakeText(box, "Text");
    field->SetText("abcd");
    Click(CentreOf(field));
    EXPECT_EQ(field->GetCaretPosition(), 4);
    const auto& chars = field->textComponent->GetTextInfo().characters;
    // Guards the index 2 used below.
    ASSERT_EQ(chars.size(), 4u);
    // Just right of the gap between "b" and "c", in the text's local space.
    const glm::vec3 local{chars[2].origin.x + 1.0f, chars[2].origin.y + 5.0f, 0};
    // The character's origin is in the text's local space, while a click needs screen pixels.
    const glm::vec3 onScreen = field->textComponent->GetTransform()->TransformPoint(local);
    // One unit right of where "c" begins, the nearest gap is the one before it, at index 2.
    Click({onScreen.x, onScreen.y});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetCaretPosition(), 2);
    system->TextInput("X");
    EXPECT_EQ(field->GetText(), "abXcd");
}

}  // namespace
}  // namespace UITests
