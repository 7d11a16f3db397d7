#pragma once
// The decisions of the league results that need no screen: which arrow a
// rating or rank change gets, which result sprite the score gives, and the
// screenshot's file name.
#include <optional>
#include <string>

#include "screens/match/results/RankingDisplay.h"

namespace TARN::Screens::LeagueResultRules {

using RankingChange = RankingDisplay::RankingChange;

// Up for a gain, down for a loss, none for no change and for a change the
// backend did not send (an unknown change is no loss).
RankingChange RatingChangeKind(std::optional<int> ratingChange);
// Ranks count from 1 at the top: a lower number is a rise.
RankingChange RankChangeKind(int former, int now);
// The friends rank may be absent on either side; without both there is no
// change to show.
RankingChange FriendsRankChangeKind(std::optional<int> former, std::optional<int> now);
// The player's result sprite: 1 a win, 2 a loss, 0 a draw.
int PlayerResultSpriteIndex(int goals, int opponentGoals);

// `name` with every character that is not an ASCII letter, digit, '-', '_'
// or '.' replaced by '_', no leading dot, and at most MAX_FILE_NAME bytes
// (the ".png" end kept), so a user name can neither leave the album folder
// nor hide the file.
constexpr std::size_t MAX_FILE_NAME = 255;
std::string SafeFileName(const std::string& name);
// The user's name, "callback", the opponent's name, "_Match_Result_", the
// date with '/' turned into '-', ".png"; made safe as above.
std::string ScreenshotName(const std::string& userName, const std::string& opponentName,
                           const std::string& shortDate);
// Today in the device culture's short date form ("12/29/26").
std::string TodayShortDate();

}  // namespace TARN::Screens::LeagueResultRules
