/*
 * Answers questions about a season record: its dates, count-downs, status, rewards, look and
 * display name. A count-down text is made in two steps, a span from the date and `now`, then
 * FormatCountDown. GetStatus combines three tests that overlap at the edges, so the order of its
 * calls decides. The one piece of shared state is the process-wide label lookup, which
 * SetLabelLookup replaces and GetLocalizedName falls back to; it has no lock, so it is meant to be
 * set before names are asked for.
 */
#include "data/seasons/SeasonUtil.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "data/seasons/SeasonSkinConfig.h"
#include "engine/base/Log.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::Seasons {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// A function-local static is built on first use, so a lookup can be installed even during the
// start-up of another source file.
Seasons::LabelLookup& ProcessLabelLookup() {
    static LabelLookup lookup;
    return lookup;
}

std::optional<std::tm> ToLocal(const std::optional<std::int64_t>& unixSeconds) {
    if (!unixSeconds) return std::nullopt;
    const std::time_t t = static_cast<std::time_t>(*unixSeconds);
    std::tm local{};
    // localtime_r gives null when the year does not fit the result; such a date is treated as
    // absent.
    if (!localtime_r(&t, &local)) return std::nullopt;
    return local;
}

}  // namespace

std::int64_t NowUnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> leadStartDate(const SeasonData& season) {
    if (!season.startDate) return std::nullopt;
    // The product is formed in 64 bits: a lead time of 30000 days is 2,592,000,000 seconds, more
    // than a 32-bit int holds.
    return *season.startDate - static_cast<std::int64_t>(season.leadTime) * kSecondsPerDay;
}

std::optional<std::tm> GetStartDateTime(const SeasonData& season) {
    return ToLocal(season.startDate);
}
std::optional<std::tm> GetEndDateTime(const SeasonData& season) {
    return ToLocal(season.endDate);
}

std::optional<std::chrono::seconds> GetStartCountDownTimeSpan(const SeasonData& season, std::int64_t now) {
    if (!season.startDate) return std::nullopt;
    return std::chrono::seconds(*season.startDate - now);
}

std::optional<std::chrono::seconds> GetEndCountDownTimeSpan(const SeasonData& season, std::int64_t now) {
    if (!season.endDate) return std::nullopt;
    return std::chrono::seconds(*season.endDate - now);
}

std::optional<std::string> GetStartCountDownString(const SeasonData& season, std::int64_t now) {
    auto span = GetStartCountDownTimeSpan(season, now);
    if (!span) return std::nullopt;
    return FormatCountDown(*span);
}

std::optional<std::string> GetEndCountDownString(const SeasonData& season, std::int64_t now) {
    auto span = GetEndCountDownTimeSpan(season, now);
    if (!span) return std::nullopt;
    return FormatCountDown(*span);
}

std::string FormatCountDown(std::chrono::seconds span) {
    const std::int64_t total = span.count();
    // Integer division truncates toward zero, as the components of a time span do.
    const std::int64_t days = total / kSecondsPerDay;
    // A remainder takes the sign of the span, hence the absolute values. 93784 seconds gives 1
    // day, 2, 3 and 4, shown as "01 day(s) 02:03:04"; -90 seconds gives "00:01:30".
    const std::int64_t hours = std::llabs((total / 3600) % 24);
    const std::int64_t minutes = std::llabs((total / 60) % 60);
    const std::int64_t seconds = std::llabs(total % 60);
    char text[64];
    if (days <= 0)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
    else
        std::snprintf(text, sizeof text, "%02lld day(s) %02lld:%02lld:%02lld", static_cast<long long>(days),
                      static_cast<long long>(hours), static_cast<long long>(minutes),
                      static_cast<long long>(seconds));
    return text;
}

bool IsActive(const SeasonData& season, std::int64_t now) {
    // Both ends count as inside, so at the very second of the end date IsActive and IsConcluded
    // are both true.
    return season.startDate && *season.startDate <= now && season.endDate && *season.endDate >= now;
}

bool IsUpcoming(const SeasonData& season, std::int64_t now) {
    return season.startDate && *season.startDate >= now;
}

bool IsConcluded(const SeasonData& season, std::int64_t now) {
    return season.endDate && now >= *season.endDate;
}

SeasonData::Status GetStatus(const SeasonData& season, std::int64_t now) {
    // Active goes first because it shares its first second with Upcoming and its last with
    // Concluded. A season with a past start and no end passes none of the tests and is Undefined.
    if (IsActive(season, now)) return SeasonData::Status::Active;
    if (IsUpcoming(season, now)) return SeasonData::Status::Upcoming;
    if (IsConcluded(season, now)) return SeasonData::Status::Concluded;
    return SeasonData::Status::Undefined;
}

TierRewardsMap RewardsAsDictionary(const SeasonData& season) {
    TierRewardsMap map;
    for (int tier = static_cast<int>(Tier::First); tier <= static_cast<int>(Tier::Bronze); ++tier) {
        // Indices only grow, so the first one past the end finishes the loop. Null entries within
        // the array are mapped as they are.
        if (static_cast<std::size_t>(tier) >= season.rewards.size()) break;
        map.emplace(static_cast<Tier>(tier), season.rewards[static_cast<std::size_t>(tier)]);
    }
    return map;
}

std::shared_ptr<SeasonTierRewards> GetRewardsForTier(const SeasonData& season, Tier tier) {
    // The map is rebuilt on each call; to read several tiers, take RewardsAsDictionary once.
    const TierRewardsMap map = RewardsAsDictionary(season);
    const auto it = map.find(tier);
    return it == map.end() ? nullptr : it->second;
}

SeasonSkinConfig* LoadSeasonSkinConfig(const SeasonData& season) {
    if (!season.skin || season.skin->path.empty()) {
        Engine::Log::Error("Can not load skin config without valid season skin & path set");
        return nullptr;
    }
    std::string path = season.skin->path;
    constexpr std::string_view suffix = ".asset";
    // The size test comes first so that the subtraction cannot wrap.
    // "Seasons/Vantor/Vantor_Season.asset" is loaded as "Seasons/Vantor/Vantor_Season".
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        path.erase(path.size() - suffix.size());
    SeasonSkinConfig::RegisterType();
    return Engine::Resources::Load<SeasonSkinConfig>(path);
}

std::string GetLocalizedName(const SeasonData& season, const LabelLookup& lookup) {
    const LabelLookup& use = lookup ? lookup : ProcessLabelLookup();
    if (!use) return season.name;
    const std::optional<std::string> text = use("Seasons/Names/" + season.name);
    // An empty translation counts as missing, so the screen does not show a blank name.
    return text && !text->empty() ? *text : season.name;
}

// Passing an empty function removes the lookup, and raw names are used again.
void SetLabelLookup(LabelLookup lookup) {
    ProcessLabelLookup() = std::move(lookup);
}

}  // namespace TARN::Seasons
