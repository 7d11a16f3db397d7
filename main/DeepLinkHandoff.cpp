/*
 * Carries a link from the process the desktop starts to the game already running, and registers
 * the game as the handler of such links. The sending side checks its arguments and passes the link
 * over a socket. The windowed game starts the link manager, then writes a desktop entry that names
 * its own executable. The argument check takes the scheme from DeepLinkManager while the MIME type
 * here spells it out, so the two have to agree.
 */
#include "main/DeepLinkHandoff.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/DeepLinkManager.h"
#include "engine/base/DeepLinkSocket.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "main/CommandLine.h"

namespace TARN {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEntryName = "tarn-qel-tarn.desktop";
constexpr const char* kMimeType = "x-scheme-handler/qel-tarn";

// A relative XDG_DATA_HOME is passed over in favour of HOME. With neither usable the result is
// empty, which makes InstallDesktopEntry give up.
fs::path ApplicationsFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "applications";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/applications";
    return {};
}

}  // namespace

bool IsDeepLinkArgument(const std::vector<std::string>& args) {
    if (args.size() != 1) return false;
    const std::string_view scheme = App::DeepLinkManager::SCHEME;
    const std::string& arg = args.front();
    if (arg.size() < scheme.size()) return false;
    // Only the argument is lowered, so SCHEME itself must be lower case to match. The cast matters
    // because tolower is undefined for negative char values, which bytes outside ASCII can be.
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(arg[i])) != scheme[i]) return false;
    return true;
}

int HandOverDeepLink(const std::string& link) {
    std::string error;
    switch (Engine::DeepLinkSocket::Send(Engine::DeepLinkSocket::DefaultPath("tarn"), link, error)) {
        case Engine::DeepLinkSocket::SendResult::Delivered:
            return 0;
        case Engine::DeepLinkSocket::SendResult::NoListener:
            std::fprintf(
                stderr, "tarn: no running tarn to hand the link to; start tarn and sign in from there (%s)\n",
                error.c_str());
            return 1;
        case Engine::DeepLinkSocket::SendResult::Failed:
            break;
    }
    std::fprintf(stderr, "tarn: the link could not be handed to the running tarn: %s\n", error.c_str());
    return 1;
}

std::string DesktopEntryExec(const fs::path& executable) {
    // Quoted as an argument (", `, $ and \ escaped inside the quotes), then
    // escaped once more as a string value (\ doubled) and for field codes (% doubled).
    std::string quoted = "\"";
    for (char c : executable.string()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    // Has to run second, because it also doubles the backslashes added above: /opt/a$b is first
    // quoted as "/opt/a\$b" and then becomes "/opt/a\\$b".
    for (char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return value;
}

DesktopEntryResult InstallDesktopEntry(const fs::path& executable) {
    const std::string path = executable.string();
    // A line break would end the Exec line early and turn the rest of the path into lines of its
    // own; a relative path would depend on the folder the desktop starts from.
    if (path.find_first_of("\n\r") != std::string::npos || !executable.is_absolute()) {
        Engine::Log::Warning("No desktop entry for links: the program's path cannot be written into one");
        return DesktopEntryResult::Failed;
    }
    const fs::path folder = ApplicationsFolder();
    if (folder.empty()) return DesktopEntryResult::Failed;
    const fs::path file = folder / kEntryName;
    const std::string entry = std::string("[Desktop Entry]\n") +
                              "Type=Application\n"
                              "Name=tarn\n"
                              "Comment=Returns from the sign-in page to tarn\n"
                              "Exec=" +
                              DesktopEntryExec(executable) +
                              " %u\n"
                              "MimeType=" +
                              kMimeType +
                              ";\n"
                              "NoDisplay=true\n"
                              "Terminal=false\n";
    // Returning here also skips xdg-mime, so a default handler the user has chosen since is not
    // overridden at each start.
    if (Engine::FileSystem::ReadFile(file).bytes == entry) return DesktopEntryResult::Unchanged;

    std::error_code ec;
    // ec selects the overload that does not throw; success is judged by the write that follows.
    fs::create_directories(folder, ec);
    if (const auto written = Engine::FileSystem::WriteFileAtomic(file, entry); !written) {
        Engine::Log::Warning("No desktop entry for links: " + written.error);
        return DesktopEntryResult::Failed;
    }
    // Make it the scheme's default handler; without xdg-mime the entry's
    // MimeType line still lets the desktop find it.
    auto registered = Engine::Process::Start({{"xdg-mime", "default", kEntryName, kMimeType}, {}, true});
    // Registration is optional: the result is Written even if xdg-mime cannot start. Otherwise the
    // wait is at most 200 steps of 10 ms, about two seconds, so a slow xdg-mime cannot hold up the
    // start for longer.
    if (!registered) {
        Engine::Log::Info("Desktop entry written; xdg-mime not run: " + registered.error);
    } else {
        // Quick, and only when the entry changed: waited for (a little) so it is reaped.
        for (int i = 0; i < 200 && !registered.process->HasExited(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Engine::Log::Info("Installed " + file.string() + " for qel-tarn:// links");
    return DesktopEntryResult::Written;
}

void SetUpDeepLinks(const CommandLine& commandLine) {
    if (commandLine.batchmode) return;
    App::DeepLinkManager::Initialize();
    // By now the link manager is initialised, so a run bounded by --frames skips only the entry.
    // The variable counts as set even when its value is empty.
    if (commandLine.frames && !std::getenv("TARN_INSTALL_DESKTOP_ENTRY")) return;
    std::error_code ec;
    // On Linux this link names the running binary by its absolute path, which InstallDesktopEntry
    // requires. If it cannot be read, no entry is written and the game carries on.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) InstallDesktopEntry(self);
}

}  // namespace TARN
