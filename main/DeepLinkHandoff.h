#pragma once
// The desktop side of deep links. The desktop opens a "qel-tarn://" link by
// starting `tarn <link>` (the desktop entry below registers tarn for the
// scheme); that second process only hands the link to the running game over
// the link socket and exits. A windowed game listens for such links and
// installs the desktop entry.
#include <filesystem>
#include <string>
#include <vector>

namespace TARN {

struct CommandLine;

// The arguments are exactly one link of the game's scheme.
bool IsDeepLinkArgument(const std::vector<std::string>& args);

// The second process: 0 when the running game took the link; otherwise a
// message on stderr and 1.
int HandOverDeepLink(const std::string& link);

// A windowed run listens for links and installs the desktop entry (not in
// runs bounded by --frames, which are tests and tools, unless
// TARN_INSTALL_DESKTOP_ENTRY is set).
void SetUpDeepLinks(const CommandLine& commandLine);

enum class DesktopEntryResult { Written, Unchanged, Failed };

// Writes "tarn-qel-tarn.desktop" into $XDG_DATA_HOME/applications (else
// ~/.local/share/applications) naming `executable` as the handler of
// x-scheme-handler/qel-tarn, and asks xdg-mime to make it the default. An
// entry that already says the same is left alone.
DesktopEntryResult InstallDesktopEntry(const std::filesystem::path& executable);

// The Exec line's program, quoted and escaped as the desktop entry format wants.
std::string DesktopEntryExec(const std::filesystem::path& executable);

}  // namespace TARN
