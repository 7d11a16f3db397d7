#pragma once
// The offline backend's league: what a server would do with the player's
// matches, on the state of OfflineStore. A match is handed out PENDING,
// becomes ACTIVE with the START event and COMPLETE with END, which pays its
// rewards into the stored profile once; ABORT forfeits it. The match
// history and the VurAvur career statistics are read back from the same
// store, so a result and its rewards survive a restart.
//
// Every answer is a fresh record (read back from its JSON), never one the
// store keeps. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/ITARNGameAPI.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "data/backend/api/models/IndividualStatistic.h"
#include "data/backend/api/models/MatchHistoryResult.h"
#include "data/backend/api/models/Statistics.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UserProfileResult.h"

namespace TARN::API {

class OfflineLeague {
public:
    // What a finished match pays, by its result.
    struct Rewards {
        std::int32_t coins = 0;
        std::int32_t ratingChange = 0;
        std::int32_t skillPoints = 0;
    };
    static constexpr Rewards WIN{100, 25, 2};
    static constexpr Rewards DRAW{50, 5, 1};
    static constexpr Rewards LOSS{20, -15, 0};
    static constexpr std::size_t HISTORY_PAGE_SIZE = 10;

    explicit OfflineLeague(OfflineStore& store) : _store(store) {}

    // The stored profile; on the first call the canned one, which is then kept.
    std::shared_ptr<UserProfileResult> Profile();
    void SaveProfile(const UserProfileResult& profile);

    // A new PENDING match of the season against the canned rival.
    std::shared_ptr<TournamentResult> RequestMatch(const std::string& seasonId, std::int64_t nowMs);
    // The three events. Null when the match is unknown. An event that does
    // not fit the match's state (END twice, START after END) changes nothing
    // and answers the match as it is, so a resent END never pays twice.
    std::shared_ptr<TournamentResult> StartMatch(const std::string& matchId, const CharacterList& team,
                                                 std::int64_t nowMs);
    std::shared_ptr<TournamentResult> EndMatch(const std::string& matchId, std::int32_t goals,
                                               std::int32_t opponentGoals,
                                               const std::shared_ptr<TARNStatisticsResult>& statistics,
                                               std::int64_t nowMs);
    std::shared_ptr<TournamentResult> AbortMatch(const std::string& matchId, std::int64_t nowMs);

    // The line-up kept in the profile.
    void UpdateTeam(const CharacterList& team);
    enum class ArenaUnlock { Unlocked, AlreadyUnlocked, NotEnoughCoins, NoProfile };
    // Takes the price from the stored coins and marks the arena unlocked;
    // an arena already owned costs nothing again, and too few coins change nothing.
    ArenaUnlock UnlockArena(const std::string& arenaId, std::int32_t price);

    // Finished matches, newest first, a page at a time: of one season, of
    // all seasons, or those one VurAvur played in.
    MatchHistoryResult History(const std::string& seasonId, const PaginationKey* after) const;
    MatchHistoryResult CharacterHistory(const std::string& characterId) const;

    // Career statistics: one record per VurAvur. The game merges each match
    // into the careers it read and sends them whole, so a sent record
    // replaces the stored one of that VurAvur (adding it would count every
    // earlier match again); records not sent stay.
    IndividualStatisticsResult CareerStatistics() const;
    void SaveCareerStatistics(const std::vector<std::shared_ptr<IndividualStatistic>>& careers);

private:
    std::shared_ptr<TournamentResult> LoadMatch(const std::string& matchId) const;
    void SaveMatch(const TournamentResult& match);
    MatchHistoryResult Page(const std::vector<OfflineStore::MatchRow>& rows, const PaginationKey* after,
                            const std::string& characterId) const;

    OfflineStore& _store;
};

}  // namespace TARN::API
