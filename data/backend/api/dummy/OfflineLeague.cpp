/*
 * Does a server's work on profile, matches and career statistics by reading a stored JSON record,
 * changing it and writing it back whole. No record is held between calls; the store is the only
 * state. A match has to be requested first, because the later events find it by the id made there.
 * EndMatch is where a match and the profile change together, and the histories are worked out from
 * the stored matches on each call.
 */
#include "data/backend/api/dummy/OfflineLeague.h"

#include <algorithm>
#include <map>

#include "data/backend/api/dummy/DummyResponses.h"
#include "data/backend/json/JsonRecord.h"
#include "data/seasons/SeasonDataHelper.h"
#include "engine/base/Log.h"

namespace TARN::API {
namespace {

// These keys name entries in databases that already exist. Under a changed key the old entry would
// not be found, and Profile would begin again from the canned state.
constexpr const char* kProfileKey = "profile";
constexpr const char* kCareerKey = "careerStatistics";

// An error is logged but not thrown, and callers test the returned pointer; `what` only names the
// record in the log.
template <typename T>
std::shared_ptr<T> Read(const std::string& text, const char* what) {
    auto read = Json::FromJson<T>(text);
    if (!read.Ok()) Engine::Log::Error(std::string("Offline backend: the stored ") + what + " is damaged: " + read.error);
    return read.data;
}

// The default covers LOSS and any value that is neither WIN nor DRAW. The references point to
// static constants, so they stay valid.
const OfflineLeague::Rewards& RewardsFor(MatchResultEnum result) {
    switch (result) {
        case MatchResultEnum::WIN: return OfflineLeague::WIN;
        case MatchResultEnum::DRAW: return OfflineLeague::DRAW;
        default: return OfflineLeague::LOSS;
    }
}

bool InTeam(const TournamentResult& match, const std::string& characterId) {
    return std::any_of(match.team.begin(), match.team.end(),
                       [&](const auto& c) { return c && c->id == characterId; });
}

}  // namespace

// Reading can also write here, which is why the method is not const. It returns null only when the
// canned text gives no record either.
std::shared_ptr<UserProfileResult> OfflineLeague::Profile() {
    if (auto stored = _store.Get(kProfileKey))
        if (auto profile = Read<UserProfileResult>(*stored, "profile")) return profile;
    // First launch, or a damaged entry: the starting state, kept from now on.
    auto profile = Json::FromJson<UserProfileResult>(DummyResponses::UserProfile()).data;
    if (profile) SaveProfile(*profile);
    return profile;
}

void OfflineLeague::SaveProfile(const UserProfileResult& profile) {
    _store.Put(kProfileKey, Json::ToJson(profile));
}

// Null stands for an unknown id as well as for a row whose JSON gives no record, so callers need
// one test for both.
std::shared_ptr<TournamentResult> OfflineLeague::LoadMatch(const std::string& matchId) const {
    const auto row = _store.FindMatch(matchId);
    return row ? Read<TournamentResult>(row->json, "match") : nullptr;
}

// Season and change time are copied from the record into columns of their own, because the store
// filters and sorts by them. A match without a change time is filed under 0 and so sorts as the
// oldest.
void OfflineLeague::SaveMatch(const TournamentResult& match) {
    _store.PutMatch({match.id, match.seasonId, match.updatedAt.value_or(0), Json::ToJson(match)});
}

std::shared_ptr<TournamentResult> OfflineLeague::RequestMatch(const std::string& seasonId, std::int64_t nowMs) {
    auto match = Json::FromJson<TournamentResult>(DummyResponses::TournamentMatch(seasonId, nowMs)).data;
    if (!match) return nullptr;
    // Every match a record of its own, so the history keeps them all.
    match->id = "offline_match_" + SeasonDataHelper::NewGuid();
    // The line-up is copied into the match at this moment; a later UpdateTeam does not reach
    // matches already stored. Without a profile the canned line-up stays.
    if (auto profile = Profile()) match->team = profile->team;
    SaveMatch(*match);
    return match;
}

std::shared_ptr<TournamentResult> OfflineLeague::StartMatch(const std::string& matchId, const CharacterList& team,
                                                            std::int64_t nowMs) {
    auto match = LoadMatch(matchId);
    if (!match || match->status != MatchStatusEnum::PENDING) return match;
    match->status = MatchStatusEnum::ACTIVE;
    match->startedAt = match->updatedAt = nowMs;
    // The team sent with the event replaces the one from RequestMatch, with null slots dropped.
    match->team.clear();
    for (const auto& character : team)
        if (character) match->team.push_back(character);
    ++match->version;
    SaveMatch(*match);
    return match;
}

std::shared_ptr<TournamentResult> OfflineLeague::EndMatch(const std::string& matchId, std::int32_t goals,
                                                          std::int32_t opponentGoals,
                                                          const std::shared_ptr<TARNStatisticsResult>& statistics,
                                                          std::int64_t nowMs) {
    auto match = LoadMatch(matchId);
    // PENDING is accepted too, so a match whose START never arrived can still be finished and
    // paid.
    if (!match || (match->status != MatchStatusEnum::ACTIVE && match->status != MatchStatusEnum::PENDING))
        return match;
    // For example, 2:2 is a DRAW and pays 50 coins, 5 rating and 1 skill point.
    const MatchResultEnum result = goals > opponentGoals   ? MatchResultEnum::WIN
                                   : goals < opponentGoals ? MatchResultEnum::LOSS
                                                           : MatchResultEnum::DRAW;
    const Rewards& rewards = RewardsFor(result);
    match->status = MatchStatusEnum::COMPLETE;
    match->goals = goals;
    match->opponentGoals = opponentGoals;
    match->statistics = statistics;
    match->result = result;
    match->updatedAt = nowMs;
    ++match->version;

    // Paid once, with the match marked complete in the same go: a resend
    // of the END event finds it complete and pays nothing.
    auto profile = Profile();
    const std::int32_t ratingBefore = profile ? profile->rating : 0;
    if (profile) {
        profile->coins += rewards.coins;
        profile->skillPoints += rewards.skillPoints;
        // The rating stops at zero: a LOSS at rating 10 gives max(0, 10 - 15) = 0.
        profile->rating = std::max(0, profile->rating + rewards.ratingChange);
        if (result == MatchResultEnum::WIN) ++profile->wins;
        else if (result == MatchResultEnum::LOSS) ++profile->losses;
        else ++profile->draws;
    }
    match->resultCoins = rewards.coins;
    match->resultSkillPoints = rewards.skillPoints;
    // Records the change that really took place, not the nominal one. In the case of rating 10 and
    // a LOSS this is 0 - 10 = -10, not -15.
    match->resultRatingChange = profile ? profile->rating - ratingBefore : rewards.ratingChange;
    SaveMatch(*match);
    if (profile) SaveProfile(*profile);
    return match;
}

std::shared_ptr<TournamentResult> OfflineLeague::AbortMatch(const std::string& matchId, std::int64_t nowMs) {
    auto match = LoadMatch(matchId);
    if (!match || (match->status != MatchStatusEnum::ACTIVE && match->status != MatchStatusEnum::PENDING))
        return match;
    // The profile is left alone, so a forfeit costs no rating and adds no loss. The match also
    // stays out of the histories, since Page takes only COMPLETE ones.
    match->status = MatchStatusEnum::ABORTED_FORFEIT;
    match->updatedAt = nowMs;
    ++match->version;
    SaveMatch(*match);
    return match;
}

void OfflineLeague::UpdateTeam(const CharacterList& team) {
    auto profile = Profile();
    if (!profile) return;
    // The list replaces the line-up as a whole, so an empty one leaves an empty team.
    profile->team.clear();
    for (const auto& character : team)
        if (character) profile->team.push_back(character);
    SaveProfile(*profile);
}

OfflineLeague::ArenaUnlock OfflineLeague::UnlockArena(const std::string& arenaId, std::int32_t price) {
    auto profile = Profile();
    if (!profile) return ArenaUnlock::NoProfile;
    // Ownership is tested before the price, so an owned arena answers AlreadyUnlocked even when
    // the coins are short. Coins equal to the price are enough: 100 coins buy an arena for 100 and
    // leave 0.
    if (profile->IsArenaUnlocked(arenaId)) return ArenaUnlock::AlreadyUnlocked;
    if (profile->coins < price) return ArenaUnlock::NotEnoughCoins;
    profile->coins -= price;
    profile->unlockedArenas.push_back(arenaId);
    SaveProfile(*profile);
    return ArenaUnlock::Unlocked;
}

// Expects the rows newest first and keeps their order. With 12 finished matches the first page
// holds 10 and its key names the tenth; the second call skips rows up to and including that one
// and returns the last two without a key.
MatchHistoryResult OfflineLeague::Page(const std::vector<OfflineStore::MatchRow>& rows, const PaginationKey* after,
                                       const std::string& characterId) const {
    MatchHistoryResult page;
    std::string lastId;  // of the page's last entry
    bool started = !after || after->sk.empty();
    for (const auto& row : rows) {
        if (!started) {
            // The row the key names was already shown, so it is skipped as well. If no row has
            // that id, the page stays empty.
            started = row.id == after->sk;
            continue;
        }
        const auto match = Read<TournamentResult>(row.json, "match");
        if (!match || match->status != MatchStatusEnum::COMPLETE) continue;
        if (!characterId.empty() && !InTeam(*match, characterId)) continue;
        // Tested only once a further fitting match is found, so exactly 10 matches give a full
        // page without a key.
        if (page.history.size() == HISTORY_PAGE_SIZE) {
            // More remain: the key names the last entry of this page.
            page.lastEvaluatedKey = std::make_shared<PaginationKey>();
            page.lastEvaluatedKey->hk = page.history.back()->seasonId;
            page.lastEvaluatedKey->sk = lastId;
            break;
        }
        // Kept separately because the history entry is not given the match id, which the key
        // needs.
        lastId = match->id;
        auto entry = std::make_shared<MatchHistoryEntry>();
        entry->seasonId = match->seasonId;
        entry->timestamp = match->updatedAt.value_or(0);
        entry->opponentName = match->opponent ? match->opponent->username : std::string();
        entry->isFriendMatch = match->friendChallenge;
        entry->score = match->goals.value_or(0);
        entry->opponentScore = match->opponentGoals.value_or(0);
        entry->statistics = match->statistics ? match->statistics->statistics : nullptr;
        page.history.push_back(std::move(entry));
    }
    return page;
}

MatchHistoryResult OfflineLeague::History(const std::string& seasonId, const PaginationKey* after) const {
    // An empty season must call Matches without an argument; passing the empty text would select
    // only rows whose season is empty.
    return Page(seasonId.empty() ? _store.Matches() : _store.Matches(seasonId), after, {});
}

MatchHistoryResult OfflineLeague::CharacterHistory(const std::string& characterId) const {
    // Without a key this begins at the newest match and returns at most 10 entries.
    return Page(_store.Matches(), nullptr, characterId);
}

IndividualStatisticsResult OfflineLeague::CareerStatistics() const {
    IndividualStatisticsResult result;
    // The list exists even when nothing is stored or the entry is damaged. SaveCareerStatistics
    // relies on this and dereferences it without a test.
    result.individualStatistics.emplace();
    if (auto stored = _store.Get(kCareerKey))
        if (auto read = Read<IndividualStatisticsResult>(*stored, "career statistics"); read && read->individualStatistics)
            result.individualStatistics = std::move(*read->individualStatistics);
    return result;
}

void OfflineLeague::SaveCareerStatistics(const std::vector<std::shared_ptr<IndividualStatistic>>& careers) {
    IndividualStatisticsResult stored = CareerStatistics();
    auto& records = *stored.individualStatistics;
    for (const auto& career : careers) {
        // A record without a player id could not be matched to a stored one, so it is left out.
        if (!career || career->playerId.empty()) continue;
        // The search also sees records added earlier in this loop, so if a player is sent twice
        // the later record wins.
        auto it = std::find_if(records.begin(), records.end(),
                               [&](const auto& r) { return r && r->playerId == career->playerId; });
        auto copy = std::make_shared<IndividualStatistic>(*career);
        if (it == records.end())
            records.push_back(std::move(copy));
        else
            *it = std::move(copy);
    }
    _store.Put(kCareerKey, Json::ToJson(stored));
}

}  // namespace TARN::API
