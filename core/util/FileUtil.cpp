/*
 * Builds and splits path strings, and reads, writes, copies, moves, deletes, searches and compares
 * the files and folders they name. P turns a caller's string into a file-system path with forward
 * slashes. Whole-file writes go through the engine's atomic write and copies through a temporary
 * that is renamed into place, while appending writes straight to the file. Several methods log a
 * missing source and return an empty or false result, but a failed write or copy throws
 * filesystem_error. Folder comparisons build on the sorted listing from GetFilesInFolder.
 */
#include "core/util/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "core/util/Culture.h"
#include "core/util/StringUtil.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;
using Engine::Log;

namespace QEL::Core::Util {
namespace {

constexpr std::size_t kCopyChunk = 1024 * 1024;

fs::path P(std::string_view path) { return fs::path(FileUtil::GetPlatformSpecificPath(path)); }

bool Blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

std::chrono::system_clock::time_point ToSystem(fs::file_time_type t) {
    // file_clock may have another epoch and tick length than system_clock, so the value is
    // converted to system time first and then cast to the system clock's duration.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(t));
}

// Birth time where the file system records one, else the last-write time.
std::chrono::system_clock::time_point CreationTime(const fs::path& path, fs::file_time_type lastWrite) {
    struct statx sx {};
    // A successful statx does not mean a birth time was filled in; the mask tells whether the file
    // system supplied one.
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
        return std::chrono::system_clock::time_point(std::chrono::seconds(sx.stx_btime.tv_sec) +
                                                     std::chrono::nanoseconds(sx.stx_btime.tv_nsec));
    }
    return ToSystem(lastWrite);
}

// The size and time calls throw when the file has vanished since it was listed, so one lost file
// ends the whole listing.
FileEntry MakeEntry(const fs::path& path) {
    FileEntry e;
    e.fullName = path.string();
    e.name = path.filename().string();
    e.extension = path.has_extension() ? path.extension().string() : std::string();
    e.length = fs::file_size(path);
    const auto lastWrite = fs::last_write_time(path);
    e.lastWriteTime = ToSystem(lastWrite);
    e.creationTime = CreationTime(path, lastWrite);
    return e;
}

fs::path MetaOf(const fs::path& path) {
    fs::path meta = path;
    // Appended, not swapped for the extension: "a.txt" gives "a.txt.meta" and a folder "b" gives
    // "b.meta".
    meta += ".meta";
    return meta;
}

// Turns the engine's result into the exception type that std::filesystem throws, so callers of the
// writing methods have one type to catch.
void ThrowIfFailed(const Engine::FileWriteResult& result, const fs::path& path) {
    if (!result) throw fs::filesystem_error(result.error, path, std::make_error_code(std::errc::io_error));
}

// Streams source into a temporary beside target, then renames it into place.
void CopyThroughTemporary(const fs::path& source, const fs::path& target) {
    // Opened before the temporary is created, so an unreadable source leaves nothing behind in the
    // target's folder.
    std::ifstream in(source, std::ios::binary);
    if (!in) throw fs::filesystem_error("cannot open", source, std::make_error_code(std::errc::no_such_file_or_directory));
    // A unique temporary name, so two copies to one target never share it.
    fs::path temp = target.parent_path() / ("." + target.filename().string() + "." + StringUtil::RandomString(8) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw fs::filesystem_error("cannot write", temp, std::make_error_code(std::errc::io_error));
        // One reusable buffer per file rather than the whole file in memory.
        std::vector<char> buffer(kCopyChunk);
        // A short last read sets the fail bit, which ends the loop, and gcount tells how many
        // bytes it still delivered. A file of 2.5 MiB is written as 1 MiB, 1 MiB and 0.5 MiB.
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            out.write(buffer.data(), in.gcount());
        }
        // Pushes the buffered bytes out, so that a full disk shows in the check below and not
        // after the rename.
        out.flush();
        if (!out || in.bad()) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            throw fs::filesystem_error("cannot copy", source, target, std::make_error_code(std::errc::io_error));
        }
    }
    std::error_code ec;
    // The temporary lies in the target's own folder, so the rename stays on one file system and
    // replaces an existing target in one step: a reader finds the old file or the new one, not a
    // half-written one.
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw fs::filesystem_error("cannot rename into", target, std::make_error_code(std::errc::io_error));
    }
}

}  // namespace

