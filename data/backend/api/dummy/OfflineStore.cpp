/*
 * Keeps JSON texts in an SQLite database that the constructor opens and the destructor closes. The
 * constructor tries the file first and falls back to memory; if that fails too, the handle stays
 * null, reads come back empty and writes do nothing. Each read or write prepares its own
 * statement, binds the values, steps it and finalises it at the end of the scope. Shared keeps one
 * store for the process and replaces it when the data folder changes.
 */
#include "data/backend/api/dummy/OfflineStore.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

namespace TARN::API {
namespace {

std::unique_ptr<OfflineStore> g_shared;
std::filesystem::path g_sharedFile;  // where g_shared lives

// A prepared statement that finalises itself.
class Statement {
public:
    // After a failed prepare the pointer is null: Bind then does nothing, and Step and Run return
    // false. Callers therefore need to check only the outcome of Step or Run.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            Engine::Log::Error(std::string("Offline backend: cannot prepare a statement: ") + sqlite3_errmsg(db));
            _statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return _statement != nullptr; }
    // Parameters count from 1, result columns from 0. SQLITE_TRANSIENT makes SQLite copy the text
    // during the call, so the view need not outlive it.
    Statement& Bind(int index, std::string_view text) {
        if (_statement)
            sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        if (_statement) sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    // True while a row is available.
    bool Step() { return _statement && sqlite3_step(_statement) == SQLITE_ROW; }
    // For statements that return no rows; success is SQLITE_DONE, not SQLITE_ROW.
    bool Run() { return _statement && sqlite3_step(_statement) == SQLITE_DONE; }
    // Call only after Step returned true. The text is fetched before its length because fetching
    // may convert the value; using the length keeps any zero bytes inside the text. A NULL column
    // reads as an empty string.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(_statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                    : std::string();
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3_stmt* _statement = nullptr;
};

// Runs at every opening, so each statement must tolerate what already exists. A column added here
// would not reach a table that an earlier run created.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS matches (id TEXT PRIMARY KEY, season_id TEXT NOT NULL,"
    " updated_at INTEGER NOT NULL, record TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS matches_by_time ON matches (updated_at DESC);";

}  // namespace

OfflineStore::OfflineStore(const std::filesystem::path& file) {
    if (!file.empty()) {
        std::error_code ec;
        // A failure is not reported here; it shows when Open cannot create the file.
        std::filesystem::create_directories(file.parent_path(), ec);
        _persistent = Open(file.string());
        if (!_persistent)
            Engine::Log::Warning("Offline backend: " + file.string() +
                                 " cannot be used; this session's progress is kept in memory only");
    }
    // Reached for an empty path as well as for a file that failed, and `_persistent` stays false
    // in both cases.
    if (!_persistent && !Open(":memory:"))
        Engine::Log::Error("Offline backend: not even an in-memory database could be made");
}

OfflineStore::~OfflineStore() {
    sqlite3_close(_db);
}

bool OfflineStore::Open(const std::string& location) {
    // Lets the constructor call this again after a failed file; closing a null handle does
    // nothing.
    sqlite3_close(_db);
    _db = nullptr;
    if (sqlite3_open_v2(location.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    // The write-ahead log keeps the file whole across a crash mid-write.
    sqlite3_busy_timeout(_db, 2000);
    // SQLite reads the file lazily, so a damaged one may pass the open call and fail only here. An
    // in-memory database ignores the WAL request without an error.
    if (!Execute("PRAGMA journal_mode=WAL;") || !Execute(kSchema)) {
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    return true;
}

bool OfflineStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    Engine::Log::Warning(std::string("Offline backend: ") + (error ? error : "unknown database error"));
    // The message is allocated by SQLite and must be released with its own function, which accepts
    // null.
    sqlite3_free(error);
    return false;
}

OfflineStore& OfflineStore::Shared() {
    // The data folder is a setting; a store opened for another one is let go.
    const std::filesystem::path file = Engine::FileSystem::DataDir() / FILE_NAME;
    if (!g_shared || g_sharedFile != file) {
        // The old database is closed before the new one is opened. References from earlier calls
        // end here, so an OfflineLeague built on one must not be used afterwards.
        g_shared.reset();
        g_shared = std::make_unique<OfflineStore>(file);
        g_sharedFile = file;
    }
    return *g_shared;
}

void OfflineStore::ResetShared() {
    g_shared.reset();
    g_sharedFile.clear();
}

// An empty result means no row was read; a stored empty text comes back as an empty string
// instead.
std::optional<std::string> OfflineStore::Get(std::string_view key) const {
    if (!_db) return std::nullopt;
    Statement select(_db, "SELECT value FROM entries WHERE key = ?1");
    select.Bind(1, key);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

void OfflineStore::Put(std::string_view key, std::string_view value) {
    if (!_db) return;
    Statement upsert(_db,
                     "INSERT INTO entries (key, value) VALUES (?1, ?2)"
                     " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!upsert.Bind(1, key).Bind(2, value).Run())
        Engine::Log::Error("Offline backend: cannot save \"" + std::string(key) + "\": " + sqlite3_errmsg(_db));
}

void OfflineStore::PutMatch(const MatchRow& match) {
    if (!_db) return;
    // A known id is updated in place and keeps its rowid, which Matches uses to order rows with
    // equal times.
    Statement upsert(_db,
                     "INSERT INTO matches (id, season_id, updated_at, record) VALUES (?1, ?2, ?3, ?4)"
                     " ON CONFLICT(id) DO UPDATE SET season_id = excluded.season_id,"
                     " updated_at = excluded.updated_at, record = excluded.record");
    if (!upsert.Bind(1, match.id).Bind(2, match.seasonId).Bind(3, match.updatedAt).Bind(4, match.json).Run())
        Engine::Log::Error("Offline backend: cannot save match " + match.id + ": " + sqlite3_errmsg(_db));
}

std::optional<OfflineStore::MatchRow> OfflineStore::FindMatch(std::string_view id) const {
    if (!_db) return std::nullopt;
    Statement select(_db, "SELECT id, season_id, updated_at, record FROM matches WHERE id = ?1");
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    return MatchRow{select.Text(0), select.Text(1), select.Integer(2), select.Text(3)};
}

std::vector<OfflineStore::MatchRow> OfflineStore::Matches(std::optional<std::string_view> seasonId) const {
    std::vector<MatchRow> rows;
    if (!_db) return rows;
    // The rowid settles ties: of two matches changed in the same millisecond, the one inserted
    // later comes first. History paging needs such a fixed order between calls.
    Statement select(_db, seasonId ? "SELECT id, season_id, updated_at, record FROM matches WHERE season_id = ?1"
                                     " ORDER BY updated_at DESC, rowid DESC"
                                   : "SELECT id, season_id, updated_at, record FROM matches"
                                     " ORDER BY updated_at DESC, rowid DESC");
    // Only the query for one season has a parameter to bind.
    if (seasonId) select.Bind(1, *seasonId);
    while (select.Step()) rows.push_back({select.Text(0), select.Text(1), select.Integer(2), select.Text(3)});
    return rows;
}

}  // namespace TARN::API
