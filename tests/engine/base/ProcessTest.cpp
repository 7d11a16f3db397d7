/*
 * Starts real system programs and checks what reaches them, what they leave behind and how they
 * end. A refused or failed start is reported through the result's error text, while a successful
 * one hands over a process to wait for or terminate. Tests that need files work in a scratch
 * folder that is removed when it goes out of scope.
 */
#include "engine/base/Process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using Engine::Process;
using Engine::ProcessStartInfo;

namespace {

struct Scratch {
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "tarn-process-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs to the end and returns the exit status; fails the test when the start fails.
Engine::ProcessExit RunToEnd(const ProcessStartInfo& info) {
    auto started = Process::Start(info);
    EXPECT_TRUE(started.Ok()) << started.error;
    // EXPECT_TRUE does not stop the function, so this return is what prevents using a process that
    // was never started.
    if (!started) return {};
    return started.process->WaitForExit();
}

TEST(ProcessTest, ReportsTheExitCodeOfTheProgram) {
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
    } cases[] = {
        {{"/bin/true"}, 0},
        {{"/bin/false"}, 1},
        {{"true"}, 0},  // found on PATH
    };
    for (const auto& c : cases) {
        const Engine::ProcessExit exit = RunToEnd({c.arguments, {}});
        EXPECT_EQ(exit.exitCode, c.exitCode) << c.arguments[0];
        EXPECT_EQ(exit.signal, 0);
    }
}

TEST(ProcessTest, EachArgumentReachesTheProgramAsItIsAndOutputIsAppendedToTheLog) {
    Scratch scratch;
    const fs::path log = scratch.path / "out.log";
    // Text a shell would expand, split or run must arrive untouched.
    ProcessStartInfo info{{"/usr/bin/env", "printf", "[%s]", "a b", "$HOME", "'q'", "; rm -rf x", "*", ""}, log};
    EXPECT_EQ(RunToEnd(info).exitCode, 0);
    // printf repeats its format for each remaining argument, so each pair of brackets shows one
    // argument. "a b" stays in one pair, and the closing [] proves that the empty argument was not
    // dropped.
    EXPECT_EQ(ReadAll(log), "[a b][$HOME]['q'][; rm -rf x][*][]");

    // stderr goes to the same file, after what is already there.
    EXPECT_NE(RunToEnd({{"/bin/ls", (scratch.path / "missing").string()}, log}).exitCode, 0);
    const std::string text = ReadAll(log);
    // The first run's output must still open the file, which fails if the second run truncates the
    // log.
    EXPECT_EQ(text.rfind("[a b]", 0), 0u);
    EXPECT_NE(text.find("missing"), std::string::npos);
}

TEST(ProcessTest, RefusesArgumentsWithLineBreaksOrNulAndEmptyPrograms) {
    Scratch scratch;
    const fs::path marker = scratch.path / "started";
    // The NUL case builds its string with an explicit length of 2, because a plain literal would
    // end at the NUL and leave a valid argument.
    const struct {
        std::vector<std::string> arguments;
        const char* why;
    } cases[] = {
        {{"/usr/bin/touch", marker.string() + "\n/tmp/other"}, "line break"},
        {{"/usr/bin/touch", marker.string() + "\r"}, "line break"},
        {{"/usr/bin/touch", marker.string() + std::string("\0x", 2)}, "NUL"},
        {{}, "No program"},
        {{""}, "No program"},
    };
    for (const auto& c : cases) {
        auto started = Process::Start({c.arguments, {}});
        EXPECT_FALSE(started.Ok());
        EXPECT_NE(started.error.find(c.why), std::string::npos) << started.error;
    }
    // touch would have created the marker, so its absence shows that no refused case ran with a
    // shortened path.
    EXPECT_FALSE(fs::exists(marker));

    // The opener would take a leading '-' as one of its options.
    auto open = Process::OpenWithDefaultProgram("--manual");
    EXPECT_FALSE(open.Ok());
    EXPECT_NE(open.error.find("Refused"), std::string::npos);
}

TEST(ProcessTest, AMissingProgramOrLogFolderIsAnErrorNotAChild) {
    Scratch scratch;
    // The name has no slash, so it is looked up on PATH, and the failure must come back from Start
    // rather than as an exit code.
    auto missing = Process::Start({{"tarn-no-such-program-here"}, {}});
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("not installed"), std::string::npos) << missing.error;

    auto badLog = Process::Start({{"/bin/true"}, scratch.path / "no" / "such" / "folder.log"});
    EXPECT_FALSE(badLog.Ok());
    EXPECT_NE(badLog.error.find("log file"), std::string::npos) << badLog.error;
}

TEST(ProcessTest, ADetachedChildHasItsOwnSessionAndCanBeTerminated) {
    ProcessStartInfo info{{"/bin/sleep", "30"}, {}};
    info.detached = true;
    auto started = Process::Start(info);
    ASSERT_TRUE(started.Ok()) << started.error;
    // This refers into the start result, which has to outlive it.
    Process& child = *started.process;
    // A process's session id equals its own pid only when it leads that session.
    EXPECT_EQ(::getsid(child.Id()), child.Id());
    EXPECT_FALSE(child.HasExited());

    child.Terminate();
    const Engine::ProcessExit exit = child.WaitForExit();
    // A child killed by a signal has no exit code: the signal is reported and exitCode reads -1. A
    // normal exit reports signal 0 instead.
    EXPECT_EQ(exit.signal, SIGTERM);
    EXPECT_EQ(exit.exitCode, -1);
    EXPECT_TRUE(child.HasExited());
}

TEST(ProcessTest, TheChildInheritsNoDescriptorButTheStandardStreams) {
    Scratch scratch;
    // An open socket or file of the game, left inheritable.
    const int leaked = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaked, 0);
    // dup2 leaves close-on-exec unset on the copy, so 117 would pass to the child unless the start
    // closes it. The number is high enough not to be mistaken for one that ls opens itself.
    ASSERT_EQ(::dup2(leaked, 117), 117);
    ::close(leaked);

    const fs::path log = scratch.path / "fds.log";
    EXPECT_EQ(RunToEnd({{"/bin/ls", "/proc/self/fd"}, log}).exitCode, 0);
    ::close(117);
    std::istringstream listed(ReadAll(log));
    // /proc/self/fd lists the descriptors of ls itself, one number per word in the log.
    for (std::string fd; listed >> fd;) EXPECT_NE(fd, "117");
}

}  // namespace
