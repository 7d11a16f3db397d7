/*
 * Turns scores, rank changes and user names into the values the league result pages show and the
 * name a screenshot is saved under. Apart from TodayShortDate, which reads the clock and the
 * current culture, the results depend on the arguments alone. ScreenshotName joins the parts and
 * leaves the cleaning to SafeFileName.
 */
#include "screens/match/results/LeagueResultRules.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "core/util/Culture.h"

namespace TARN::Screens::LeagueResultRules {

RankingChange RatingChangeKind(std::optional<int> ratingChange) {
    if (!ratingChange || *ratingChange == 0) return RankingChange::EQUAL;
    return *ratingChange > 0 ? RankingChange::INCREASED : RankingChange::DECREASED;
}

RankingChange RankChangeKind(int former, int now) {
    if (now == former) return RankingChange::EQUAL;
    // Going from 12 to 9 is INCREASED, from 9 to 12 DECREASED.
    return now < former ? RankingChange::INCREASED : RankingChange::DECREASED;
}

RankingChange FriendsRankChangeKind(std::optional<int> former, std::optional<int> now) {
    // Without both ranks there is no change to show (a first friends rank is no fall).
    if (!now || !former) return RankingChange::EQUAL;
    return RankChangeKind(*former, *now);
}

int PlayerResultSpriteIndex(int goals, int opponentGoals) {
    if (goals > opponentGoals) return 1;
    if (goals < opponentGoals) return 2;
    return 0;
}

std::string SafeFileName(const std::string& name) {
    std::string safe;
    safe.reserve(name.size());
    for (const char c : name) {
        // The test is per byte, so a letter of two UTF-8 bytes becomes two underscores and the
        // result is plain ASCII.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '_' || c == '.';
        safe.push_back(allowed ? c : '_');
    }
    if (!safe.empty() && safe.front() == '.') safe.front() = '_';
    if (safe.size() > MAX_FILE_NAME) {
        const std::string png = ".png";
        const bool endsInPng = safe.size() >= png.size() && safe.compare(safe.size() - png.size(), png.size(), png) == 0;
        // Room for the ending is cut away first: a 300-byte name ending in .png shrinks to 251
        // bytes and grows back to 255. As the text is ASCII by now, the cut cannot split a
        // character.
        safe.resize(MAX_FILE_NAME - (endsInPng ? png.size() : 0));
        if (endsInPng) safe += png;
    }
    return safe;
}

std::string ScreenshotName(const std::string& userName, const std::string& opponentName,
                           const std::string& shortDate) {
    std::string date = shortDate;
    // Done before SafeFileName, which would turn the slashes into underscores: 12/29/26 becomes
    // 12-29-26.
    std::replace(date.begin(), date.end(), '/', '-');
    return SafeFileName(userName + "callback" + opponentName + "_Match_Result_" + date + ".png");
}

std::string TodayShortDate() {
    const icu::Locale locale(QEL::Core::Util::Culture::CurrentName().c_str());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    // Without a formatter the date is empty, and the file name then ends in _Match_Result_.png.
    if (!format) return {};
    icu::UnicodeString text;
    format->format(icu::Calendar::getNow(), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace TARN::Screens::LeagueResultRules
