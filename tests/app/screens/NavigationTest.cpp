// Screen navigation without a window: the history table (back, re-show,
// unregistered screens, GoBack that has nowhere to go), the previous-screen
// test, the canvas check and one screen event per show and hide on each
// analytics path.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/analytics/AnalyticOnClick.h"
#include "app/analytics/AnalyticsController.h"
#include "app/analytics/DesignAnalyticsService.h"
#include "app/analytics/EventAnalyticsController.h"
#include "app/buttons/UISounds.h"
#include "app/screens/BtnBackScreen.h"
#include "app/screens/ScreensController.h"
#include "app/sound/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "tests/app/services/AppServiceFixture.h"

namespace {

using TARN::Analytics::AnalyticsController;
using TARN::UI::ScreenBase;
using TARN::UI::ScreensController;

// Each screen keeps the payload it was shown with.
class RecordingScreen : public ScreenBase {
public:
    // Stays empty until a string payload arrives, and keeps the last string received after that.
    std::string payload;

protected:
    // The pointer form of any_cast gives null for a payload of another type, so such a show leaves
    // the old text in place instead of throwing.
    void BeforeShow(const std::any& p) override {
        ScreenBase::BeforeShow(p);
        if (const auto* s = std::any_cast<std::string>(&p)) payload = *s;
    }
};
class ScreenA : public RecordingScreen {};
class ScreenB : public RecordingScreen {};
class ScreenC : public RecordingScreen {};
class ScreenU : public RecordingScreen {
public:
    // Set in the constructor so that the flag is already down when the controller first shows the
    // screen. The table below expects A:1, U:2 to leave just "A:1 " in the history.
    ScreenU() { registerInQueue = false; }
};

class NavigationTest : public AppServiceFixture {
protected:
    // The base runs first because objects need its app and active scene. The controller is then
    // made below the canvas, since a screen with no canvas above it is created but never turned
    // on.
    void SetUp() override {
        AppServiceFixture::SetUp();
        canvas = Engine::GameObject::Create("MainCanvas");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::GameObject* host = Engine::GameObject::Create("ScreensController", canvas->GetTransform());
        screens = host->AddComponent<ScreensController>();
    }
    // Analytics is reset while the app still exists; the base call destroys the app.
    void TearDown() override {
        AnalyticsController::Reset();
        AppServiceFixture::TearDown();
    }

    // "A:x" shows A with payload "x", "back" goes back, "hide" hides all.
    void Run(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            // A step without a colon makes find return npos, so substr takes the whole word:
            // "back" gives "back" and an empty payload, while "A:1" gives "A" and "1". A name that
            // matches no branch just runs a frame.
            const std::string name = step.substr(0, step.find(':'));
            const std::string payload =
                step.find(':') == std::string::npos ? "" : step.substr(step.find(':') + 1);
            if (name == "back")
                screens->GoBack();
            else if (name == "hide")
                screens->HideAll();
            else if (name == "A")
                screens->Show<ScreenA>(payload);
            else if (name == "B")
                screens->Show<ScreenB>(payload);
            else if (name == "C")
                screens->Show<ScreenC>(payload);
            else if (name == "U")
                screens->Show<ScreenU>(payload);
            // The frame lets the app finish what the step started, such as removing the screen
            // that was left, before the next step or check.
            app->Frame();
        }
    }
    // The lookup throws std::out_of_range for a type missing from the map, so a new screen class
    // needs an entry here as well as a branch in Run.
    static std::string Letter(std::type_index type) {
        const std::map<std::type_index, std::string> names = {
            {typeid(ScreenA), "A"}, {typeid(ScreenB), "B"}, {typeid(ScreenC), "C"}, {typeid(ScreenU), "U"}};
        return names.at(type);
    }
    // Entries are written in stored order with a space after each, so two of them read "A:1 B:2 "
    // including the trailing space. The value form of any_cast throws unless the payload is a
    // std::string, which is what Run passes.
    std::string HistoryText() const {
        std::string text;
        for (const auto& entry : screens->History())
            text += Letter(entry.screenType) + ":" + std::any_cast<std::string>(entry.payload) + " ";
        return text;
    }
    // The cast also turns a null current screen into "none". Because typeid is applied to the
    // dereferenced object, it yields the derived class, such as ScreenA, and not RecordingScreen,
    // which Letter doesn't know.
    std::string CurrentText() const {
        auto* current = dynamic_cast<RecordingScreen*>(screens->Current());
        if (!current) return "none";
        return Letter(typeid(*current)) + ":" + current->payload +
               (current->GetGameObject()->ActiveSelf() ? "" : " (hidden)");
    }

