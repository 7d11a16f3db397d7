/*
 * Keeps text entries in the desktop keyring through libsecret, or in a JSON file. The constructor
 * probes the session bus once, and the resulting flag decides whether Get, Set and Delete try the
 * keyring first. The file is consulted even with a keyring in use, because a refused write may
 * have left an entry there. Changes to the file rewrite the whole JSON object through a temporary
 * file and a rename.
 */
#include "engine/base/ProtectedStore.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSecretsBusName = "org.freedesktop.secrets";

// libsecret, with GIO and GObject under it, is opened the first time a
// session bus is there to ask (see SharedLibrary.h): runs that keep no
// secrets never load them. GLib itself is linked.
struct SecretApi {
    decltype(&g_dbus_connection_new_for_address_sync) newConnection;
    decltype(&g_dbus_connection_call_sync) call;
    decltype(&g_dbus_connection_close_sync) close;
    decltype(&g_object_unref) unref;
    decltype(&secret_password_lookupv_sync) lookup;
    decltype(&secret_password_storev_sync) store;
    decltype(&secret_password_clearv_sync) clear;
    decltype(&secret_password_free) free;
};

// Null when the library or one of its functions is missing (logged).
const SecretApi* Secret() {
    // The initializer runs once and its failure is kept as well: after a nullopt, later calls
    // return null without another attempt.
    static const std::optional<SecretApi> api = []() -> std::optional<SecretApi> {
        static SharedLibrary library("libsecret-1.so.0", "the keyring");
        if (!library.Load()) return std::nullopt;
        // The GIO and GObject functions are found through the libsecret handle too, since dlsym
        // also searches the dependencies of the library it is given.
        const SecretApi resolved{
            library.Resolve<decltype(SecretApi::newConnection)>("g_dbus_connection_new_for_address_sync"),
            library.Resolve<decltype(SecretApi::call)>("g_dbus_connection_call_sync"),
            library.Resolve<decltype(SecretApi::close)>("g_dbus_connection_close_sync"),
            library.Resolve<decltype(SecretApi::unref)>("g_object_unref"),
            library.Resolve<decltype(SecretApi::lookup)>("secret_password_lookupv_sync"),
            library.Resolve<decltype(SecretApi::store)>("secret_password_storev_sync"),
            library.Resolve<decltype(SecretApi::clear)>("secret_password_clearv_sync"),
            library.Resolve<decltype(SecretApi::free)>("secret_password_free")};
        // All or nothing: callers check at most the table pointer and then call its members
        // unchecked.
        if (!resolved.newConnection || !resolved.call || !resolved.close || !resolved.unref || !resolved.lookup ||
            !resolved.store || !resolved.clear || !resolved.free)
            return std::nullopt;
        return resolved;
    }();
    return api ? &*api : nullptr;
}

// The schema's attributes for one entry; the key must outlive the table.
struct Attributes {
    // The table has no destroy functions, so releasing it frees neither string; it holds only the
    // pointers.
    explicit Attributes(const std::string& key) : table(g_hash_table_new(g_str_hash, g_str_equal)) {
        g_hash_table_insert(table, const_cast<char*>("key"), const_cast<char*>(key.c_str()));
    }
    ~Attributes() { g_hash_table_unref(table); }
    // A copy would drop the single table reference a second time.
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    GHashTable* table;
};

// Static, so the pointer handed to libsecret stays valid for the whole process.
const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};  // the attribute list ends at the first empty name
        s.name = "org.tarn.ProtectedStore";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

