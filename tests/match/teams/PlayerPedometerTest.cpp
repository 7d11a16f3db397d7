// The pedometer counts only while play runs.
#include "match/events/GameEvents.h"
#include "match/teams/PlayerPedometer.h"
#include "tests/match/teams/TeamsFixture.h"

namespace TeamsTests {
namespace {

using TARN::Player::PlayerPedometer;

using PlayerPedometerTest = TeamsFixture;

TEST_F(PlayerPedometerTest, CountsDistanceAndTimeOnlyWhilePlayRuns) {
    auto* events = game->GetComponent<TARN::Game::GameEvents>();
    ASSERT_NE(events, nullptr);
    TeamController* team = MakeTeam(TeamID::TeamA, {{-4, 0, 0}});
    PlayerForm* form = team->activeDudAzezi[0];
    auto* pedometer = form->GetGameObject()->AddComponent<PlayerPedometer>();
    pedometer->Init(*form);
    Engine::Transform* body = form->GetTransform();

    body->SetPosition(glm::vec3(-1.0f, 0.0f, 0.0f));  // moved while play is stopped
    pedometer->Track(0.5f);
    EXPECT_FLOAT_EQ(pedometer->DistanceTraveled, 0.0f);
    EXPECT_FLOAT_EQ(pedometer->TotalTimeElapsed, 0.0f);

    // Raising the event by hand starts the count without a match having to be played.
    events->onMatchRunningStateChange.Invoke(true);
    pedometer->OnTeamAreaUpdate(true);
    body->SetPosition(glm::vec3(2.0f, 0.0f, 4.0f));
    pedometer->Track(0.5f);
    pedometer->OnTeamAreaUpdate(false);
    pedometer->Track(0.25f);  // standing still in the other half
    // From (-1, 0, 0) to (2, 0, 4) is 3 by 4, so 5. The move made while play was stopped is left
    // out: measured from the spawn point at x = -4, the distance would be about 7.2.
    EXPECT_FLOAT_EQ(pedometer->DistanceTraveled, 5.0f);
    EXPECT_FLOAT_EQ(pedometer->TotalTimeElapsed, 0.75f);
    // Only the first step falls between the two area updates, so its 0.5 s counts here, while the
    // total also takes the 0.25 s spent standing.
    EXPECT_FLOAT_EQ(pedometer->TimeElapsedInTeamZone, 0.5f);

    events->onMatchRunningStateChange.Invoke(false);
    EXPECT_FALSE(pedometer->isTracking());
}

}  // namespace
}  // namespace TeamsTests
