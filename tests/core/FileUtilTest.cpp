/*
 * Runs FileUtil's path, file, copy, move and search helpers, using real files in a TempDir
 * wherever the disk matters. Tests lay out a small tree, call a helper, then compare its result,
 * the files left on disk and the lines it logged. Many failures are reported through a return
 * value and a warning or error line, so a scoped log subscriber is created just before the calls
 * whose messages are checked. Path texts are compared with forward slashes.
 */
#include "core/util/FileUtil.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/util/Culture.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;
using CoreTests::ReadText;
using CoreTests::TempDir;
using QEL::Core::Util::FileUtil;

namespace {

// Collects warnings and errors while alive, and keeps them off the console.
struct Problems {
    // Silences the console first, then subscribes. The callback holds this, so the object must
    // stay in place until its destructor has unsubscribed.
    Problems() {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        id = Engine::Log::Subscribe([this](Engine::LogType t, const std::string& m) {
            if (t == Engine::LogType::Warning || t == Engine::LogType::Error) lines.push_back(m);
        });
    }
    ~Problems() {
        Engine::Log::Unsubscribe(id);
        // Returns the console to Info whatever it was before, so nesting two of these would end
        // the inner one's silence early for the outer one.
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }
    std::vector<std::string> lines;
    Engine::Log::SubscriptionId id;
};

// Reduces entries to names in the order received, so one comparison checks both membership and
// sorting.
std::vector<std::string> Names(const std::vector<QEL::Core::Util::FileEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    return names;
}

}  // namespace

