// The design-event facade: nothing without consent, the service (one JSON
// line per event) only for production and staging, log-only senders
// elsewhere, and button clicks reported on both analytics paths.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/analytics/AnalyticOnClick.h"
#include "app/analytics/AnalyticsController.h"
#include "app/analytics/DesignAnalyticsService.h"
#include "app/analytics/EventAnalyticsController.h"
#include "tests/app/services/AppServiceFixture.h"

namespace {

using TARN::Analytics::AnalyticsController;
using TARN::Analytics::DesignAnalyticsService;
using TARN::Analytics::EditorModeAnalytics;
using TARN::Analytics::ResourceFlowType;
using TARN::Analytics::ResourceItemType;
using Screen = AnalyticsController::ScreenEventTypes;

// Calls the static AnalyticsController and checks what its choice of sender leaves behind: JSON
// lines in the design events file, log messages, or nothing. Initialize comes first, with consent
// and an environment name; events sent afterwards go to whichever sender it picked. That choice is
// static, so the fixture resets it after each test. Clicks are also checked against the file of
// the separate EventAnalyticsController, which needs its own Initialize.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class DesignAnalyticsTest : public AppServiceFixture {
protected:
    void TearDown() override {
        AnalyticsController::Reset();
        // The callbacks in this static list refer to locals of the test that added them, so they
        // must not survive it.
        AnalyticsController::OnInitialized.clear();
        AppServiceFixture::TearDown();
    }
    static std::vector<nlohmann::json> DesignLines() {
        return ReadLines(DesignAnalyticsService::EventsFilePath());
    }
    // Sends a screen, a resource and a value event, in this order. The service turns them into
    // three lines, while the log-only sender gives two messages because it takes no value event.
    static void SendOneOfEach() {
        AnalyticsController::GuiScreenEvent("Screen_MainScreen", Screen::Opened);
        AnalyticsController::ResourceEvent(ResourceFlowType::Source, "Coins", 100.0f, ResourceItemType::Arena,
                                           "arena_2");
        AnalyticsController::VidAdurPerformanceEvent("Goals", 2.0f);
    }
};

TEST_F(DesignAnalyticsTest, WithoutTrackingPermissionNothingIsSent) {
    AnalyticsController::Initialize(false, "PROD");
    SendOneOfEach();
    EXPECT_FALSE(AnalyticsController::Initialized());
    // The file must not exist at all: without consent not even an empty one is created.
    EXPECT_FALSE(std::filesystem::exists(DesignAnalyticsService::EventsFilePath()));
}