    // Serves for the whole test, while HistoryTable replaces the controller below it after each
    // case.
    Engine::GameObject* canvas = nullptr;
    ScreensController* screens = nullptr;
};

// Current screen and history are checked separately because they can differ: a hidden or
// unregistered screen may be current while the history says something else.
TEST_F(NavigationTest, HistoryTable) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::string current;
        std::string history;
    };
    // Going back drops the last entry and shows the one before it with its stored payload: A:1,
    // B:2, C:3 shrinks to A:1, B:2 and then to A:1. A registered screen is added unless the last
    // entry already has its type, so A:1, U:2, A:3 keeps the single entry A:1, payload included,
    // though the screen itself shows 3. After A:1, B:2, U:3, A:4 the last entry is A:4, so back
    // lands on B:2.
    const Case cases[] = {
        {"back returns to the first payload", {"A:1", "B:2", "back"}, "A:1", "A:1 "},
        {"two backs", {"A:1", "B:2", "C:3", "back", "back"}, "A:1", "A:1 "},
        {"the active screen again does nothing", {"A:1", "A:2"}, "A:1", "A:1 "},
        {"re-show after hiding keeps one entry", {"A:1", "hide", "A:2"}, "A:2", "A:1 "},
        {"hiding leaves the screen and the history", {"A:1", "B:2", "hide"}, "B:2 (hidden)", "A:1 B:2 "},
        {"an unregistered screen is never returned to", {"A:1", "U:2", "A:3"}, "A:3", "A:1 "},
        {"back with one entry does nothing", {"A:1", "back"}, "A:1", "A:1 "},
        {"back from an unregistered screen does nothing", {"A:1", "B:2", "U:3", "back"}, "U:3", "A:1 B:2 "},
        {"back after an unregistered detour", {"A:1", "B:2", "U:3", "A:4", "back"}, "B:2", "A:1 B:2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.steps);
        EXPECT_EQ(CurrentText(), c.current);
        EXPECT_EQ(HistoryText(), c.history);
        // Start the next case from nothing.
        Engine::DestroyImmediate(screens->GetGameObject());
        app->Frame();
        screens = Engine::GameObject::Create("ScreensController", canvas->GetTransform())
                      ->AddComponent<ScreensController>();
    }
}

// Previous is answered from the history as it stands now, not from the screen that was last
// visible. After going back from C to B it therefore names A, not C.
TEST_F(NavigationTest, BackRebuildsTheScreenAndPreviousNamesTheOneBefore) {
    Run({"A:1", "B:2"});
    EXPECT_TRUE(screens->WasPreviousScreenOfType<ScreenA>());
    EXPECT_FALSE(screens->WasPreviousScreenOfType<ScreenB>());
    // The type test accepts a base class: B is current and counts as a RecordingScreen, but not as
    // its sibling ScreenA.
    EXPECT_TRUE(screens->IsCurrentScreenOfType<RecordingScreen>());
    EXPECT_FALSE(screens->IsCurrentScreenOfType<ScreenA>());

    Run({"C:3"});
    EXPECT_TRUE(screens->WasPreviousScreenOfType<ScreenB>());
    // The Ref can be tested after its target is destroyed; a raw pointer to the screen would
    // dangle once the step has run.
    Engine::Ref<ScreenBase> leaving(screens->Current());
    Run({"back"});
    EXPECT_FALSE(leaving) << "the screen left is destroyed";
    EXPECT_EQ(CurrentText(), "B:2");
    EXPECT_TRUE(screens->WasPreviousScreenOfType<ScreenA>()) << "previous answers for the screen before B";

    // B is current here, so this call builds a new A with payload 5. The second call finds A
    // active and returns the same pointer without passing it 6, which is why the payload is still
    // 5 at the end.
    auto* a = screens->ShowAndGet<ScreenA>(std::string("5"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->payload, "5");
    EXPECT_EQ(screens->ShowAndGet<ScreenA>(std::string("6")), a) << "the active screen stays";
    EXPECT_EQ(a->payload, "5");
}

// The screen is still created and becomes current, but without a canvas it stays inactive, is not
// announced to listeners and leaves no history entry.
TEST_F(NavigationTest, AScreenOutsideACanvasIsNotShown) {
    auto* loose = Engine::GameObject::Create("Loose")->AddComponent<ScreensController>();
    int shown = 0;
    // The listener list is static and the lambda refers to a local counter, so the list has to be
    // cleared before this test returns, or a later show would write through a dead reference.
    ScreensController::onScreenShow.push_back([&](ScreenBase*) { ++shown; });
    loose->Show<ScreenA>(std::string("1"));
    ScreensController::onScreenShow.clear();
    // An assertion that stops the test, because the next line dereferences the current screen.
    ASSERT_NE(loose->Current(), nullptr);
    EXPECT_FALSE(loose->Current()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(loose->History().empty());
}

// A file that can't be opened gives an empty list, since the first getline fails. A line that
// isn't valid JSON, a blank one included, makes parse throw and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST_F(NavigationTest, EachShowAndHideIsOneScreenEventOnEachPath) {
    auto* backEnd = Engine::GameObject::Create("EventAnalytics")
                        ->AddComponent<TARN::Analytics::EventAnalyticsController>();
    // Both paths are started with consent before the first step, so that the first opening is
    // recorded on each.
    backEnd->Initialize(true, "STAGING");
    AnalyticsController::Initialize(true, "STAGING");
    // The second A:1 finds A active and adds nothing. B:2 closes A and opens B, hide closes B, and
    // back opens A again without closing the hidden B a second time. That makes five events: A
    // opened, A closed, B opened, B closed, A opened.
    Run({"A:1", "A:1", "B:2", "hide", "back"});

    std::vector<std::string> design, events;
    for (const auto& line : ReadLines(TARN::Analytics::DesignAnalyticsService::EventsFilePath()))
        design.push_back(line["event"]);
    // Lines of other event kinds are skipped. Reading with a default of "" keeps a missing
    // parameter from throwing, so it would show up as an empty part of the text.
    for (const auto& line : ReadLines(TARN::Analytics::EventAnalyticsController::EventsFilePath()))
        if (line["event"] == "Screen")
            events.push_back(line["parameters"].value("screen_name", "") + ":" +
                             line["parameters"].value("screen_event", ""));
    EXPECT_EQ(design, (std::vector<std::string>{"Gui:Screen:ScreenA:Opened", "Gui:Screen:ScreenA:Closed",
                                                "Gui:Screen:ScreenB:Opened", "Gui:Screen:ScreenB:Closed",
                                                "Gui:Screen:ScreenA:Opened"}));
    EXPECT_EQ(events.size(), design.size()) << "the hidden screen is not closed twice";
}

}  // namespace