TEST(FileUtilPaths, NamesFoldersAndJoins) {
    struct Case {
        std::string got, want;
    };
    // The calls run while the table is being built, before the first check. Only the last
    // extension is removed, so archive.tar.gz becomes archive.tar, and a name without a dot is
    // returned whole as its own extension. Combine skips empty parts and starts over at an
    // absolute one. A path outside Resources has no load path and gives an empty text.
    const Case cases[] = {
        {FileUtil::GetPlatformSpecificPath("a\\b\\c.txt"), "a/b/c.txt"},
        {FileUtil::GetNameFromPath("a/b/model_1.onnx", false), "model_1"},
        {FileUtil::GetNameFromPath("a\\b\\model_1.onnx", true), "model_1.onnx"},
        {FileUtil::GetNameFromPath("a/b/archive.tar.gz", false), "archive.tar"},
        {FileUtil::GetExtensionFromName("model.onnx"), "onnx"},
        {FileUtil::GetExtensionFromName("README"), "README"},
        {FileUtil::GetFolderFromPath("a\\b/c.txt"), "a/b"},
        {FileUtil::GetFolderFromPath("c.txt"), ""},
        {FileUtil::Combine({"root", "", "Models"}), "root/Models"},
        {FileUtil::Combine({"root/", "Models"}), "root/Models"},
        {FileUtil::Combine({"root", "/abs"}), "/abs"},
        {FileUtil::Combine({"root", "a\\b"}), "root/a/b"},
        {FileUtil::GetCombinedPath("x", "y", "z.json"), "x/y/z.json"},
        {FileUtil::GetAssetPath(FileUtil::GetApplicationDataPath() + "//Models/a.onnx"), "Assets/Models/a.onnx"},
        {FileUtil::GetResourceLoadPath("Assets/Resources/Popups/Popup_Message.json"), "Popups/Popup_Message"},
        {FileUtil::GetResourceLoadPath("Assets/Other/x.json"), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FileUtilPaths, ReadableSizes) {
    // The decimal separator follows the current culture, so the locale is fixed before any text is
    // compared.
    ASSERT_TRUE(QEL::Core::Util::Culture::SetCurrent("en_US"));
    // Below 1024 bytes the text is fixed and shows no count.
    EXPECT_EQ(FileUtil::GetBytesReadable(1023), "< 1KB");
    EXPECT_EQ(FileUtil::GetBytesReadable(1024), "1 KB");
    EXPECT_EQ(FileUtil::GetBytesReadable(1536), "1.5 KB");
    EXPECT_EQ(FileUtil::GetBytesReadable(1048576), "1 MB");
    // Three times 2^30 plus 2^29 bytes is three and a half units, so the fraction survives at this
    // size too.
    EXPECT_EQ(FileUtil::GetBytesReadable(3LL * 1073741824 + 536870912), "3.5 GB");
    ASSERT_TRUE(QEL::Core::Util::Culture::SetCurrent("de_DE"));
    EXPECT_EQ(FileUtil::GetBytesReadable(1536), "1,5 KB");
    // Culture is shared by the whole process; later tests should not inherit German separators.
    QEL::Core::Util::Culture::SetCurrent("en_US");
}

TEST(FileUtilPaths, SafeJoinRefusesEveryNameThatCouldLeaveTheFolder) {
    TempDir dir;
    fs::create_directory(dir.Path() / "cache");
    // The name "outside" is harmless as text, but it is a link leading out of the cache. Refusing
    // it requires resolving links, not just inspecting the characters.
    fs::create_symlink("/etc", dir.Path() / "cache" / "outside");
    const fs::path cache = dir.Path() / "cache";
    // Backslashes are refused like slashes, so a name with Windows separators cannot pass as a
    // single component. Control characters such as tab and line feed are refused too.
    const char* refused[] = {"", ".", "..", "../x", "a/b", "a\\b", "/etc/passwd", "..\\..\\x", "tab\there",
                             "new\nline", "outside"};
    for (const char* name : refused) EXPECT_FALSE(FileUtil::SafeJoin(cache, name)) << '"' << name << '"';
    // The explicit length keeps the zero byte and the x behind it in the string. Built from the
    // literal alone, the name would end at "nul".
    EXPECT_FALSE(FileUtil::SafeJoin(cache, std::string("nul\0x", 5)));
    // One byte more than the 255 that common Linux file systems allow for a name.
    EXPECT_FALSE(FileUtil::SafeJoin(cache, std::string(256, 'a')));

    // Three dots are an ordinary file name; only one or two dots have a special meaning. Blanks
    // inside a name are allowed.
    const char* accepted[] = {"tarn_general", "model_1.onnx", "...", "arenaskin_07", "name with spaces"};
    for (const char* name : accepted) {
        auto joined = FileUtil::SafeJoin(cache, name);
        ASSERT_TRUE(joined) << name;
        // The result is based on the resolved folder, so the expected parent is resolved as well;
        // the temporary directory may itself lie behind a link.
        EXPECT_EQ(joined->parent_path(), fs::weakly_canonical(cache));
        EXPECT_EQ(joined->filename(), name);
    }
    // The folder need not exist yet, and a trailing separator does no harm.
    EXPECT_TRUE(FileUtil::SafeJoin(dir.Path() / "not-made-yet/", "x"));
}

TEST(FileUtilFiles, ExistenceIsFalseForBlankPaths) {
    TempDir dir;
    dir.Write("f.txt", "x");
    EXPECT_FALSE(FileUtil::FileExists("   "));
    EXPECT_FALSE(FileUtil::FileExists(""));
    EXPECT_TRUE(FileUtil::FileExists(dir / "f.txt"));
    // A directory is not a file: FileExists and FolderExists give opposite answers for the same
    // path.
    EXPECT_FALSE(FileUtil::FileExists(dir.Path().string()));
    EXPECT_TRUE(FileUtil::FolderExists(dir.Path().string()));
    Problems problems;
    // The return value is ignored because the logged message is what is checked here.
    FileUtil::GetFileTimeStamp(dir / "missing");
    EXPECT_EQ(problems.lines, std::vector<std::string>{"Unable to GetFileTimeStamp, no file exists at " + dir / "missing"});
}

TEST(FileUtilFiles, WritesKeepOrReplaceAsAsked) {
    TempDir dir;
    const std::string folder = dir / "out/deeper";
    FileUtil::WriteToFile("first", "log.txt", folder, false);  // absent: created with a leading line break
    // Without the overwrite flag the text is appended behind a line break, which is how the file
    // comes to hold "\nfirst\nsecond".
    FileUtil::WriteToFile("second", "log.txt", folder, false);
    EXPECT_EQ(ReadText(folder + "/log.txt"), "\nfirst\nsecond");
    // With the flag set the old content goes and the text is written without a leading line break.
    FileUtil::WriteToFile("whole", "log.txt", folder, true);
    EXPECT_EQ(ReadText(folder + "/log.txt"), "whole");

    FileUtil::SaveFile(std::string_view("old"), "keep.txt", folder);
    // The text overload leaves an existing file alone, so "old" stays. The byte overload below
    // replaces the file instead; callers cannot swap one for the other without changing the
    // outcome.
    FileUtil::SaveFile(std::string_view("new"), "keep.txt", folder);
    EXPECT_EQ(ReadText(folder + "/keep.txt"), "old");

    FileUtil::SaveFile(std::vector<std::uint8_t>{1, 2, 3}, "model.bin", folder);
    FileUtil::SaveFile(std::vector<std::uint8_t>{4, 5}, "model.bin", folder);
    EXPECT_EQ(FileUtil::OpenFileAsByteArray(folder + "/model.bin"), (std::vector<std::uint8_t>{4, 5}));

    std::istringstream stream("skip:streamed");
    // Moves past "skip:". Saving copies from the current position to the end and does not rewind,
    // so only "streamed" is written.
    stream.seekg(5);
    FileUtil::SaveFile(stream, "s.txt", folder);
    EXPECT_EQ(ReadText(folder + "/s.txt"), "streamed");

    Problems problems;
    // A missing file gives a null stream here and an empty result below, with one logged line for
    // each call and no exception.
    EXPECT_EQ(FileUtil::OpenFile(dir / "missing"), nullptr);
    EXPECT_FALSE(FileUtil::OpenFileAsByteArray(dir / "missing"));
    EXPECT_EQ(problems.lines.size(), 2u);
    EXPECT_EQ(problems.lines[0], "Unable to open File at path " + dir / "missing");
}

TEST(FileUtilFiles, DeleteRemovesCompanionsAndReportsMissingOnes) {
    TempDir dir;
    dir.Write("a.onnx", "x");
    dir.Write("a.onnx.meta", "m");
    dir.Write("folder/inner.txt", "x");
    dir.Write("folder.meta", "m");
    fs::create_directory(dir.Path() / "empty");
    // Deleting a file also removes its .meta companion; the same holds for the folder and the
    // companion beside it.
    EXPECT_TRUE(FileUtil::DeleteFile(dir / "a.onnx"));
    EXPECT_FALSE(fs::exists(dir / "a.onnx.meta"));
    // The flag is true for the folder that still has content; the empty one further down is
    // removed with false.
    EXPECT_TRUE(FileUtil::DeleteFolder(dir / "folder", true));
    EXPECT_FALSE(fs::exists(dir / "folder.meta"));
    EXPECT_TRUE(FileUtil::DeleteFolder(dir / "empty", false));

    Problems problems;
    // Both targets were deleted above, so these calls meet missing paths: they return false and
    // log one line each, in call order.
    EXPECT_FALSE(FileUtil::DeleteFile(dir / "a.onnx"));
    EXPECT_FALSE(FileUtil::DeleteFolder(dir / "folder", true));
    EXPECT_EQ(problems.lines, (std::vector<std::string>{dir / "a.onnx" + " not found, unable to Delete",
                                                        dir / "folder" + " not found, unable to Delete"}));
}

TEST(FileUtilFiles, CopyFolderSkipsCompanionsAndKeepsExistingFilesUnlessAsked) {
    TempDir dir;
    dir.Write("src/a.txt", "new a");
    dir.Write("src/a.txt.meta", "m");
    dir.Write("src/sub/b.txt", "b");
    dir.Write("dst/a.txt", "old a");
    // Without overwriting, the existing a.txt is kept while the missing sub/b.txt is still copied,
    // so one conflict does not stop the rest of the tree.
    FileUtil::CopyFolder(dir / "src", dir / "dst", false);
    EXPECT_EQ(ReadText(dir / "dst/a.txt"), "old a");
    EXPECT_EQ(ReadText(dir / "dst/sub/b.txt"), "b");
    // The .meta companion in the source is not carried over.
    EXPECT_FALSE(fs::exists(dir / "dst/a.txt.meta"));
    FileUtil::CopyFolder(dir / "src", dir / "dst", true);
    EXPECT_EQ(ReadText(dir / "dst/a.txt"), "new a");

    // A file larger than one copy chunk arrives whole.
    const std::string big(3 * 1024 * 1024 + 17, 'z');
    // The 17 extra bytes keep the size off a megabyte boundary, so copying in whole megabytes
    // would end with a short piece.
    dir.Write("src/big.bin", big);
    FileUtil::CopyFolder(dir / "src", dir / "dst", true);
    EXPECT_EQ(ReadText(dir / "dst/big.bin"), big);

    Problems problems;
    FileUtil::CopyFolder(dir / "nope", dir / "dst", true);
    EXPECT_EQ(problems.lines, std::vector<std::string>{"Unable to copy folder " + dir / "nope" + " as it does not exist"});

    // A single copy onto an existing file throws when overwriting is off, whereas CopyFolder
    // quietly keeps the file. Callers of CopyFile have to be ready for the exception.
    EXPECT_THROW(FileUtil::CopyFile(dir / "src/sub/b.txt", dir / "dst/a.txt", false), fs::filesystem_error);
    FileUtil::CopyFile(dir / "src/sub/b.txt", dir / "dst/a.txt", true);
    EXPECT_EQ(ReadText(dir / "dst/a.txt"), "b");
}

TEST(FileUtilFiles, MoveFileRefusals) {
    TempDir dir;
    dir.Write("from/m.onnx", "model");
    dir.Write("to/m.onnx", "old");
    Problems problems;
    // Identical folders are refused even with overwriting on, as moving a file onto itself could
    // otherwise lose it.
    EXPECT_FALSE(FileUtil::MoveFile(dir / "from", dir / "from", "m.onnx", true));
    EXPECT_FALSE(FileUtil::MoveFile(dir / "from", dir / "to", "missing.onnx", true));
    EXPECT_FALSE(FileUtil::MoveFile(dir / "from", dir / "to", "m.onnx", false));
    EXPECT_EQ(problems.lines, (std::vector<std::string>{"source and destination folders are identical",
                                                        dir / "from/missing.onnx" + " not a valid path",
                                                        dir / "to/m.onnx" + " already exists"}));
    // After three refusals the destination still has its own content; nothing was removed ahead of
    // the checks.
    EXPECT_EQ(ReadText(dir / "to/m.onnx"), "old");

    EXPECT_TRUE(FileUtil::MoveFile(dir / "from", dir / "to", "m.onnx", true));
    EXPECT_EQ(ReadText(dir / "to/m.onnx"), "model");
    EXPECT_FALSE(fs::exists(dir / "from/m.onnx"));
    dir.Write("from/n.onnx", "n");
    // The destination folders do not exist beforehand; the move creates both levels.
    EXPECT_TRUE(FileUtil::MoveFile(dir / "from", dir / "made/now", "n.onnx", false));
    EXPECT_EQ(ReadText(dir / "made/now/n.onnx"), "n");
}

TEST(FileUtilSearch, ListingsPatternsAndComparisons) {
    TempDir dir;
    dir.Write("a/x.json", "1");
    dir.Write("a/y.onnx", "22");
    dir.Write("a/README", "r");
    dir.Write("a/sub/z.json", "333");
    dir.Write("b/x.json", "1");
    dir.Write("b/y.onnx", "22");
    dir.Write("b/README", "r");
    dir.Write("b/sub/z.json", "different");

    // The pattern "*.*" also matches README, which has no dot, so it means all files here. The
    // file in sub is left out because the search is not recursive.
    EXPECT_EQ(Names(FileUtil::GetFilesInFolder(dir / "a", false, "*.*")), (std::vector<std::string>{"README", "x.json", "y.onnx"}));
    // Ordered by path: "sub/z.json" comes before "x.json".
    EXPECT_EQ(Names(FileUtil::GetFilesInFolder(dir / "a", true, "*.json")), (std::vector<std::string>{"z.json", "x.json"}));
    // The question mark stands for one character, here the y.
    EXPECT_EQ(Names(FileUtil::GetFilesInFolder(dir / "a", false, "?.onnx")), std::vector<std::string>{"y.onnx"});
    auto entries = FileUtil::GetFilesInFolder(dir / "a", false, "y.*");
    ASSERT_EQ(entries.size(), 1u);
    // Entries keep the dot in the extension, unlike GetExtensionFromName, which returns "onnx"
    // without it.
    EXPECT_EQ(entries[0].extension, ".onnx");
    EXPECT_EQ(entries[0].length, 2u);

    EXPECT_FALSE(FileUtil::FolderContentsMatch(dir / "a", dir / "b"));
    EXPECT_EQ(Names(FileUtil::GetMatchingFiles(dir / "a", dir / "b")), (std::vector<std::string>{"README", "x.json", "y.onnx"}));
    // Both trees hold sub/z.json, but with different text, so it counts as not matching. The
    // comparison reaches into subfolders.
    EXPECT_EQ(Names(FileUtil::GetNonMatchingFiles(dir / "a", dir / "b")), std::vector<std::string>{"z.json"});
    // Giving the file the same text as its counterpart removes the one difference, and the folders
    // then match.
    dir.Write("b/sub/z.json", "333");
    EXPECT_TRUE(FileUtil::FolderContentsMatch(dir / "a", dir / "b"));
}

TEST(FileUtilSearch, LatestMatchingFolderIsTheNewest) {
    TempDir dir;
    fs::create_directories(dir.Path() / "runs/run_old");
    // Created after run_old and one level deeper, so finding it takes a search through subfolders
    // as well as a comparison of ages.
    fs::create_directories(dir.Path() / "runs/nested/run_new");
    EXPECT_EQ(FileUtil::GetLatestFolderMatching(dir / "runs", "run_"), dir / "runs/nested/run_new");
    EXPECT_EQ(FileUtil::GetLatestFolderMatching(dir / "runs", "nothing"), "");
    Problems problems;
    // A missing root gives the same empty text as a search without a match; the logged line tells
    // the two apart.
    EXPECT_EQ(FileUtil::GetLatestFolderMatching(dir / "none", "run"), "");
    EXPECT_EQ(problems.lines, std::vector<std::string>{dir / "none" + " does not exist"});
}
