#pragma once
// The one place where the game builds file paths and touches the file
// system: the downloader and its manifests, the bundle cache, the settings
// registry, models, training logs and the match event log all go through it.
//
// Every path that enters is first converted to the platform separator ('/'
// here; a backslash is read as a separator too). Operations that test for
// existence log a missing file or folder and return false, null, empty text
// or the current time; operations that hand straight to the file system
// (copy, write, read, listing, move) let its std::filesystem::filesystem_error
// pass to the caller. A write that replaces a file goes through a temporary
// file and a rename, so a failure leaves the old file whole.
//
// Names that come from outside (a server id, a bundle name) become paths only
// through SafeJoin.
//
// Beside a file or folder the editor tools may keep a companion of the same
// name plus ".meta": deleting removes it too, copying skips it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QEL::Core::Util {

// The file system's record of one file.
struct FileEntry {
    std::string fullName;   // full path
    std::string name;       // with extension
    std::string extension;  // with its dot (".onnx"); empty when none
    std::uintmax_t length = 0;  // bytes
    std::chrono::system_clock::time_point creationTime;  // the last-write time where the file system keeps none
    std::chrono::system_clock::time_point lastWriteTime;
};

// Equal when names (ordinal) and lengths are equal; contents are never read.
struct FileCompare {
    bool Equals(const FileEntry& a, const FileEntry& b) const { return a.name == b.name && a.length == b.length; }
    std::size_t GetHashCode(const FileEntry& f) const;
};

// A stored file whose version does not match what the reader expects.
class VersionMismatchException : public std::runtime_error {
public:
    VersionMismatchException() : std::runtime_error("Version mismatch") {}
    explicit VersionMismatchException(const std::string& message) : std::runtime_error(message) {}
};

class FileUtil {
public:
    // ----- paths and names -----
    static std::string GetPlatformSpecificPath(std::string_view path);
    static char GetApplicationSpecificPathSeparator() { return '/'; }
    // Joins left to right: empty parts are skipped, one separator goes
    // between parts, and an absolute part discards what came before it.
    static std::string Combine(const std::vector<std::string>& parts);
    static std::string GetCombinedPath(const std::string& path1, const std::string& path2, const std::string& path3);
    static std::string CombineWithStreamingAssets(const std::string& relativePath);
    static std::string CombineWithDataPath(const std::string& relativePath);
    // The packaged read-only data folder.
    static std::string GetPlatformStreamingAssetsFolderPath();
    // The application's data folder: the folder that holds the packaged data.
    static std::string GetApplicationDataPath();
    // "a/b/model_1.onnx" -> "model_1" ("model_1.onnx" with the extension).
    static std::string GetNameFromPath(std::string_view path, bool includeExtension);
    // Text after the last "."; the whole name when it has none.
    static std::string GetExtensionFromName(std::string_view name);
    // Up to the last separator; empty when the path has none.
    static std::string GetFolderFromPath(std::string_view path);
    static std::string GetAssetPath(std::string_view absolutePath);
    static std::string GetResourceLoadPath(std::string_view path);
    // "< 1KB", "1.5 KB", "1 MB", ... in the current culture.
    static std::string GetBytesReadable(std::int64_t bytes);

    // folder/name when name is a plain file name that stays inside folder;
    // empty for an empty name, ".", "..", a separator, a control character,
    // an absolute path, or a symbolic link out of the folder.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder, std::string_view name);

    // ----- existence and time -----
    static bool FileExists(std::string_view path);
    static bool FolderExists(std::string_view path);
    // Last-write time; a missing file logs an error and gives now.
    static std::chrono::system_clock::time_point GetFileTimeStamp(std::string_view path);

    // ----- reading and writing -----
    static void CreateFolder(std::string_view path);
    // overrideExisting: data becomes the whole file (atomically); otherwise
    // "\n" + data is appended, creating the file when absent.
    static void WriteToFile(std::string_view data, const std::string& filename, const std::string& destinationPath,
                            bool overrideExisting);
    // Writes only when no such file exists yet; an existing file is kept silently.
    static void SaveFile(std::string_view textData, const std::string& filename, const std::string& destinationPath);
    // Copies the stream from its position to its end into the file, replacing it.
    static void SaveFile(std::istream& stream, const std::string& filename, const std::string& destinationPath);
    // The bytes become the whole file, replacing an existing one.
    static void SaveFile(const std::vector<std::uint8_t>& bytes, const std::string& filename,
                         const std::string& destinationPath);
    // Null (and an error logged) for a missing file.
    static std::unique_ptr<std::istream> OpenFile(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> OpenFileAsByteArray(std::string_view path);
    // The whole stream from its start.
    static std::vector<std::uint8_t> GetByteArrayFromStream(std::istream& stream);

    // ----- copying, moving, deleting -----
    // An existing destination is an error unless overrideExisting.
    static void CopyFile(std::string_view sourcePath, std::string_view destinationPath, bool overrideExisting);
    static void CopyFiles(const std::vector<FileEntry>& files, std::string_view destinationFolder);
    // Recursive; ".meta" files are skipped, existing files kept unless overrideExisting.
    static void CopyFolder(std::string_view source, std::string_view target, bool overrideExisting);
    // True when moved; each refusal is logged and moves nothing.
    static bool MoveFile(std::string_view sourceFolder, std::string_view destinationFolder, std::string_view targetFile,
                         bool overrideIfExists);
    static bool DeleteFile(std::string_view path);
    static bool DeleteFolder(std::string_view path, bool includeFiles);
    // Renames the folder within its own parent folder.
    static bool RenameFolder(std::string_view path, std::string_view newName);

    // ----- searching and comparing -----
    // Files matching the wildcard pattern ('*' and '?'; "*.*" is every file),
    // ordered by path so two listings of equal trees agree.
    static std::vector<FileEntry> GetFilesInFolder(std::string_view folderPath, bool includeSubFolders,
                                                   std::string_view searchPattern = "*.*");
    // The newest folder (by creation time) at any depth whose name contains childName.
    static std::string GetLatestFolderMatching(std::string_view parentFolderPath, std::string_view childName);
    static bool FolderContentsMatch(std::string_view folder1Path, std::string_view folder2Path);
    static std::vector<FileEntry> GetMatchingFiles(std::string_view sourcePath, std::string_view comparePath);
    static std::vector<FileEntry> GetNonMatchingFiles(std::string_view sourcePath, std::string_view comparePath);

    // Wildcard test of one name ('*' any run, '?' one character).
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace QEL::Core::Util
