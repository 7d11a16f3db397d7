// The team queries of the pass actions.
#include <map>
#include <stdexcept>

#include "match/teams/FormActionHelper.h"
#include "tests/match/teams/TeamsFixture.h"

namespace TeamsTests {
namespace {

using TARN::Teams::FormActionHelper;

using FormActionHelperTest = TeamsFixture;

TEST_F(FormActionHelperTest, MostOffensiveTeammateIsNearestTheAttackedGoal) {
    // Team A attacks x = +10. The requester itself stands nearest.
    TeamController* team = MakeTeam(TeamID::TeamA, {{8, 0, 0}, {-2, 0, 3}, {4, 0, 0}, {-5, 0, 0}});
    const auto& pawns = team->activeDudAzezi;
    // The distances to the goal at x = +10 are 2, 12.4, 6 and 15 for pawns 0 to 3. Asked for pawn
    // 0, the search skips it and finds pawn 2; asked for pawn 2, it finds pawn 0.
    EXPECT_EQ(&FormActionHelper::GetMostOffensivePlayer(*pawns[0]), pawns[2]);
    EXPECT_EQ(&FormActionHelper::GetMostOffensivePlayer(*pawns[2]), pawns[0]);

    // Equal distances: the first in spawn order.
    TeamController* other = MakeTeam(TeamID::TeamB, {{-4, 0, 6}, {2, 0, 3}, {2, 0, -3}});
    // Pawns 1 and 2 mirror each other across z = 0, so both are equally far from the goal and only
    // the tie rule decides.
    EXPECT_EQ(&FormActionHelper::GetMostOffensivePlayer(*other->activeDudAzezi[0]), other->activeDudAzezi[1]);
}

TEST_F(FormActionHelperTest, NoTeammateHasNoOffensivePlayerAndNoRandomTeammate) {
    TeamController* team = MakeTeam(TeamID::TeamA, {{-2, 0, 0}});
    PlayerForm& alone = *team->activeDudAzezi[0];
    try {
        FormActionHelper::GetMostOffensivePlayer(alone);
        // Reached only when nothing was thrown; without it a plain return would pass the test.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No offensive player has found");
    }
    EXPECT_EQ(FormActionHelper::GetRandomTeammate(alone), nullptr);  // returns instead of redrawing forever
}

TEST_F(FormActionHelperTest, RandomTeammateIsUniformOverTheOthers) {
    TeamController* team = MakeTeam(TeamID::TeamA, {{-2, 0, 0}, {-4, 0, 3}, {-4, 0, -3}, {-8, 0, 0}});
    PlayerForm* requester = team->activeDudAzezi[1];
    // Three teammates share 3000 draws, so each should get 1000, give or take 200. An even draw
    // strays by about 26, so chance alone hardly fails this.
    constexpr int kDraws = 3000;
    std::map<PlayerForm*, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[FormActionHelper::GetRandomTeammate(*requester)];

    // count() looks the requester up without inserting it; operator[] would add a key and upset
    // the size check below.
    EXPECT_EQ(counts.count(requester), 0u);
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [form, n] : counts)
        EXPECT_NEAR(n, kDraws / 3, kDraws / 15) << form->GetGameObject()->GetName();
}

}  // namespace
}  // namespace TeamsTests