std::size_t FileCompare::GetHashCode(const FileEntry& f) const {
    return std::hash<std::string>{}(f.name + std::to_string(f.length));
}

// ----- paths and names -----

std::string FileUtil::GetPlatformSpecificPath(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// Empty parts add nothing, and a slash is put in only where the left side lacks one: {"a/", "",
// "b\c"} gives "a/b/c".
std::string FileUtil::Combine(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& raw : parts) {
        if (raw.empty()) continue;
        const std::string part = GetPlatformSpecificPath(raw);
        if (part.front() == '/') {
            // A rooted part discards everything collected so far: {"a", "/b"} gives "/b". The
            // slashes were converted first, so "\b" counts as rooted too.
            out = part;
            continue;
        }
        if (!out.empty() && out.back() != '/') out += '/';
        out += part;
    }
    return out;
}

std::string FileUtil::GetCombinedPath(const std::string& path1, const std::string& path2, const std::string& path3) {
    return Combine({path1, path2, path3});
}

std::string FileUtil::CombineWithStreamingAssets(const std::string& relativePath) {
    return Combine({GetPlatformStreamingAssetsFolderPath(), relativePath});
}

std::string FileUtil::CombineWithDataPath(const std::string& relativePath) {
    return Combine({GetApplicationDataPath(), relativePath});
}

std::string FileUtil::GetPlatformStreamingAssetsFolderPath() { return Engine::FileSystem::ContentDir().string(); }

std::string FileUtil::GetApplicationDataPath() { return Engine::FileSystem::ContentDir().parent_path().string(); }