struct ErrorDeleter {
    void operator()(GError* e) const { g_error_free(e); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

// Accepts null, since Set passes its error on without checking that there is one.
std::string Message(const GError* error) {
    return error && error->message ? error->message : "unknown error";
}

// One call on the bus daemon; false when it fails.
bool CallBus(GDBusConnection* bus, const char* method, GVariant* parameters, const char* replyType,
             GVariant** reply) {
    // Needs Secret() to be non-null. The call takes over a floating `parameters`, so callers don't
    // release it, and it waits at most 2000 ms. A reply of another type than replyType counts as a
    // failure, which lets callers unpack it without checking.
    GError* error = nullptr;
    *reply = Secret()->call(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, parameters,
        G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
    if (error) g_error_free(error);
    // On true the caller owns the reply and must unref it; on false there is nothing to release.
    return *reply != nullptr;
}

// Writes the whole file through a 0600 temporary in the same folder, so
// readers see the old or the new content and nobody else can read either.
std::string WritePrivateFileAtomic(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    // The error code is not looked at: if the folder is still missing, mkstemp fails and reports
    // it.
    fs::create_directories(path.parent_path(), ec);
    // For "data/protected.json" this gives "data/.protected.json.tmpXXXXXX". The temporary shares
    // the folder because rename cannot cross file systems. mkstemp fills in the X's in place, so
    // `pattern` afterwards names the real file for unlink and rename.
    std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".tmpXXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());  // made 0600
    if (fd < 0) return std::string("cannot create a temporary file: ") + std::strerror(errno);
    std::size_t written = 0;
    // write may take only part of the bytes: if 60 of 100 go out, the next pass starts at offset
    // 60 with 40 left. An interrupted call is simply repeated.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Copied before close and unlink, which may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(pattern.c_str());
            return "cannot write: " + why;
        }
        written += static_cast<std::size_t>(n);
    }
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // incomplete data.
    const bool synced = ::fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is released even when fsync
    // failed.
    if (::close(fd) != 0 || !synced) {
        ::unlink(pattern.c_str());
        return "cannot flush the file";
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(pattern.c_str());
        return "cannot rename into place: " + why;
    }
    // Syncing the folder makes the rename itself last through a crash. Its failure is not
    // reported, as the new file is already in place.
    if (const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // An empty string means success.
    return {};
}

}  // namespace

bool ProtectedStore::SecretServiceAvailable() {
    // Only a bus the session names: GLib would otherwise try to launch one
    // (and, under X, succeed with a bus that has no keyring on it).
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) return false;
    const SecretApi* api = Secret();
    if (!api) return false;
    GError* error = nullptr;
    // A private connection, not GIO's shared one, so closing it below disturbs no other user of
    // the bus.
    GDBusConnection* bus = api->newConnection(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        if (error) g_error_free(error);
        return false;
    }
    bool available = false;
    GVariant* reply = nullptr;
    if (CallBus(bus, "NameHasOwner", g_variant_new("(s)", kSecretsBusName), "(b)", &reply)) {
        // g_variant_get writes a gboolean, which is an int; a C++ bool would be too small for it.
        gboolean owned = FALSE;
        g_variant_get(reply, "(b)", &owned);
        available = owned;
        g_variant_unref(reply);
    }
    // No owner yet may only mean that the service has not started, so ask whether the bus could
    // start it on demand.
    if (!available && CallBus(bus, "ListActivatableNames", nullptr, "(as)", &reply)) {
        GVariantIter* names = nullptr;
        g_variant_get(reply, "(as)", &names);
        const gchar* name = nullptr;
        // "&s" borrows each name from the reply, so the reply is released only after the loop.
        while (g_variant_iter_next(names, "&s", &name))
            if (std::strcmp(name, kSecretsBusName) == 0) available = true;
        g_variant_iter_free(names);
        g_variant_unref(reply);
    }
    api->close(bus, nullptr, nullptr);
    api->unref(bus);
    return available;
}

ProtectedStore& ProtectedStore::Default() {
    // The first call builds the store, so the bus probe and its possible wait happen then.
    static ProtectedStore store(FileSystem::DataDir() / DEFAULT_FILE_NAME);
    return store;
}

ProtectedStore::ProtectedStore(fs::path fallbackFile, Backend backend) : _file(std::move(fallbackFile)) {
    // FileOnly stops before the probe and never loads libsecret here. A true result also proves
    // that Secret() is non-null, which is why the methods below use it unchecked.
    _secretService = backend == Backend::Automatic && SecretServiceAvailable();
    if (!_secretService && backend == Backend::Automatic)
        Log::Info("No Secret Service on the session bus: secrets are kept in " + _file.string() +
                  " (readable by this user only)");
}

