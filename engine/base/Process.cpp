/*
 * Starts child programs with posix_spawn and tracks how they end. Start checks the arguments,
 * prepares streams and signals in a SpawnSetup, and returns either a Process or an error text. A
 * Process then polls or waits for its pid, and the end is recorded once in _exit. That record also
 * guards the pid: once the child is reaped the system may reuse the number, so the methods look at
 * _exit before using it.
 */
#include "engine/base/Process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Engine {
namespace {

// Owns the spawn attributes and file actions for one start, whatever path
// the start leaves by.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        // Closes only the parent's copy; the child has its own on stdout and stderr.
        if (logFd >= 0) ::close(logFd);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    int logFd = -1;
};

// Takes the error number that posix_spawn returns, since the call does not report through errno.
std::string Describe(const std::string& program, int error) {
    if (error == ENOENT) return program + " could not be started: it is not installed (not found)";
    return program + " could not be started: " + std::strerror(error);
}

}  // namespace

// Only the program name must be non-empty; later arguments may be empty. {"tool", "a\nb"} is
// refused with a message naming argument 1.
std::string Process::CheckArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) return "No program to start";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (arguments[i].find_first_of(std::string("\n\r\0", 3)) != std::string::npos)
            return "Refused to start " + arguments.front() + ": argument " + std::to_string(i) +
                   " contains a line break or a NUL character";
    return {};
}

ProcessStartResult Process::Start(const ProcessStartInfo& info) {
    ProcessStartResult result;
    if (std::string refused = CheckArguments(info.arguments); !refused.empty()) {
        result.error = std::move(refused);
        return result;
    }
    const std::string& program = info.arguments.front();

    SpawnSetup setup;
    // The log is opened here rather than as a file action so that a bad path
    // is reported as such, not as a failure of the program.
    if (!info.logFile.empty()) {
        // O_CLOEXEC keeps this descriptor out of other programs started at the same moment. The
        // copies made by dup2 do not carry the flag, so they survive into the child.
        setup.logFd = ::open(info.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (setup.logFd < 0) {
            result.error = program + " could not be started: cannot open its log file " +
                           info.logFile.string() + ": " + std::strerror(errno);
            return result;
        }
        posix_spawn_file_actions_adddup2(&setup.actions, setup.logFd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&setup.actions, setup.logFd, STDERR_FILENO);
    }
    if (info.detached) posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // File actions run in the order they were added, so this must stay last: closing from 3
    // upwards any earlier would close the log descriptor before it is duplicated.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

    // The game may ignore or block signals (a broken trainer socket must not
    // end it); a new program starts with the usual dispositions instead.
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (info.detached) flags |= POSIX_SPAWN_SETSID;
    // The mask and default set below take effect only because their flags are set here.
    posix_spawnattr_setflags(&setup.attributes, flags);
    sigset_t mask;
    sigemptyset(&mask);
    // An empty mask means that no signal starts out blocked in the child.
    posix_spawnattr_setsigmask(&setup.attributes, &mask);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGUSR1, SIGUSR2})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&setup.attributes, &defaults);

    std::vector<char*> argv;
    argv.reserve(info.arguments.size() + 1);
    // The pointers borrow from info.arguments, which outlives the call; the array must end with a
    // null pointer.
    for (const std::string& argument : info.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // "tool" is searched for on PATH, while "./tool" holds a slash and is used as a path as it
    // stands.
    const bool searchPath = program.find('/') == std::string::npos;
    const int error = searchPath
                          ? posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ)
                          : posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (error != 0) {
        result.error = Describe(program, error);
        return result;
    }
    // The constructor is private, so make_unique cannot reach it.
    result.process.reset(new Process(pid));
    return result;
}

ProcessStartResult Process::OpenWithDefaultProgram(const std::string& fileOrUrl, const std::filesystem::path& logFile) {
    // The empty test comes first because front() on an empty string is undefined.
    if (fileOrUrl.empty() || fileOrUrl.front() == '-') {
        ProcessStartResult refused;
        refused.error = "Refused to open \"" + fileOrUrl + "\": not a file or web address";
        return refused;
    }
    ProcessStartInfo info;
    info.arguments = {"xdg-open", fileOrUrl};
    info.logFile = logFile;
    info.detached = true;
    return Start(info);
}

Process::~Process() {
    // One non-blocking check, so a child that has already ended does not stay behind as a zombie.
    if (!_exit) HasExited();
}

// Decodes a waitpid status: an exit with 3 gives exitCode 3 and signal 0, while an end by SIGTERM
// gives exitCode -1 and signal 15.
void Process::Record(int status) {
    ProcessExit exit;
    if (WIFEXITED(status)) exit.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) exit.signal = WTERMSIG(status);
    _exit = exit;
}

bool Process::HasExited() {
    if (_exit) return true;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, which leaves _exit unset.
    const pid_t done = ::waitpid(_pid, &status, WNOHANG);
    if (done == _pid) {
        Record(status);
    } else if (done < 0 && errno == ECHILD) {
        // Reaped elsewhere (SIGCHLD ignored by the host): gone, status unknown.
        _exit = ProcessExit{};
    }
    return _exit.has_value();
}

ProcessExit Process::WaitForExit() {
    while (!_exit) {
        int status = 0;
        const pid_t done = ::waitpid(_pid, &status, 0);
        if (done == _pid) {
            Record(status);
        } else if (done < 0 && errno != EINTR) {
            _exit = ProcessExit{};
        }
    }
    return *_exit;
}

void Process::Terminate() {
    // Checking first avoids signalling a pid that has been reaped and may now belong to another
    // process.
    if (!HasExited()) ::kill(_pid, SIGTERM);
}

}  // namespace Engine