std::string FileUtil::GetNameFromPath(std::string_view path, bool includeExtension) {
    const std::string converted = GetPlatformSpecificPath(path);
    const std::size_t slash = converted.rfind('/');
    std::string name = slash == std::string::npos ? converted : converted.substr(slash + 1);
    if (!includeExtension) {
        // Only the last dot counts: "b.tar.gz" becomes "b.tar".
        if (std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    }
    return name;
}

std::string FileUtil::GetExtensionFromName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // The dot is not part of the result, and a name without one comes back whole: "a.txt" gives
    // "txt", "README" gives "README".
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

std::string FileUtil::GetFolderFromPath(std::string_view path) {
    const std::string converted = GetPlatformSpecificPath(path);
    const std::size_t slash = converted.rfind('/');
    return slash == std::string::npos ? std::string() : converted.substr(0, slash);
}

std::string FileUtil::GetAssetPath(std::string_view absolutePath) {
    std::string rest = StringUtil::TrimString(absolutePath, GetApplicationDataPath(), "");
    // Leading slashes go, so that "Assets/" is not followed by a second one: "/ui/a.png" ends as
    // "Assets/ui/a.png". A rest made of slashes alone is erased whole.
    rest.erase(0, rest.find_first_not_of('/') == std::string::npos ? rest.size() : rest.find_first_not_of('/'));
    rest.erase(0, rest.find_first_not_of('\\') == std::string::npos ? rest.size() : rest.find_first_not_of('\\'));
    return GetPlatformSpecificPath("Assets/" + rest);
}

std::string FileUtil::GetResourceLoadPath(std::string_view path) {
    std::string value(path);
    if (std::size_t dot = value.rfind('.'); dot != std::string::npos) value.resize(dot);
    value = StringUtil::TrimString(value, GetApplicationDataPath(), "");
    const std::size_t at = value.rfind("Resources");
    if (at == std::string::npos) return {};
    // Skips the word and the separator after it: in "x/Resources/ui/icon" at is 2 and from is 12,
    // which leaves "ui/icon".
    const std::size_t from = at + std::string_view("Resources").size() + 1;
    // For "x/Resources" from is 12 but the size is 11, and substr would throw for a start past the
    // end.
    return from >= value.size() ? std::string() : value.substr(from);
}

std::string FileUtil::GetBytesReadable(std::int64_t bytes) {
    // The value is negated after the cast to unsigned, because negating the smallest int64 as a
    // signed number would overflow.
    const std::uint64_t magnitude = bytes < 0 ? 0 - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
    double readable;
    const char* unit;
    if (magnitude >= 1073741824ull) {
        unit = "GB";
        // Each branch shifts one step less than its unit, which leaves the last division by 1024
        // to the shared line below: 1610612736 bytes become 1536 here and then 1.5 GB.
        readable = static_cast<double>(bytes >> 20);
    } else if (magnitude >= 1048576ull) {
        unit = "MB";
        readable = static_cast<double>(bytes >> 10);
    } else if (magnitude >= 1024ull) {
        unit = "KB";
        readable = static_cast<double>(bytes);
    } else {
        return "< 1KB";
    }
    return Culture::FormatDecimal(readable / 1024.0, 1) + " " + unit;
}

// Gives the path of name directly under folder, or nothing when name is not a single component or
// its resolved path is not below the folder. The file need not exist yet, hence weakly_canonical.
std::optional<fs::path> FileUtil::SafeJoin(const fs::path& folder, std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return std::nullopt;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return std::nullopt;
    }
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) return std::nullopt;
    if (!base.has_filename()) base = base.parent_path();  // "dir/" of a folder not made yet
    const fs::path joined = base / fs::path(std::string(name));
    // Resolves a symbolic link that is already there, so a link pointing out
    // of the folder is refused too.
    const fs::path resolved = fs::weakly_canonical(joined, ec);
    if (ec) return std::nullopt;
    // Compares component by component and not as text, so "/data2/x" is not taken to lie under
    // "/data". The whole of base must be matched, and resolved must go further than base.
    auto [baseEnd, resolvedAt] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    if (baseEnd != base.end() || resolved == base) return std::nullopt;
    return joined;
}

// ----- existence and time -----

bool FileUtil::FileExists(std::string_view path) {
    if (Blank(path)) return false;
    std::error_code ec;
    // The error_code overload makes an error such as a denied permission come back as false, here
    // and in FolderExists.
    return fs::is_regular_file(P(path), ec);
}

bool FileUtil::FolderExists(std::string_view path) {
    if (Blank(path)) return false;
    std::error_code ec;
    return fs::is_directory(P(path), ec);
}

std::chrono::system_clock::time_point FileUtil::GetFileTimeStamp(std::string_view path) {
    if (!FileExists(path)) {
        Log::Error("Unable to GetFileTimeStamp, no file exists at " + std::string(path));
        return std::chrono::system_clock::now();
    }
    return ToSystem(fs::last_write_time(P(path)));
}

// ----- reading and writing -----

void FileUtil::CreateFolder(std::string_view path) {
    const fs::path p = P(path);
    if (!fs::is_directory(p)) fs::create_directories(p);
}

