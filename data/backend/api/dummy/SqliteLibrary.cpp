/*
 * Lets code call the SQLite C API by its usual names while the library itself is opened at run
 * time. A forwarder looks up the symbol of its own name in the shared library object and passes
 * its arguments through unchanged. All of them use the same object, so its load state and error
 * text are common to them. When the symbol cannot be had, `real` is null and the call returns an
 * SQLite error code or a neutral value.
 */
#include "data/backend/api/dummy/SqliteLibrary.h"

#include <sqlite3.h>

namespace TARN::API {

Engine::SharedLibrary& SqliteLibrary() {
    // A function-local static is built on first use, so a forwarder called during another file's
    // static initialisation still finds it constructed.
    static Engine::SharedLibrary library("libsqlite3.so.0", "the offline backend's database");
    return library;
}

}  // namespace TARN::API

// The forwarders answer as SQLite does when it fails; sqlite3_errmsg then
// names the missing library.
extern "C" {

const char* sqlite3_errmsg(sqlite3* db) {
    // Asked before `db` is looked at: after a failed load no connection exists that could hold a
    // message.
    if (!TARN::API::SqliteLibrary().Load()) return TARN::API::SqliteLibrary().Error().c_str();
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_errmsg);
    return real ? real(db) : "sqlite3_errmsg is missing";
}

// Nothing can be open, nor allocated, before the library is loaded.
int sqlite3_close(sqlite3* db) {
    if (!TARN::API::SqliteLibrary().Loaded()) return SQLITE_OK;
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_close);
    return real ? real(db) : SQLITE_OK;
}

void sqlite3_free(void* memory) {
    if (!TARN::API::SqliteLibrary().Loaded()) return;
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_free);
    if (real) real(memory);
}

int sqlite3_open_v2(const char* filename, sqlite3** db, int flags, const char* vfs) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_open_v2);
    // On this failure `*db` is not written, so a caller that later closes the handle must have set
    // it to null beforehand.
    return real ? real(filename, db, flags, vfs) : SQLITE_CANTOPEN;
}

int sqlite3_busy_timeout(sqlite3* db, int ms) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_busy_timeout);
    return real ? real(db, ms) : SQLITE_MISUSE;
}

int sqlite3_exec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* context, char** errorMessage) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_exec);
    return real ? real(db, sql, callback, context, errorMessage) : SQLITE_MISUSE;
}

int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** statement, const char** tail) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_prepare_v2);
    // As with opening, the fallback leaves `*statement` and `*tail` as the caller set them.
    return real ? real(db, sql, bytes, statement, tail) : SQLITE_MISUSE;
}

int sqlite3_bind_text(sqlite3_stmt* statement, int index, const char* text, int bytes, void (*destructor)(void*)) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_bind_text);
    return real ? real(statement, index, text, bytes, destructor) : SQLITE_MISUSE;
}

int sqlite3_bind_int64(sqlite3_stmt* statement, int index, sqlite3_int64 value) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_bind_int64);
    return real ? real(statement, index, value) : SQLITE_MISUSE;
}

int sqlite3_step(sqlite3_stmt* statement) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_step);
    // SQLITE_MISUSE is neither SQLITE_ROW nor SQLITE_DONE, so a loop that runs while rows arrive
    // ends here.
    return real ? real(statement) : SQLITE_MISUSE;
}

const unsigned char* sqlite3_column_text(sqlite3_stmt* statement, int column) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_column_text);
    return real ? real(statement, column) : nullptr;
}

int sqlite3_column_bytes(sqlite3_stmt* statement, int column) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_column_bytes);
    // Zero bytes goes with the null pointer from sqlite3_column_text, the pair SQLite itself gives
    // for a NULL column.
    return real ? real(statement, column) : 0;
}

sqlite3_int64 sqlite3_column_int64(sqlite3_stmt* statement, int column) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_column_int64);
    return real ? real(statement, column) : 0;
}

int sqlite3_finalize(sqlite3_stmt* statement) {
    TARN_SHARED_FUNCTION(TARN::API::SqliteLibrary(), sqlite3_finalize);
    return real ? real(statement) : SQLITE_OK;
}

}  // extern "C"
