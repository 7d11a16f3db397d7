/*
 * Checks how the data and content folders are chosen, and how files are read and atomically
 * written, against real folders and environment variables. Scratch gives a test a temp folder and
 * EnvVar changes one variable; both undo their work on leaving scope, so the order of declarations
 * decides what is in force at each check. The write tests also count the entries in the folder,
 * because a leftover temporary file would not show in the target's content.
 */
#include "engine/base/FileSystem.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using Engine::FileSystem;

namespace {

struct Scratch {
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "tarn-fs-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Sets (or clears, with nullptr) an environment variable for one scope.
struct EnvVar {
    EnvVar(const char* name, const char* value) : _name(name) {
        // The old value is copied, since the setenv below may invalidate the pointer. The comma
        // makes both assignments depend on the if.
        if (const char* old = std::getenv(name)) _old = old, _had = true;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvVar() { _had ? ::setenv(_name, _old.c_str(), 1) : ::unsetenv(_name); }
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::string _old;
    // Tells a variable that was unset from one that was set to an empty string, so that each is
    // restored as it was.
    bool _had = false;
};

// Reads without FileSystem::ReadFile, so a write is checked independently of it. A missing file
// gives an empty string.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(FileSystem, DataFolderFollowsOverrideThenEnvironmentAndIsCreated) {
    Scratch scratch;
    {
        // Cleared first because it outranks XDG_DATA_HOME and would hide the two fallbacks tested
        // next.
        EnvVar data("TARN_DATA_DIR", nullptr);
        EnvVar xdg("XDG_DATA_HOME", (scratch.path / "xdg").c_str());
        EXPECT_EQ(FileSystem::DataDir(), scratch.path / "xdg" / "tarn");
        EXPECT_TRUE(fs::is_directory(scratch.path / "xdg" / "tarn"));
        {
            EnvVar noXdg("XDG_DATA_HOME", nullptr);
            EnvVar home("HOME", (scratch.path / "home").c_str());
            EXPECT_EQ(FileSystem::DataDir(), scratch.path / "home" / ".local" / "share" / "tarn");
        }
        EnvVar own("TARN_DATA_DIR", (scratch.path / "own").c_str());
        EXPECT_EQ(FileSystem::DataDir(), scratch.path / "own");
        FileSystem::SetDataDirOverride(scratch.path / "set");
        EXPECT_EQ(FileSystem::DataDir(), scratch.path / "set");
        // An empty path clears the override and the environment counts again. The override
        // outlives the scope, so leaving it set would reach later tests.
        FileSystem::SetDataDirOverride({});
        EXPECT_EQ(FileSystem::DataDir(), scratch.path / "own");
    }
}

TEST(FileSystem, ContentFolderPrefersEnvironmentThenTheTreeBesideTheExecutable) {
    EnvVar content("TARN_CONTENT_DIR", "/somewhere/content");
    EXPECT_EQ(FileSystem::ContentDir(), fs::path("/somewhere/content"));
    // Saves the value set by the first EnvVar. Destruction runs in reverse, so that value comes
    // back first and then the one from before the test.
    EnvVar none("TARN_CONTENT_DIR", nullptr);
    const fs::path exeDir = FileSystem::ExecutableDir();
    const fs::path found = FileSystem::ContentDir();
    // The expected folder depends on where the test binary lies, so without a content folder
    // beside it only the last path component is checked.
    if (fs::is_directory(exeDir.parent_path() / "content"))
        EXPECT_EQ(found, (exeDir.parent_path() / "content").lexically_normal());
    else
        EXPECT_EQ(found.filename(), "content");
}

TEST(FileSystem, ReadReportsMissingFilesWithoutThrowing) {
    Scratch scratch;
    auto missing = FileSystem::ReadFile(scratch.path / "nope.json");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("nope.json"), std::string::npos);
    EXPECT_FALSE(FileSystem::ReadFile(scratch.path));  // a folder is not a file

    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // after "x".
    ASSERT_TRUE(FileSystem::WriteFileAtomic(scratch.path / "a.bin", std::string("x\0y", 3)));
    auto read = FileSystem::ReadFile(scratch.path / "a.bin");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read.bytes, std::string("x\0y", 3));
}

TEST(FileSystem, AtomicWriteReplacesWholeAndLeavesNoTemporaries) {
    Scratch scratch;
    const fs::path file = scratch.path / "prefs.json";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "old"));
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "new content"));
    EXPECT_EQ(Read(file), "new content");
    // One entry means that only prefs.json is left after two writes.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path), fs::directory_iterator()), 1);
    // A missing parent folder makes the write fail; it is not created on the way.
    EXPECT_FALSE(FileSystem::WriteFileAtomic(scratch.path / "no-such-folder" / "f", "x"));
}

TEST(FileSystem, AtomicWriteThatFailsHalfWayKeepsTheOldFile) {
    Scratch scratch;
    const fs::path file = scratch.path / "save.json";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "old and whole"));

    // A file-size limit makes the write fail part way, as a full disk would.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Passing the size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write call returns an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops, so it can be raised again without privileges. The 65536 bytes
    // written below are well past 4096.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto result = FileSystem::WriteFileAtomic(file, std::string(64 * 1024, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler are both restored before the checks, so a failed expectation cannot leave
    // them changed for later tests.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(Read(file), "old and whole");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path), fs::directory_iterator()), 1);
}