void FileUtil::WriteToFile(std::string_view data, const std::string& filename, const std::string& destinationPath,
                           bool overrideExisting) {
    CreateFolder(destinationPath);
    const fs::path file = P(Combine({destinationPath, filename}));
    if (overrideExisting) {
        ThrowIfFailed(Engine::FileSystem::WriteFileAtomic(file, data), file);
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    // The newline goes in front of the data, so an append starts on a new line whatever the file
    // ended with; a file created by this call therefore begins with a newline.
    out << '\n' << data;
    if (!out) throw fs::filesystem_error("cannot append to", file, std::make_error_code(std::errc::io_error));
}

void FileUtil::SaveFile(std::string_view textData, const std::string& filename, const std::string& destinationPath) {
    const fs::path file = P(Combine({destinationPath, filename}));
    // This overload leaves an existing file as it is, without an error, while the stream and byte
    // overloads below replace it.
    if (fs::exists(file)) return;
    CreateFolder(destinationPath);
    ThrowIfFailed(Engine::FileSystem::WriteFileAtomic(file, textData), file);
}

void FileUtil::SaveFile(std::istream& stream, const std::string& filename, const std::string& destinationPath) {
    CreateFolder(destinationPath);
    const fs::path file = P(Combine({destinationPath, filename}));
    // Reads from the stream's current position and holds the rest in memory before writing, so a
    // caller that has already read a part saves just the remainder.
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    ThrowIfFailed(Engine::FileSystem::WriteFileAtomic(file, bytes), file);
}

void FileUtil::SaveFile(const std::vector<std::uint8_t>& bytes, const std::string& filename,
                        const std::string& destinationPath) {
    CreateFolder(destinationPath);
    const fs::path file = P(Combine({destinationPath, filename}));
    ThrowIfFailed(Engine::FileSystem::WriteFileAtomic(file, std::span<const std::uint8_t>(bytes)), file);
}

// A missing file is logged and gives null, but one that exists and cannot be opened throws, so
// callers have both outcomes to handle.
std::unique_ptr<std::istream> FileUtil::OpenFile(std::string_view path) {
    if (!FileExists(path)) {
        Log::Error("Unable to open File at path " + std::string(path));
        return nullptr;
    }
    auto stream = std::make_unique<std::ifstream>(P(path), std::ios::binary);
    if (!*stream) throw fs::filesystem_error("cannot open", P(path), std::make_error_code(std::errc::io_error));
    return stream;
}

std::optional<std::vector<std::uint8_t>> FileUtil::OpenFileAsByteArray(std::string_view path) {
    std::unique_ptr<std::istream> stream = OpenFile(path);
    if (!stream) return std::nullopt;
    return GetByteArrayFromStream(*stream);
}

std::vector<std::uint8_t> FileUtil::GetByteArrayFromStream(std::istream& stream) {
    // seekg fails on a stream whose fail bit is set, so the flags are cleared first. That lets a
    // stream already read to its end be read again from the start.
    stream.clear();
    stream.seekg(0);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// ----- copying, moving, deleting -----

void FileUtil::CopyFile(std::string_view sourcePath, std::string_view destinationPath, bool overrideExisting) {
    const fs::path source = P(sourcePath), target = P(destinationPath);
    if (!fs::is_regular_file(source))
        throw fs::filesystem_error("no file to copy", source, std::make_error_code(std::errc::no_such_file_or_directory));
    if (!overrideExisting && fs::exists(target))
        throw fs::filesystem_error("destination exists", target, std::make_error_code(std::errc::file_exists));
    CopyThroughTemporary(source, target);
}

void FileUtil::CopyFiles(const std::vector<FileEntry>& files, std::string_view destinationFolder) {
    CreateFolder(destinationFolder);
    // Only the name is kept, so files from different subfolders land side by side. An existing
    // file is replaced, and of two entries with one name the later stays.
    for (const FileEntry& f : files) CopyThroughTemporary(f.fullName, P(destinationFolder) / f.name);
}

void FileUtil::CopyFolder(std::string_view source, std::string_view target, bool overrideExisting) {
    const fs::path from = P(source), to = P(target);
    if (!fs::is_directory(from)) {
        Log::Error("Unable to copy folder " + std::string(source) + " as it does not exist");
        return;
    }
    fs::create_directories(to);
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.is_directory()) folders.push_back(entry.path());
        else if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& file : files) {
        // Companion files are left behind, so the copy gets none from the source; those already in
        // the target stay.
        if (file.extension() == ".meta") continue;
        const fs::path copy = to / file.filename();
        // An existing file is passed over in silence here, where CopyFile would throw.
        if (fs::exists(copy) && !overrideExisting) continue;
        CopyThroughTemporary(file, copy);
    }
    for (const fs::path& folder : folders) {
        CopyFolder(folder.string(), (to / folder.filename()).string(), overrideExisting);
    }
}