std::optional<std::string> ProtectedStore::Get(const std::string& key) const {
    if (_secretService) {
        GError* raw = nullptr;
        // The temporary Attributes lives until the end of the full expression, so the table
        // outlasts this blocking call.
        gchar* value = Secret()->lookup(Schema(), Attributes(key).table, nullptr, &raw);
        const ErrorPtr error(raw);
        if (value) {
            std::string text(value);
            Secret()->free(value);
            return text;
        }
        // Null without an error just means the keyring has no such item, so only a real error is
        // logged. Both cases go on to the file.
        if (error)
            Log::Warning("Protected store: cannot read \"" + key +
                         "\" from the keyring: " + Message(error.get()));
    }
    return FileGet(key);
}

bool ProtectedStore::Set(const std::string& key, const std::string& value) {
    if (_secretService) {
        GError* raw = nullptr;
        const std::string label = "tarn: " + key;
        const gboolean stored = Secret()->store(Schema(), Attributes(key).table, SECRET_COLLECTION_DEFAULT,
                                                label.c_str(), value.c_str(), nullptr, &raw);
        const ErrorPtr error(raw);
        if (stored) {
            // An older copy in the file would outlive a later delete of the keyring item.
            if (FileGet(key)) FileSet(key, std::nullopt);
            return true;
        }
        Log::Warning("Protected store: the keyring refused \"" + key + "\" (" + Message(error.get()) +
                     "); keeping it in " + _file.string());
    }
    return FileSet(key, value);
}

bool ProtectedStore::Delete(const std::string& key) {
    bool ok = true;
    if (_secretService) {
        GError* raw = nullptr;
        // The return value is ignored because it is also false when no item matched; only an error
        // counts as a failure.
        Secret()->clear(Schema(), Attributes(key).table, nullptr, &raw);
        const ErrorPtr error(raw);
        if (error) {
            Log::Warning("Protected store: cannot delete \"" + key +
                         "\" from the keyring: " + Message(error.get()));
            ok = false;
        }
    }
    // FileSet stands left of && so that the file copy is removed even when the keyring step has
    // failed.
    if (FileGet(key)) ok = FileSet(key, std::nullopt) && ok;
    return ok;
}

std::optional<std::string> ProtectedStore::FileGet(const std::string& key) const {
    std::error_code ec;
    // A file that does not exist yet is normal and gives no warning.
    if (!fs::exists(_file, ec)) return std::nullopt;
    const FileReadResult read = FileSystem::ReadFile(_file);
    if (!read) {
        Log::Warning("Protected store: cannot read " + _file.string() + ": " + read.error);
        return std::nullopt;
    }
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // is caught by the next check.
    const nlohmann::json entries = nlohmann::json::parse(*read.bytes, nullptr, false);
    if (!entries.is_object()) {
        Log::Warning("Protected store: " + _file.string() + " is not a JSON object; ignored");
        return std::nullopt;
    }
    const auto it = entries.find(key);
    if (it == entries.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool ProtectedStore::FileSet(const std::string& key, const std::optional<std::string>& value) {
    nlohmann::json entries = nlohmann::json::object();
    std::error_code ec;
    // The file is replaced whole, so the other entries are read back first to be carried over.
    if (fs::exists(_file, ec)) {
        if (const FileReadResult read = FileSystem::ReadFile(_file)) {
            entries = nlohmann::json::parse(*read.bytes, nullptr, false);
            if (!entries.is_object()) entries = nlohmann::json::object();
        }
    }
    // No value means removal; erasing an absent key changes nothing.
    if (value)
        entries[key] = *value;
    else
        entries.erase(key);
    const std::string error = WritePrivateFileAtomic(_file, entries.dump(2));
    if (!error.empty()) {
        Log::Error("Protected store: cannot save " + _file.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace Engine
