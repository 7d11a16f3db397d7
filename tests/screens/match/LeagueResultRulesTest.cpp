// The arrows of rating and rank changes and the screenshot's file name.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "screens/match/results/LeagueResultRules.h"

namespace {

using namespace TARN::Screens::LeagueResultRules;
using Kind = RankingChange;

TEST(LeagueResultRules, RatingAndRankChanges) {
    // A change the backend did not send is no loss.
    EXPECT_EQ(RatingChangeKind(std::nullopt), Kind::EQUAL);
    EXPECT_EQ(RatingChangeKind(0), Kind::EQUAL);
    EXPECT_EQ(RatingChangeKind(25), Kind::INCREASED);
    EXPECT_EQ(RatingChangeKind(-15), Kind::DECREASED);

    // Rank 1 is the top: a smaller number is a rise.
    EXPECT_EQ(RankChangeKind(12, 9), Kind::INCREASED);
    EXPECT_EQ(RankChangeKind(9, 12), Kind::DECREASED);
    EXPECT_EQ(RankChangeKind(9, 9), Kind::EQUAL);

    // Friends ranks may be absent on either side; without both no arrow (a
    // first friends rank is no fall).
    struct FriendsCase {
        std::optional<int> before, after;
        Kind expected;
    };
    for (const FriendsCase c : {FriendsCase{12, 9, Kind::INCREASED}, FriendsCase{9, 12, Kind::DECREASED},
                                FriendsCase{std::nullopt, std::nullopt, Kind::EQUAL},
                                FriendsCase{4, std::nullopt, Kind::EQUAL},
                                FriendsCase{std::nullopt, 3, Kind::EQUAL}}) {
        SCOPED_TRACE(c.before.value_or(0) * 100 + c.after.value_or(0));
        EXPECT_EQ(FriendsRankChangeKind(c.before, c.after), c.expected);
    }
    EXPECT_EQ(PlayerResultSpriteIndex(3, 1), 1);
    EXPECT_EQ(PlayerResultSpriteIndex(1, 3), 2);
    EXPECT_EQ(PlayerResultSpriteIndex(2, 2), 0);
}

// User names come from other players: whatever they hold, the name stays one
// plain file inside the album folder.
TEST(LeagueResultRules, ScreenshotNamesAreSafeFileNames) {
    struct Case {
        const char* user;
        const char* opponent;
        const char* date;
        const char* expected;
    };
    for (const Case c : {
             Case{"ana", "bo", "12/29/26", "anacallbackbo_Match_Result_12-29-26.png"},
             Case{"../../etc", "x", "1/2/26", "_._.._etccallbackx_Match_Result_1-2-26.png"},
             Case{".hidden", "a/b\\c", "29.12.26", "_hiddencallbacka_b_c_Match_Result_29.12.26.png"},
             Case{"", "", "", "callback_Match_Result_.png"},
             Case{"Jos\xC3\xA9 *?", "\n", "29/12/2026", "Jos_____callback__Match_Result_29-12-2026.png"},
         }) {
        SCOPED_TRACE(c.user);
        EXPECT_EQ(ScreenshotName(c.user, c.opponent, c.date), c.expected);
    }
    const std::string longName = ScreenshotName(std::string(400, 'a'), "b", "1/1/26");
    EXPECT_EQ(longName.size(), MAX_FILE_NAME);
    EXPECT_EQ(longName.substr(longName.size() - 4), ".png");
}

}  // namespace
