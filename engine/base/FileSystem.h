#pragma once
// The two folders the game reads and writes, and the file primitives every
// higher layer builds on.
//
// - The packaged read-only data folder holds what ships with the game
//   (Configs/, templates, string tables). It is found once per call:
//   $TARN_CONTENT_DIR, else <exe dir>/../content when that exists (the build
//   and install trees), else <exe dir>/content, else ./content.
// - The writable data folder holds preferences, caches and logs:
//   $TARN_DATA_DIR, else $XDG_DATA_HOME/tarn, else ~/.local/share/tarn. It is
//   created on first use.
//
// Both can be overridden in-process (a run setting, or a test's temp folder);
// an override wins over the environment.
//
// Reads never throw for a missing or unreadable file: they return a result
// that says why. Writes that replace a file go through WriteFileAtomic, so a
// crash or a full disk leaves either the old file or the new one, never half.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// The outcome of reading a whole file.
struct FileReadResult {
    std::optional<std::string> bytes;  // the file's content; empty optional on failure
    std::string error;                 // why it failed; empty on success

    bool Ok() const { return bytes.has_value(); }
    explicit operator bool() const { return Ok(); }
};

// The outcome of a write: Ok, or the reason it failed.
struct FileWriteResult {
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

class FileSystem {
public:
    // The packaged read-only data folder (see above). Not created.
    static std::filesystem::path ContentDir();
    // The writable data folder (see above), created when missing. When it
    // cannot be created the path is still returned and the error logged;
    // the write that follows reports its own failure.
    static std::filesystem::path DataDir();

    // In-process overrides; an empty path clears the override.
    static void SetContentDirOverride(const std::filesystem::path& dir);
    static void SetDataDirOverride(const std::filesystem::path& dir);

    // The folder of the running executable (from /proc/self/exe).
    static std::filesystem::path ExecutableDir();

    static FileReadResult ReadFile(const std::filesystem::path& path);

    // Writes bytes as the whole file at path: a temporary file in the same
    // folder is written, flushed to disk and renamed over the target, then
    // the folder itself is synced so the rename survives a power cut. On any
    // failure the temporary file is removed and the old file stays as it was.
    // The folder must exist.
    //
    // WriteDurability::UntilProcessEnd skips the two disk flushes: readers
    // still only ever see the old or the new whole file, whatever happens to
    // the process, but a power cut may lose the last write. For files
    // rewritten many times a second of work, whose last write is durable.
    enum class WriteDurability { UntilPowerCut, UntilProcessEnd };
    static FileWriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                           WriteDurability durability = WriteDurability::UntilPowerCut);
    static FileWriteResult WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