TEST_F(DesignAnalyticsTest, ProductionStartsTheServiceOnceAndWritesEveryEventAsALine) {
    int initializedEvents = 0;
    // Added before Initialize, because the callback runs during the start itself. The count of 1
    // shows that the ignored second call does not announce a start again.
    AnalyticsController::OnInitialized.push_back([&] { ++initializedEvents; });
    AnalyticsController::Initialize(true, "PROD");
    AnalyticsController::Initialize(true, "DEV");  // already started: ignored
    EXPECT_TRUE(AnalyticsController::Initialized());
    EXPECT_EQ(initializedEvents, 1);

    SendOneOfEach();
    AnalyticsController::GuiScreenEvent("Screen_MainScreen", Screen::Closed);
    const auto lines = DesignLines();
    // Three lines from SendOneOfEach plus the Closed event.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "Gui:Screen:Screen_MainScreen:Opened");
    // Still the environment of the first call; the later "DEV" changed nothing.
    EXPECT_EQ(lines[0]["dimension01"], "PROD");
    // The id has the form of a random (version 4) UUID: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(
        std::regex_match(lines[0]["userId"].get<std::string>(),
                         std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    // A resource line is recognised by its kind and holds flow, item type and amount in fields of
    // their own, whereas screen and value events join their parts with colons in the event name.
    EXPECT_EQ(lines[1]["kind"], "resource");
    EXPECT_EQ(lines[1]["flowType"], "Source");
    EXPECT_EQ(lines[1]["itemType"], "Arena");
    EXPECT_EQ(lines[1]["amount"], 100.0);
    EXPECT_EQ(lines[2]["event"], "Performance:Goals");
    EXPECT_EQ(lines[2]["value"], 2.0);
    EXPECT_EQ(lines[3]["event"], "Gui:Screen:Screen_MainScreen:Closed");
}

TEST_F(DesignAnalyticsTest, OtherEnvironmentsOnlyLogAndTakeNoValueEvents) {
    // The log-only sender takes its output setting from a controller in the scene, so one is
    // created and set to CONSOLE before Initialize.
    auto* controller = Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsController>();
    controller->EditorModeOutput = EditorModeAnalytics::EditorModeOutput::CONSOLE;
    std::vector<std::string> logged;
    // Collects messages of every type, and the comparison below is exact, so one extra message
    // between here and Unsubscribe would fail the test. The subscription holds a reference to the
    // local list and must end before that goes.
    const auto id =
        Engine::Log::Subscribe([&](Engine::LogType, const std::string& m) { logged.push_back(m); });
    AnalyticsController::Initialize(true, "prod");  // the environment names are matched exactly
    SendOneOfEach();
    Engine::Log::Unsubscribe(id);

    // Initialized() speaks for the service alone: it stays false although consent was given and
    // events are being logged.
    EXPECT_FALSE(AnalyticsController::Initialized());
    EXPECT_FALSE(std::filesystem::exists(DesignAnalyticsService::EventsFilePath()));
    EXPECT_EQ(logged,
              (std::vector<std::string>{"EditorModeAnalytics-DesignEvent-Gui:Screen:Screen_MainScreen:Opened",
                                        "EditorModeAnalytics-ResourceEvent-Source-Coins-100-Arena-arena_2"}));
}

TEST_F(DesignAnalyticsTest, AButtonClickIsReportedOnBothPathsWithTheScreenAndTheButtonName) {
    auto* backEnd = Engine::GameObject::Create("EventAnalytics")
                        ->AddComponent<TARN::Analytics::EventAnalyticsController>();
    backEnd->Initialize(true, "STAGING");
    AnalyticsController::Initialize(true, "STAGING");
    // The component works without a Button: OnClick is called directly, the screen name comes from
    // Init, and the button name is that of its game object.
    auto* click = Engine::GameObject::Create("Button_Play")->AddComponent<TARN::Analytics::AnalyticOnClick>();
    click->Init("Screen_LeagueHome");
    click->OnClick();
    click->OnClick();

    const auto design = DesignLines();
    // Two clicks give two lines on each path; repeated clicks are not merged.
    ASSERT_EQ(design.size(), 2u);
    EXPECT_EQ(design[1]["event"], "Interaction:Screen:Screen_LeagueHome:Button_Play");
    const auto events = ReadLines(TARN::Analytics::EventAnalyticsController::EventsFilePath());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "Interaction");
    EXPECT_EQ(events[0]["parameters"]["screen_name"], "Screen_LeagueHome");
    EXPECT_EQ(events[0]["parameters"]["InteractionEventType"], "Button_Play");
}

}  // namespace

namespace {

// The newest controller becomes the instance, and the game object of the older one is destroyed
// with it.
TEST_F(DesignAnalyticsTest, ASecondControllerReplacesTheFirst) {
    auto* first = Engine::GameObject::Create("First")->AddComponent<AnalyticsController>();
    // A Ref turns false once its object is destroyed, so it can be tested after the frame, when
    // the plain pointer first may no longer be used.
    Engine::Ref<Engine::GameObject> firstObject(first->GetGameObject());
    auto* second = Engine::GameObject::Create("Second")->AddComponent<AnalyticsController>();
    app->Frame();
    EXPECT_EQ(AnalyticsController::Instance(), second);
    EXPECT_FALSE(firstObject);
}

}  // namespace
