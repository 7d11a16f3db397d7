// Starting analytics: which back end the consent and the environment pick,
// what each writes, marketing links attributed once, the collector copy,
// and how the desktop settles the tracking status.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/analytics/AnalyticsInitializer.h"
#include "app/analytics/AppTrackingTransparencyManager.h"
#include "app/analytics/AttributionLinkController.h"
#include "app/analytics/DesignAnalyticsSeam.h"
#include "app/analytics/MarketingLinks.h"
#include "app/analytics/ResourceTypes.h"
#include "data/backend/api/models/APIConfigResult.h"
#include "data/global/GlobalData.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/World.h"
#include "tests/app/services/AppServiceFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace TARN::Analytics;
using Json = nlohmann::ordered_json;

// Drives the start of analytics from the packaged start-up object to what comes out: lines in the
// events file, log messages, requests at a local collector, or the tracking status. A test usually
// makes a fresh AnalyticsInitializer, calls Initialize with consent and an environment name, then
// sends events through the back end that AAnalyticsController::Instance() returns. Back end,
// target environment, design seam and tracking status are shared static state, so the fixture
// resets what the tests change. The events file grows across starts, which is why tests with
// several cases delete it before each one.
class AnalyticsStartTest : public AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        // A tracking answer kept by an earlier test would otherwise be read back here.
        Engine::PreferenceStore::Default().DeleteAll();
    }
    void TearDown() override {
        // The seam's lambda refers to a local vector of the test that set it, so it must be
        // cleared before another test calls Initialize.
        DesignAnalyticsSeam::initialize = nullptr;
        TARN::GlobalData::targetEnvironment = nullptr;
        AppTrackingTransparencyManager::Status =
            AppTrackingTransparencyManager::TrackingStatus::NOT_DETERMINED;
        AppServiceFixture::TearDown();
    }
    // Reads the events file as one JSON value per line. A missing file gives an empty list, and a
    // line that is not valid JSON throws and fails the test. The ordered JSON type keeps the keys
    // as written, so dump() can be compared with exact text.
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::ifstream in(EventAnalyticsController::EventsFilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }
    // A fresh start-up object from its packaged template, woken.
    AnalyticsInitializer* MakeInitializer() {
        // The old object has to be gone at once, or the second Instance() call would hand it back
        // with its state from the last case. The frame afterwards wakes the new object before a
        // test uses it.
        if (AnalyticsInitializer* old = AnalyticsInitializer::Instance())
            Engine::DestroyImmediate(old->GetGameObject());
        AnalyticsInitializer* made = AnalyticsInitializer::Instance();
        app->Frame();
        return made;
    }
};