bool FileUtil::MoveFile(std::string_view sourceFolder, std::string_view destinationFolder, std::string_view targetFile,
                        bool overrideIfExists) {
    const std::string sourceFile = Combine({std::string(sourceFolder), std::string(targetFile)});
    const std::string destinationFile = Combine({std::string(destinationFolder), std::string(targetFile)});
    if (!FileExists(sourceFile)) {
        Log::Error(sourceFile + " not a valid path");
        return false;
    }
    if (GetPlatformSpecificPath(sourceFolder) == GetPlatformSpecificPath(destinationFolder)) {
        Log::Error("source and destination folders are identical");
        return false;
    }
    if (FileExists(destinationFile)) {
        if (!overrideIfExists) {
            Log::Error(destinationFile + " already exists");
            return false;
        }
    }
    CreateFolder(destinationFolder);
    std::error_code ec;
    // rename replaces the destination in one step; across file systems it
    // cannot, so copy (atomically) and remove the source instead.
    fs::rename(P(sourceFile), P(destinationFile), ec);
    // Reached on any rename error, not just across file systems. If the copy throws, the source is
    // still there, because it is removed only after the copy is in place.
    if (ec) {
        CopyThroughTemporary(P(sourceFile), P(destinationFile));
        fs::remove(P(sourceFile));
    }
    return true;
}

bool FileUtil::DeleteFile(std::string_view path) {
    if (!FileExists(path)) {
        Log::Warning(std::string(path) + " not found, unable to Delete");
        return false;
    }
    fs::remove(P(path));
    std::error_code ec;
    // The companion is often absent, so its result is dropped, whereas a failure to remove the
    // file itself throws.
    fs::remove(MetaOf(P(path)), ec);
    return true;
}

bool FileUtil::DeleteFolder(std::string_view path, bool includeFiles) {
    if (!FolderExists(path)) {
        Log::Warning(std::string(path) + " not found, unable to Delete");
        return false;
    }
    fs::path folder = P(path);
    while (folder.has_filename() == false && folder.has_parent_path() && folder != folder.root_path())
        folder = folder.parent_path();  // "a/b/" -> "a/b", so the companion is "a/b.meta"
    if (includeFiles) fs::remove_all(folder);
    else fs::remove(folder);  // throws when not empty
    std::error_code ec;
    fs::remove(MetaOf(folder), ec);
    return true;
}

bool FileUtil::RenameFolder(std::string_view path, std::string_view newName) {
    if (!FolderExists(path)) {
        Log::Warning(std::string(path) + " not found, unable to Rename");
        return false;
    }
    fs::path folder = P(path);
    // "a/b/" has no file name and its parent_path is "a/b". Without this step a rename to "c"
    // would aim at "a/b/c", inside the folder being renamed, instead of "a/c".
    if (!folder.has_filename()) folder = folder.parent_path();
    fs::rename(folder, folder.parent_path() / fs::path(std::string(newName)));
    std::error_code ec;
    // The old companion is deleted, not renamed: turning "a/b" into "a/c" removes "a/b.meta" and
    // makes no "a/c.meta".
    fs::remove(MetaOf(folder), ec);
    return true;
}

// ----- searching and comparing -----

bool FileUtil::MatchesPattern(std::string_view name, std::string_view pattern) {
    // "*.*" accepts names without a dot as well, which the loop below would refuse.
    if (pattern == "*.*" || pattern == "*") return true;
    // Iterative wildcard match with one backtrack point.
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Notes the star and first lets it stand for nothing; a later star replaces an earlier
            // one as the place to go back to.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the star takes one more character and matching resumes behind it. For
            // "a.txt.txt" against "*.txt" the pattern is used up at the first ".txt" with four
            // characters left, so the star grows until the second ".txt" lines up with the end.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<FileEntry> FileUtil::GetFilesInFolder(std::string_view folderPath, bool includeSubFolders,
                                                  std::string_view searchPattern) {
    // A missing folder is not checked for here: the directory iterator throws, and so do the
    // comparisons built on this method.
    const fs::path folder = P(folderPath);
    std::vector<fs::path> paths;
    auto consider = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && MatchesPattern(entry.path().filename().string(), searchPattern))
            paths.push_back(entry.path());
    };
    if (includeSubFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) consider(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder)) consider(entry);
    }
    // Directory iteration has no set order, and FolderContentsMatch pairs two listings by
    // position, so it depends on this sort.
    std::sort(paths.begin(), paths.end());
    std::vector<FileEntry> entries;
    entries.reserve(paths.size());
    for (const fs::path& p : paths) entries.push_back(MakeEntry(p));
    return entries;
}

