#pragma once
// Starting another program: the trainer's tools in training builds, the
// desktop's opener for a file or web page.
//
// A program is always started from an argument vector with posix_spawn, never
// through a shell, so a path or an id taken from settings is one argument and
// nothing in it is ever interpreted. Arguments must not contain a line break
// or a NUL character: such a vector is refused before anything is started
// (a NUL would silently cut the argument, and a line break in a command line
// is always a sign of injected text).
//
// The program (arguments[0]) is looked up on PATH when it holds no '/'. A
// program that is not installed is an error of Start, not a crash or a child
// that dies at once.
//
// Only the three standard streams reach the child: every other descriptor of
// the game (sockets, log files) is closed in it, so a long-lived child cannot
// keep the game's trainer connection open.
//
// Main thread or any thread; a Process object is not shared between threads.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

struct ProcessStartInfo {
    std::vector<std::string> arguments;  // arguments[0] is the program
    // Where the child's stdout and stderr go (appended, created 0644).
    // Empty: the game's own streams.
    std::filesystem::path logFile;
    // In its own session with stdin from /dev/null: the terminal's Ctrl-C and
    // hang-up do not reach it, and it never reads the game's input.
    bool detached = false;
};

// How a child ended.
struct ProcessExit {
    int exitCode = -1;  // the status it exited with; -1 when killed by a signal
    int signal = 0;     // the signal that ended it; 0 when it exited
};

class Process;

// The outcome of starting a program.
struct ProcessStartResult {
    std::unique_ptr<Process> process;  // null on failure
    std::string error;                 // why it failed; empty on success

    bool Ok() const { return process != nullptr; }
    explicit operator bool() const { return Ok(); }
};

class Process {
public:
    static ProcessStartResult Start(const ProcessStartInfo& info);

    // Opens a local file or a web address with the desktop's default program
    // ("xdg-open", started detached like any other program). A target that
    // starts with '-' is refused: the opener would read it as an option.
    static ProcessStartResult OpenWithDefaultProgram(const std::string& fileOrUrl,
                                                     const std::filesystem::path& logFile = {});

    // Why these arguments may not be started; empty when they may.
    static std::string CheckArguments(const std::vector<std::string>& arguments);

    // The object only watches the child: destroying it neither waits for the
    // child nor ends it (a dashboard keeps serving after the run). A child
    // that has already ended is reaped.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return _pid; }

    // Non-blocking: true once the child has ended (and it is then reaped).
    bool HasExited();
    // Blocks until the child ends.
    ProcessExit WaitForExit();
    // Set once HasExited or WaitForExit has seen the end.
    const std::optional<ProcessExit>& Exit() const { return _exit; }

    // Asks the child to end (SIGTERM). Does not wait.
    void Terminate();

private:
    explicit Process(pid_t pid) : _pid(pid) {}
    void Record(int status);

    pid_t _pid;
    std::optional<ProcessExit> _exit;
};

}  // namespace Engine