TEST_F(AnalyticsStartTest, ConsentAndTheEnvironmentPickTheBackEndAndWhatReachesIt) {
    // Names are matched exactly: "PROD" picks the event back end while "prod" falls to the
    // log-only one. Without consent even "PROD" gets the log-only back end, and that one then
    // stays silent.
    const struct {
        bool granted;
        std::string environment;
        bool eventBackEnd;  // else the log-only one
        bool logs;          // the log-only back end writes its lines
    } cases[] = {
        {true, "DEV", true, false},  {true, "PROD", true, false},       {true, "STAGING", true, false},
        {true, "prod", false, true}, {true, "SUBMISSION", false, true}, {false, "PROD", false, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(EventAnalyticsController::EventsFilePath());
        // A new capture per case keeps the expected counts at 0 or 1 instead of adding up over the
        // table.
        TestSupport::LogCapture log;
        AnalyticsInitializer* initializer = MakeInitializer();
        ASSERT_NE(initializer, nullptr);
        initializer->Initialize(c.granted, c.environment);
        AAnalyticsController* backEnd = AAnalyticsController::Instance();
        ASSERT_NE(backEnd, nullptr) << c.environment;
        EXPECT_EQ(dynamic_cast<EventAnalyticsController*>(backEnd) != nullptr, c.eventBackEnd)
            << c.environment;

        backEnd->SendScreenEvent("Screen_MainScreen", "Opened");
        backEnd->SendResourcesEvent(ToString(ResourceFlowType::Sink), ToString(ResourceCurrency::Coins),
                                    150.0f, ToString(ResourceItemType::Arena), "Arena_02");
        backEnd->SendVidAdurPerformanceEvent(AAnalyticsController::NumberParameters{{"Goals", 2.0}});
        const auto lines = Lines();
        if (c.eventBackEnd) {
            ASSERT_EQ(lines.size(), 3u) << c.environment;
            EXPECT_EQ(lines[0]["event"], "Screen");
            // Comparing the dumped text pins the order of the keys too: Environment comes first,
            // then the event's own values in the order they were passed.
            EXPECT_EQ(lines[0]["parameters"].dump(),
                      R"({"Environment":")" + c.environment +
                          R"(","screen_name":"Screen_MainScreen","ScreenEventType":"Opened"})");
            EXPECT_EQ(lines[1]["event"], "ResourcesEvent");
            EXPECT_EQ(
                lines[1]["parameters"].dump(),
                R"({"Environment":")" + c.environment +
                    R"(","flowType":"Sink","currency":"Coins","amount":150.0,"itemType":"Arena","itemId":"Arena_02"})");
        } else {
            EXPECT_TRUE(lines.empty()) << c.environment;
        }
        EXPECT_EQ(log.Count(Engine::LogType::Info, "EditorAnalytics-Screen-Screen_MainScreen-Opened"),
                  c.logs ? 1u : 0u)
            << c.environment;
        // The log prints the amount 150.0f as "150", whereas the file keeps it as 150.0; the
        // performance text below uses three decimals, so 2.0 becomes "2.000".
        EXPECT_EQ(
            log.Count(Engine::LogType::Info, "EditorAnalytics-ResourcesEvent-Sink-Coins-150-Arena-Arena_02"),
            c.logs ? 1u : 0u)
            << c.environment;
        EXPECT_EQ(log.Count(Engine::LogType::Info, "EditorAnalytics-Performance\nGoals: 2.000\n"),
                  c.logs ? 1u : 0u)
            << c.environment;
    }
}

TEST_F(AnalyticsStartTest, TheDesignFacadeStartsWithTheTargetEnvironmentsKey) {
    // The key in GlobalData wins over the argument: Initialize is called with "DEV", yet the seam
    // receives "STAGING". The refusal is passed on as false, so the seam is called even without
    // consent.
    TARN::GlobalData::targetEnvironment = std::make_shared<TARN::APIEnvironment>();
    TARN::GlobalData::targetEnvironment->key = "STAGING";
    std::vector<std::pair<bool, std::string>> calls;
    DesignAnalyticsSeam::initialize = [&calls](bool granted, const std::string& env) {
        calls.emplace_back(granted, env);
    };
    MakeInitializer()->Initialize(false, "DEV");
    EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{false, "STAGING"}}));
}

TEST_F(AnalyticsStartTest, AMarketingLinkIsHeldUntilAnalyticsStartAndReportedOnceWithAllFourValues) {
    // A link is reported only when all four values are there; channel and region alone are not
    // enough. In the second row the repeated channel keeps its first value, "a", and the piece
    // "junk" without "=" is skipped.
    const struct {
        std::string link;
        bool reported;
        Json values;  // channel, mediasource, creative, region as sent
    } cases[] = {
        {"qel-tarn://open?channel=ads&mediasource=web&creative=banner%201&region=eu",
         true,
         {"ads", "web", "banner 1", "eu"}},
        {"qel-tarn://open?channel=a&channel=z&mediasource=m&junk&creative=c&region=r",
         true,
         {"a", "m", "c", "r"}},
        {"qel-tarn://open?channel=a&region=b", false, {}},
        {"qel-tarn://open", false, {}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(EventAnalyticsController::EventsFilePath());
        TestSupport::LogCapture log;
        AnalyticsInitializer* initializer = MakeInitializer();
        // The controller sits on the start-up object, so a fresh initializer also brings a fresh
        // LinkProcessed flag for each case.
        auto* attribution = initializer->GetGameObject()->GetComponent<AttributionLinkController>();
        ASSERT_NE(attribution, nullptr);

        MarketingLinks::Receive(c.link);
        EXPECT_FALSE(attribution->LinkProcessed()) << c.link;  // analytics have not started
        initializer->Initialize(true, "DEV");
        initializer->Initialize(true, "DEV");  // a second start reports nothing new
        // The flag means that the link was looked at, not that it was reported: it is also true
        // for the two links that write no line.
        EXPECT_TRUE(attribution->LinkProcessed()) << c.link;

        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.reported ? 1u : 0u) << c.link;
        if (c.reported) {
            EXPECT_EQ(lines[0]["event"], "Attribution");
            const Json& p = lines[0]["parameters"];
            // Four strings in braces make a JSON array, so the values are compared in the table's
            // order: channel, mediasource, creative, region.
            EXPECT_EQ((Json{p["channel"], p["mediasource"], p["creative"], p["region"]}), c.values) << c.link;
        }
        if (c.link.find('?') == std::string::npos)
            EXPECT_EQ(log.CountExact(Engine::LogType::Info, "Dynamic Link has no parameters"), 1u);
    }
}

