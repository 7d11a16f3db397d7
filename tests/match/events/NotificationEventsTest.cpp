// The registry of in-match notifications: dispatch by name in any letter
// case, unknown names, events without listeners, and clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/events/NotificationEvents.h"
#include "tests/match/game/MatchSceneFixture.h"

namespace {

using TARN::Game::NotificationEvent;
using TARN::Game::NotificationEvents;

// Drives the static notification registry through enumeration, dispatch by name, and names that
// are unknown or have no listeners. The events outlive each test while the listeners capture its
// locals by reference, so TearDown clears the registry; a later dispatch could otherwise call into
// a finished test. Log counts show whether a dispatch found its event.
class NotificationEventsTest : public MatchSceneFixture {
protected:
    void TearDown() override {
        NotificationEvents::ClearAll();
        MatchSceneFixture::TearDown();
    }
};

TEST_F(NotificationEventsTest, TheSevenEventsAreKeyedByTheirNamesInLowerCase) {
    std::vector<std::string> keys;
    bool completed = false;
    NotificationEvents::Iterator([&](const std::string& key, NotificationEvent&) { keys.push_back(key); },
                                 [&] { completed = true; });
    // Comparing vectors fixes the order of the events as well as their keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"ongoalscored", "onshoot", "onsupershot", "onsupersize",
                                              "onsuperteleport", "onricochetshot", "ontackle"}));
    EXPECT_TRUE(completed);
    // The registry hands out pointers to the static events themselves, so a listener added through
    // either route reaches the same event.
    EXPECT_EQ(NotificationEvents::GetAllEvents().front().second, &NotificationEvents::OnGoalScored);
}

TEST_F(NotificationEventsTest, DispatchFindsTheEventWhateverTheLetterCase) {
    std::vector<std::string> goals;
    NotificationEvents::OnGoalScored.AddListener(
        [&](const std::string& message, QEL::AI::Player::QELPlayer*) { goals.push_back(message); });
    int tackles = 0;
    NotificationEvents::OnTackle.AddListener(
        [&](const std::string&, QEL::AI::Player::QELPlayer*) { ++tackles; });

    // The name doubles as the message, so the list below shows that lookup ignores case while the
    // message keeps its own.
    for (const char* name : {"onGoalScored", "ONGOALSCORED", "ongoalscored"})
        NotificationEvents::EventDispatcher(name, name, nullptr);
    EXPECT_EQ(goals, (std::vector<std::string>{"onGoalScored", "ONGOALSCORED", "ongoalscored"}));
    EXPECT_EQ(tackles, 0);
    EXPECT_EQ(CountLog(Engine::LogType::Info, "not found"), 0u);
}

TEST_F(NotificationEventsTest, AnUnknownNameIsLoggedAndAKnownOneWithoutListenersIsSilent) {
    int heard = 0;
    // Every event gets a listener, so a dispatch to any wrong one would raise the count.
    NotificationEvents::Iterator([&](const std::string&, NotificationEvent& event) {
        event.AddListener([&](const std::string&, QEL::AI::Player::QELPlayer*) { ++heard; });
    });
    NotificationEvents::EventDispatcher("onPass", "PASS", nullptr);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(CountLog(Engine::LogType::Info, "Event with name onPass not found"), 1u);

    // Clearing drops the listeners but not the names: onShoot is still found, so no second line is
    // logged.
    NotificationEvents::ClearAll();
    NotificationEvents::EventDispatcher("onShoot", "SHOT", nullptr);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(CountLog(Engine::LogType::Info), 1u);  // only the unknown name above
}

}  // namespace
