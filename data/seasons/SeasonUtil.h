#pragma once
// What the screens ask of a season record: is it active, upcoming or over,
// how long until it starts or ends, what each tier earns, which look it has
// and what it is called in the user's language.
//
// The record itself (SeasonData) is a plain wire record; these are free
// functions over it so the record stays a mirror of the JSON. Every time
// question takes "now" in Unix seconds, defaulting to the current time, so
// callers that ask several questions can ask them of one instant.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/backend/api/models/SeasonData.h"

namespace TARN {

class SeasonSkinConfig;

namespace Seasons {

// Seconds since the Unix epoch, now.
std::int64_t NowUnixSeconds();

// startDate - leadTime days: from then on the season is announced as upcoming.
std::optional<std::int64_t> leadStartDate(const SeasonData& season);

// The dates as local date-times; none when the date is absent.
std::optional<std::tm> GetStartDateTime(const SeasonData& season);
std::optional<std::tm> GetEndDateTime(const SeasonData& season);

// Time until the start / end (negative once passed); none without the date.
std::optional<std::chrono::seconds> GetStartCountDownTimeSpan(const SeasonData& season,
                                                              std::int64_t now = NowUnixSeconds());
std::optional<std::chrono::seconds> GetEndCountDownTimeSpan(const SeasonData& season,
                                                            std::int64_t now = NowUnixSeconds());
// The spans as count-down text (FormatCountDown); none without the date.
std::optional<std::string> GetStartCountDownString(const SeasonData& season,
                                                   std::int64_t now = NowUnixSeconds());
std::optional<std::string> GetEndCountDownString(const SeasonData& season,
                                                 std::int64_t now = NowUnixSeconds());

// "DD day(s) HH:MM:SS", or "HH:MM:SS" when the span has no whole day ahead
// (days <= 0, so a span in the past shows the time since in the short form).
// Fields are absolute values; days and hours truncate toward zero.
std::string FormatCountDown(std::chrono::seconds span);

// start <= now <= end, both present.
bool IsActive(const SeasonData& season, std::int64_t now = NowUnixSeconds());
// start present and start >= now (a season starting this second is also
// active; GetStatus prefers Active).
bool IsUpcoming(const SeasonData& season, std::int64_t now = NowUnixSeconds());
// end present and now >= end.
bool IsConcluded(const SeasonData& season, std::int64_t now = NowUnixSeconds());
// Active, else Upcoming, else Concluded, else Undefined (the undated global season).
SeasonData::Status GetStatus(const SeasonData& season, std::int64_t now = NowUnixSeconds());

using TierRewardsMap = std::map<Tier, std::shared_ptr<SeasonTierRewards>>;
// First to Bronze mapped to rewards[tier]; Participation is never mapped. A
// tier the array is too short for is left out rather than read past the end.
TierRewardsMap RewardsAsDictionary(const SeasonData& season);
// Null for Participation and for a tier the season has no entry for.
std::shared_ptr<SeasonTierRewards> GetRewardsForTier(const SeasonData& season, Tier tier);

// The look asset at skin.path without ".asset"; null (logged) without a
// skin path or when no such asset exists.
SeasonSkinConfig* LoadSeasonSkinConfig(const SeasonData& season);

// The text of a label key in the current locale, none when it has no text.
using LabelLookup = std::function<std::optional<std::string>(const std::string& key)>;
// The label "Seasons/Names/<name>", else the raw name. Without a lookup the
// process-wide one (SetLabelLookup) is used; without that, the raw name.
std::string GetLocalizedName(const SeasonData& season, const LabelLookup& lookup = {});
// Localisation sits above the data layer; it installs its lookup at start-up.
void SetLabelLookup(LabelLookup lookup);

}  // namespace Seasons
}  // namespace TARN