TEST_F(AnalyticsStartTest, EventsAreCopiedToTheCollectorOnlyWithConsent) {
    TestSupport::LoopbackServer collector;
    collector.Script("POST", "/events", {TestSupport::ScriptedResponse::Ok("{}")});
    AnalyticsInitializer* initializer = MakeInitializer();
    // Set before Initialize and before the first event, so that event already has somewhere to be
    // copied to.
    initializer->_eventAnalytics->collectorUrl = collector.Url("/events");
    initializer->Initialize(true, "DEV");
    AAnalyticsController::Instance()->SendScreenEvent("Screen_LeagueHome", "Closed");
    // The copy is sent in the background while frames run. The loop ends as soon as the request is
    // in; otherwise it gives up after 500 rounds of 5 ms, about 2.5 seconds plus the frames.
    for (int i = 0; i < 500 && collector.CountTo("/events") == 0; ++i) {
        app->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto received = collector.RequestsTo("/events");
    ASSERT_EQ(received.size(), 1u);
    // The collector gets the same text as the line in the file, key order included.
    EXPECT_EQ(received[0].body, Lines().at(0).dump());
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");

    // Starting the same back end again without consent stops both outputs: the next event is
    // neither copied nor written, so both counts stay at 1.
    AAnalyticsController::Instance()->Initialize(false, "DEV");
    AAnalyticsController::Instance()->SendScreenEvent("Screen_LeagueHome", "Opened");
    // These frames give an unwanted copy time to go out before the count is checked.
    for (int i = 0; i < 20; ++i) app->Frame();
    EXPECT_EQ(collector.CountTo("/events"), 1u);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(AnalyticsStartTest, TheDesktopApprovesTrackingUnlessTheUserDeclinedIt) {
    using Status = AppTrackingTransparencyManager::TrackingStatus;
    // Only the stored value 2 means declined. Nothing kept, 1, and a value with no meaning here
    // such as 7 all end as approved.
    const struct {
        int stored;  // -1 = nothing kept
        Status expected;
    } cases[] = {{-1, Status::APPROVED}, {1, Status::APPROVED}, {2, Status::DECLINED}, {7, Status::APPROVED}};
    for (const auto& c : cases) {
        Engine::PreferenceStore::Default().DeleteAll();
        if (c.stored >= 0)
            Engine::PreferenceStore::Default().SetInt(AppTrackingTransparencyManager::STATUS_PREFERENCE_KEY,
                                                      c.stored);
        // The status is static, so it is put back to undecided; otherwise the result of the
        // previous row could pass for this one's.
        AppTrackingTransparencyManager::Status = Status::NOT_DETERMINED;
        AppTrackingTransparencyManager::QueryTrackingStatus();
        EXPECT_EQ(AppTrackingTransparencyManager::Status, c.expected) << c.stored;
    }
    TestSupport::LogCapture log;
    AppTrackingTransparencyManager::RequestPermissionCallback(false);
    EXPECT_FALSE(AppTrackingTransparencyManager::IsStatusApproved());
    EXPECT_EQ(log.CountExact(Engine::LogType::Info, "ATT Permission set False"), 1u);
    // Clearing the status in memory stands in for a new launch: DECLINED can then only come from
    // the preference that the callback stored.
    AppTrackingTransparencyManager::Status = Status::NOT_DETERMINED;
    AppTrackingTransparencyManager::QueryTrackingStatus();  // the answer is kept for the next launch
    EXPECT_EQ(AppTrackingTransparencyManager::Status, Status::DECLINED);
}

}  // namespace
