/*
 * Holds preferences as one JSON object in memory and moves it to and from a file as a whole.
 * Construction and Reload both go through LoadLocked; getters and setters touch only the memory
 * copy, and Save writes it out. One mutex guards the values, while the file path is set once at
 * construction and read without it.
 */
#include "engine/base/PreferenceStore.h"

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace Engine {

PreferenceStore& PreferenceStore::Default() {
    // A function-local static is built once, on the first call, even when several threads arrive
    // together.
    static PreferenceStore store(FileSystem::DataDir() / "preferences.json");
    return store;
}

PreferenceStore::PreferenceStore(fs::path file) : _file(std::move(file)) {
    std::lock_guard lock(_mutex);
    LoadLocked();
}

void PreferenceStore::Reload() {
    std::lock_guard lock(_mutex);
    LoadLocked();
}

// The caller must hold the mutex, which is not recursive, so this must not call the public
// methods.
void PreferenceStore::LoadLocked() {
    // Emptied first, so every early return below leaves a valid empty object rather than old
    // values.
    _values = nlohmann::json::object();
    std::error_code ec;
    // With an error code, exists does not throw; a failed check returns false and counts as a
    // missing file.
    if (!fs::exists(_file, ec)) return;
    FileReadResult read = FileSystem::ReadFile(_file);
    if (!read) {
        Log::Error("Unable to read preferences: " + read.error);
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(*read.bytes, nullptr, /*allow_exceptions=*/false);
    // A failed parse yields a discarded value, which is not an object. Valid JSON of another kind,
    // such as [1, 2], takes the same backup path, because the other methods need an object.
    if (parsed.is_object()) {
        _values = std::move(parsed);
        return;
    }
    // Keep the bad file for inspection; it is replaced only by the next Save.
    fs::path backup = _file;
    backup += ".bak";
    FileWriteResult saved = FileSystem::WriteFileAtomic(backup, *read.bytes);
    Log::Error("Preferences file " + _file.string() + " is corrupt and was ignored" +
               (saved ? "; a copy was kept at " + backup.string() : "; no copy could be kept: " + saved.error));
}

// Looks at the key alone, whatever the value's type, so a getter may still return its default when
// this is true.
bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _values.erase(key);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values = nlohmann::json::object();
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    return (it != _values.end() && it->is_string()) ? it->get<std::string>() : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_number_integer()) return defaultValue;
    std::int64_t v = it->get<std::int64_t>();
    // A hand-edited file may hold a number no int can carry.
    if (v < INT32_MIN || v > INT32_MAX) return defaultValue;
    return static_cast<int>(v);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // A number written without a fraction or exponent, such as 2, parses as an integer and gives
    // the default here.
    return (it != _values.end() && it->is_number_float()) ? it->get<float>() : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    // Assignment replaces the old value together with its type, so the last setter decides which
    // getter can read the key.
    _values[key] = value;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    // Stored as a double so a whole value such as 2.0 still reads back as a float key.
    _values[key] = static_cast<double>(value);
}

FileWriteResult PreferenceStore::Save() {
    std::string text;
    {
        // The lock covers only the conversion to text, so other threads can use the store during
        // the disk write.
        std::lock_guard lock(_mutex);
        // Invalid UTF-8 in a value must not make the whole save throw.
        text = _values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::error_code ec;
    if (!_file.parent_path().empty()) fs::create_directories(_file.parent_path(), ec);
    FileWriteResult result = FileSystem::WriteFileAtomic(_file, text);
    if (!result) Log::Error("Unable to save preferences: " + result.error);
    return result;
}

}  // namespace Engine
