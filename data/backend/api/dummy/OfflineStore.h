#pragma once
// What the offline backend remembers between launches: the player's profile
// (coins, skill points, rating and record, line-up, unlocked arenas), every
// league match it handed out with its result, and each VurAvur's career
// statistics. One SQLite database in the writable data folder; the canned
// answers are only its starting state.
//
// Records are kept as the JSON the live backend would send, so the store
// needs no schema of its own per record: a key-value table for the profile
// and the career statistics, and a table of matches that the history reads
// newest first. Every statement is prepared with bound values.
//
// A database that cannot be opened (a read-only folder, a damaged file) is
// logged and replaced by one in memory: the game stays playable, it only
// forgets on quit. Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace TARN::API {

class OfflineStore {
public:
    static constexpr const char* FILE_NAME = "OfflineBackend.sqlite3";

    // Opens or creates the database at `file`; an empty path keeps it in memory.
    explicit OfflineStore(const std::filesystem::path& file);
    ~OfflineStore();
    OfflineStore(const OfflineStore&) = delete;
    OfflineStore& operator=(const OfflineStore&) = delete;

    // The store of this process, in the writable data folder (opened on
    // first use, and again when the data folder changes).
    static OfflineStore& Shared();
    // Closes the shared store; the next Shared() opens the file again.
    static void ResetShared();

    // False when the file could not be used and the store lives in memory.
    bool IsPersistent() const { return _persistent; }

    std::optional<std::string> Get(std::string_view key) const;
    void Put(std::string_view key, std::string_view value);

    // One match: its id, season, last change (Unix ms) and the record's JSON.
    struct MatchRow {
        std::string id;
        std::string seasonId;
        std::int64_t updatedAt = 0;
        std::string json;
    };
    void PutMatch(const MatchRow& match);
    std::optional<MatchRow> FindMatch(std::string_view id) const;
    // Matches, newest change first; of one season when `seasonId` is set.
    std::vector<MatchRow> Matches(std::optional<std::string_view> seasonId = std::nullopt) const;

private:
    bool Open(const std::string& location);
    bool Execute(const char* sql);

    sqlite3* _db = nullptr;
    bool _persistent = false;
};

}  // namespace TARN::API
