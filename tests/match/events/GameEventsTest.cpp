// Delivery of the match's event lists: order, payloads, changes made by
// listeners while a list runs, and listeners whose owner is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "match/events/GameEvents.h"
#include "tests/match/game/MatchSceneFixture.h"

namespace {

using QEL::AI::Teams::TeamID;
using TARN::Game::GameEvents;
using TARN::Game::GoalScoredEvent;
using TARN::Game::PlainGameEvent;

using GameEventsTest = MatchSceneFixture;

TEST_F(GameEventsTest, ListenersGetThePayloadInTheOrderTheyWereAdded) {
    auto* events = Engine::GameObject::Create("Match")->AddComponent<GameEvents>();
    std::vector<std::string> heard;
    events->onGoalScored.AddListener(
        [&](TeamID side) { heard.push_back("stats " + std::to_string(int(side))); });
    events->onGoalScored.AddListener(
        [&](TeamID side) { heard.push_back("hud " + std::to_string(int(side))); });
    events->onPlayerShoot.AddListener([&](QEL::AI::Player::QELPlayer* p, bool super) {
        heard.push_back(std::string("shot ") + (p == nullptr ? "nobody" : "someone") +
                        (super ? " super" : ""));
    });

    events->onGoalScored.Invoke(TeamID::TeamB);
    events->onPlayerShoot.Invoke(nullptr, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"stats 1", "hud 1", "shot nobody super"}));
}

TEST_F(GameEventsTest, ChangesMadeWhileTheListRunsTakeEffectSafely) {
    PlainGameEvent event;
    std::vector<std::string> heard;
    PlainGameEvent::ListenerId second = 0;
    event.AddListener([&] {
        heard.push_back("first");
        event.RemoveListener(second);                          // not yet called: skipped this time
        event.AddListener([&] { heard.push_back("added"); });  // waits for the next Invoke
    });
    second = event.AddListener([&] { heard.push_back("second"); });

    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST_F(GameEventsTest, AListenerWhoseOwnerIsDestroyedIsNeverCalledAgain) {
    GoalScoredEvent event;
    auto* hud = Engine::GameObject::Create("HUD");
    int calls = 0;
    event.AddListener(hud, [&](TeamID) { ++calls; });
    event.Invoke(TeamID::TeamA);
    // The owner destroys itself from inside its own listener, as a screen
    // closing on a goal would.
    event.AddListener(hud, [&](TeamID) { Engine::DestroyImmediate(hud); });
    event.AddListener(hud, [&](TeamID) { ++calls; });
    event.Invoke(TeamID::TeamA);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.ListenerCount(), 0u);
    event.Invoke(TeamID::TeamA);
    EXPECT_EQ(calls, 2);
}

}  // namespace