std::string FileUtil::GetLatestFolderMatching(std::string_view parentFolderPath, std::string_view childName) {
    if (!FolderExists(parentFolderPath)) {
        Log::Warning(std::string(parentFolderPath) + " does not exist");
        return {};
    }
    struct Candidate {
        fs::path path;
        std::chrono::system_clock::time_point created;
    };
    std::vector<Candidate> folders;
    // Folders at every depth below the parent are candidates, not just its direct children.
    for (const auto& entry : fs::recursive_directory_iterator(P(parentFolderPath))) {
        if (entry.is_directory())
            folders.push_back({entry.path(), CreationTime(entry.path(), fs::last_write_time(entry.path()))});
    }
    // Newest first, so the first name that fits below is the latest one; folders with equal times
    // keep the order they were found in.
    std::stable_sort(folders.begin(), folders.end(),
                     [](const Candidate& a, const Candidate& b) { return a.created > b.created; });
    // The name only has to contain childName: "build" also finds "old_build_2", and an empty
    // childName takes the newest folder.
    for (const Candidate& c : folders)
        if (c.path.filename().string().find(childName) != std::string::npos) return c.path.string();
    return {};
}

bool FileUtil::FolderContentsMatch(std::string_view folder1Path, std::string_view folder2Path) {
    const auto a = GetFilesInFolder(folder1Path, true, "*.*");
    const auto b = GetFilesInFolder(folder2Path, true, "*.*");
    const FileCompare compare;
    // With both ends given, std::equal is false when the file counts differ instead of reading
    // past the shorter list.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const FileEntry& x, const FileEntry& y) { return compare.Equals(x, y); });
}

namespace {

// Picks the source files that do or do not have a counterpart anywhere under comparePath. Name and
// length alone decide: contents are not read and subfolders do not count, so "a/x.txt" and
// "b/x.txt" of 5 bytes each are the same file here.
std::vector<FileEntry> Partition(std::string_view sourcePath, std::string_view comparePath, bool wantMatching) {
    const auto source = FileUtil::GetFilesInFolder(sourcePath, true, "*.*");
    const auto compare = FileUtil::GetFilesInFolder(comparePath, true, "*.*");
    std::set<std::pair<std::string, std::uintmax_t>> inCompare, taken;
    for (const FileEntry& f : compare) inCompare.emplace(f.name, f.length);
    std::vector<FileEntry> out;
    for (const FileEntry& f : source) {
        const auto key = std::make_pair(f.name, f.length);
        // One test serves both callers: with wantMatching false, a file found in the compare set
        // is the one skipped.
        if ((inCompare.count(key) > 0) != wantMatching) continue;
        // insert reports false for a key already taken, so of several equal source files the first
        // in sorted path order is returned.
        if (taken.insert(key).second) out.push_back(f);  // each distinct file once
    }
    return out;
}

}  // namespace

std::vector<FileEntry> FileUtil::GetMatchingFiles(std::string_view sourcePath, std::string_view comparePath) {
    return Partition(sourcePath, comparePath, true);
}

std::vector<FileEntry> FileUtil::GetNonMatchingFiles(std::string_view sourcePath, std::string_view comparePath) {
    return Partition(sourcePath, comparePath, false);
}

}  // namespace QEL::Core::Util
