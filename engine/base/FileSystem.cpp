/*
 * Finds the content and data folders and reads or replaces whole files, reporting failures as text
 * in the result. Both folder lookups try the in-process override first, then the environment, then
 * fallback locations, and work this out afresh on every call. The overrides are the only shared
 * state and are guarded by one mutex. Writing goes through a temporary file beside the target that
 * is renamed over it as the last step that can fail.
 */
#include "engine/base/FileSystem.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

namespace fs = std::filesystem;

namespace Engine {
namespace {

std::mutex g_overrideMutex;
fs::path g_contentOverride;
fs::path g_dataOverride;

// A copy of one override, taken under the lock.
fs::path ReadOverride(const fs::path& which) {
    // The parameter is a reference so that the copy happens after locking; passing by value would
    // read the path before the lock is held.
    std::lock_guard lock(g_overrideMutex);
    return which;
}

const char* NonEmptyEnv(const char* name) {
    // A variable set to an empty string counts as unset, so the lookup moves on to the next
    // choice.
    const char* value = std::getenv(name);
    return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all of bytes, retrying short writes and interrupted calls.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // An interrupted call wrote nothing, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

void FileSystem::SetContentDirOverride(const fs::path& dir) {
    std::lock_guard lock(g_overrideMutex);
    g_contentOverride = dir;
}

void FileSystem::SetDataDirOverride(const fs::path& dir) {
    std::lock_guard lock(g_overrideMutex);
    g_dataOverride = dir;
}

fs::path FileSystem::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path FileSystem::ContentDir() {
    if (fs::path o = ReadOverride(g_contentOverride); !o.empty()) return o;
    if (const char* env = NonEmptyEnv("TARN_CONTENT_DIR")) return fs::path(env);
    std::error_code ec;
    fs::path exeDir = ExecutableDir();
    // For an executable in /opt/game/bin this gives /opt/game/content.
    fs::path beside = exeDir.parent_path() / "content";
    if (fs::is_directory(beside, ec)) return beside.lexically_normal();
    fs::path inside = exeDir / "content";
    if (fs::is_directory(inside, ec)) return inside;
    // The last resort is returned without checking that it exists.
    return fs::current_path(ec) / "content";
}

fs::path FileSystem::DataDir() {
    fs::path dir;
    if (fs::path o = ReadOverride(g_dataOverride); !o.empty()) {
        dir = o;
    } else if (const char* env = NonEmptyEnv("TARN_DATA_DIR")) {
        dir = env;
    } else if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) {
        dir = fs::path(xdg) / "tarn";
    } else if (const char* home = NonEmptyEnv("HOME")) {
        dir = fs::path(home) / ".local" / "share" / "tarn";
    } else {
        // No home at all (a bare service account): keep the data beside the
        // working folder rather than failing every save.
        std::error_code ec;
        dir = fs::current_path(ec) / ".tarn-data";
    }
    // A folder that already exists is not an error, so this can run on every call.
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("Unable to create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

FileReadResult FileSystem::ReadFile(const fs::path& path) {
    std::error_code ec;
    // Turns away folders as well as missing paths before a stream is opened.
    if (!fs::is_regular_file(path, ec)) {
        return {std::nullopt, "no file at " + path.string()};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, ErrnoText("cannot open", path)};
    std::ostringstream out;
    out << in.rdbuf();
    // Tests the input stream, not `out`: copying an empty file sets the fail bit on `out`, yet it
    // is a successful read of zero bytes.
    if (in.bad()) return {std::nullopt, ErrnoText("cannot read", path)};
    return {std::move(out).str(), {}};
}

FileWriteResult FileSystem::WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // Takes the default durability, so this overload always flushes to disk.
    return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

FileWriteResult FileSystem::WriteFileAtomic(const fs::path& path, std::string_view bytes,
                                            WriteDurability durability) {
    const bool flush = durability == WriteDurability::UntilPowerCut;
    fs::path folder = path.parent_path();
    // A bare name such as "save.json" has no parent. The temporary must sit in the target's own
    // folder, because rename cannot cross file systems.
    if (folder.empty()) folder = ".";
    // mkstemp keeps the temporary name unique, so two writers of the same
    // file never share a temporary; the last rename wins.
    std::string pattern = (folder / ("." + path.filename().string() + ".tmpXXXXXX")).string();
    // mkstemp replaces the six X characters in place, so `pattern` holds the real file name
    // afterwards.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {ErrnoText("cannot create a temporary file for", path)};
    const fs::path temp = pattern;

    auto fail = [&](const std::string& what) {
        // The message is built first, because close and unlink may change errno.
        FileWriteResult result{ErrnoText(what, path)};
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return result;
    };

    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("cannot write");
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (flush && ::fsync(fd) != 0) return fail("cannot flush");
    // mkstemp makes the file 0600; a replaced file keeps the usual mode.
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        // Linux releases the descriptor even when close reports an error, so -1 keeps `fail` from
        // closing it again.
        fd = -1;
        return fail("cannot close");
    }
    fd = -1;
    // rename swaps the file in one step, so a reader opening the path gets either the old content
    // or the new.
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename into");

    if (!flush) return {};
    // The new name is recorded in the folder, which needs its own sync. The file is already in
    // place by now, so the write reports success even if the folder cannot be opened.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

}  // namespace Engine
