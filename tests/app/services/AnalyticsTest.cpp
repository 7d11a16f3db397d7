// The named-event analytics back end: nothing without consent, one JSON line
// per event with the environment first, and one active back end at a time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/analytics/EventAnalyticsController.h"
#include "engine/kernel/World.h"
#include "tests/app/services/AppServiceFixture.h"

namespace {

using TARN::Analytics::AAnalyticsController;
using TARN::Analytics::EventAnalyticsController;

class AnalyticsTest : public AppServiceFixture {
protected:
    // The ordered JSON type keeps keys in file order, which the check on the environment's place
    // depends on; plain nlohmann::json would sort them by name. With no file yet the list is
    // empty, which is how the case without consent is seen.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(EventAnalyticsController::EventsFilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsTest, PerformanceEventsAreWrittenOnlyWithConsent) {
    auto* analytics = Engine::GameObject::Create("Analytics")->AddComponent<EventAnalyticsController>();
    EXPECT_EQ(AAnalyticsController::Instance(), analytics);

    // The same controller is later initialised again with consent. The event sent in between is
    // dropped and not held back: two lines are expected at the end, not three.
    analytics->Initialize(false, "DEV");
    analytics->SendVidAdurPerformanceEvent(AAnalyticsController::TextParameters{{"VidAdurId", "A1"}});
    EXPECT_TRUE(Lines().empty());

    analytics->Initialize(true, "DEV");
    analytics->SendVidAdurPerformanceEvent(
        AAnalyticsController::TextParameters{{"VidAdurId", "A1"}, {"Skill1", "s-1"}});
    analytics->SendVidAdurPerformanceEvent(AAnalyticsController::NumberParameters{{"Goals", 2.0}});
    const auto lines = Lines();
    // Stops the test before the indexing below if a line is missing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Performance");
    // The controller puts Environment in front and keeps the caller's parameters in the order
    // given.
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"Environment":"DEV","VidAdurId":"A1","Skill1":"s-1"})");
    EXPECT_EQ(lines[1]["parameters"]["Goals"], 2.0);
}

TEST_F(AnalyticsTest, EnablingASecondBackEndReplacesTheFirst) {
    auto* first = Engine::GameObject::Create("First")->AddComponent<EventAnalyticsController>();
    // Watches the whole game object, not just the component, and can still be tested once the
    // object is gone. Neither controller is initialised: adding the second is enough to replace
    // the first, and the check comes after one frame.
    Engine::Ref<Engine::GameObject> firstObject(first->GetGameObject());
    auto* second = Engine::GameObject::Create("Second")->AddComponent<EventAnalyticsController>();
    app->Frame();
    EXPECT_EQ(AAnalyticsController::Instance(), second);
    EXPECT_FALSE(firstObject);
}

}  // namespace
