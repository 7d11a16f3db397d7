#pragma once
// A key-value store for secrets (the cached sign-in token), kept apart from
// the plain preferences.
//
// Where a Secret Service answers on the session bus (GNOME Keyring, KWallet's
// bridge, KeePassXC) every entry is an item of the default collection under
// the schema "org.tarn.ProtectedStore" with the attribute "key". Where none
// answers, entries live in one JSON file readable only by the user (0600),
// written atomically; it is never the preference file. A keyring that
// answers but refuses a write (locked, prompt dismissed) is logged and the
// entry goes to the file instead, so the value is not lost; reads look in
// both places, the keyring first.
//
// Whether a Secret Service answers is decided once, when the store is made:
// a session bus named by DBUS_SESSION_BUS_ADDRESS (no bus is ever launched)
// on which "org.freedesktop.secrets" has an owner or can be activated.
//
// Values are never logged. Every Set and Delete is saved at once. Main thread
// (the keyring calls block for as long as the bus takes to answer).
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class ProtectedStore {
public:
    enum class Backend {
        Automatic,  // the Secret Service when one answers, else the file
        FileOnly,   // never ask the bus (tools, tests of the file)
    };

    // The process-wide store; its file is "protected.json" in the writable data folder.
    static ProtectedStore& Default();
    static constexpr const char* DEFAULT_FILE_NAME = "protected.json";

    explicit ProtectedStore(std::filesystem::path fallbackFile, Backend backend = Backend::Automatic);

    // Entries are text; none when the key has no entry (or it cannot be read).
    std::optional<std::string> Get(const std::string& key) const;
    bool Has(const std::string& key) const { return Get(key).has_value(); }
    // Writes the entry; false (logged) when neither place could take it.
    bool Set(const std::string& key, const std::string& value);
    // Removes the entry from both places; false (logged) when one of them failed.
    bool Delete(const std::string& key);

    // A Secret Service answered when the store was made.
    bool UsesSecretService() const { return _secretService; }
    const std::filesystem::path& FallbackFile() const { return _file; }

    // Whether a Secret Service answers on the session bus right now.
    static bool SecretServiceAvailable();

private:
    std::optional<std::string> FileGet(const std::string& key) const;
    bool FileSet(const std::string& key, const std::optional<std::string>& value);

    std::filesystem::path _file;
    bool _secretService = false;
};

}  // namespace Engine