namespace {

// A screen with one UIButton that records what reaches OnClickButton.
class ButtonScreen : public ScreenBase {
public:
    // Object names in the order the clicks arrived, so a click delivered twice would show as a
    // repeated name.
    std::vector<std::string> clicked;

protected:
    void OnClickButton(TARN::UI::UIButton* button) override {
        clicked.push_back(button->GetGameObject()->GetName());
    }
};

// The screen is shown directly, without a controller. Three clicks are sent: after the first show,
// after a repeated show, and after hiding.
TEST_F(NavigationTest, ButtonsBelowAScreenReachItsHandlerWhileItIsShown) {
    Engine::GameObject* made = Engine::GameObject::Create("Screen", canvas->GetTransform());
    // Inactive while it is put together, so the screen is not on display before the first Show.
    made->SetActive(false);
    Engine::GameObject* play = Engine::GameObject::Create("Button_Play", made->GetTransform());
    play->AddComponent<Engine::UI::RectTransform>();
    auto* button = play->AddComponent<TARN::UI::UIButton>();
    auto* screen = made->AddComponent<ButtonScreen>();
    Engine::UI::PointerEventData click;

    screen->Show({});
    // The test never adds this component itself; showing the screen attaches it to the button.
    EXPECT_NE(play->GetComponent<TARN::Analytics::AnalyticOnClick>(), nullptr) << "clicks are reported";
    button->OnPointerClick(click);
    screen->Show({});  // shown again: still one route per button
    button->OnPointerClick(click);
    screen->Hide();
    button->OnPointerClick(click);
    // Two names from three clicks: a second route left by the repeated Show would give three or
    // more, and so would a route that survived Hide.
    EXPECT_EQ(screen->clicked, (std::vector<std::string>{"Button_Play", "Button_Play"}));
}

// Two screens are shown first because going back with a single history entry does nothing.
TEST_F(NavigationTest, TheBackButtonGoesBackAndPlaysTheCloseClip) {
    Run({"A:1", "B:2"});
    // The button sits below the screen that its own click will replace, as a real back button
    // does.
    Engine::GameObject* back = Engine::GameObject::Create("Button_Back", screens->Current()->GetTransform());
    auto* button = back->AddComponent<Engine::UI::Button>();
    back->AddComponent<TARN::UI::BtnBackScreen>();
    // The event is raised directly, so no pointer data or hit test is involved.
    button->onClick.Invoke();
    app->Frame();
    EXPECT_EQ(CurrentText(), "A:1");
    const auto& shots = TARN::Audio::SoundManager::Instance()->RecentOneShots();
    // Calling back() on an empty list is undefined, so the test stops here if no sound was played.
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.back().clip, TARN::UI::UISounds::windowCloseClip);
}

}  // namespace
