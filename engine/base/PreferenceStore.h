#pragma once
// Local preferences: string, int and float values under text keys, kept in
// one JSON object file ("preferences.json" in the writable data folder for
// the process-wide store). Changes live in memory until Save, which writes
// the whole file atomically.
//
// A file that cannot be parsed is not lost: it is logged, copied to
// "<file>.bak", and the store starts empty. The bad file itself stays on disk
// until the next Save replaces it, so quitting without a save keeps it.
//
// A value has one type: a getter of another type returns its default (an int
// key is not readable as a string). Thread-safe; the getters take a lock.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/FileSystem.h"

namespace Engine {

class PreferenceStore {
public:
    // The process-wide store in the writable data folder, loaded on first use.
    static PreferenceStore& Default();

    // A store over the given file, loaded now (a missing file is an empty store).
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    // Writes every key to the file. Failure is logged and returned; the
    // in-memory values stay, so a later Save can retry.
    FileWriteResult Save();

    // Re-reads the file, dropping unsaved changes.
    void Reload();

    const std::filesystem::path& FilePath() const { return _file; }

private:
    void LoadLocked();

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    nlohmann::json _values = nlohmann::json::object();
};

}  // namespace Engine
