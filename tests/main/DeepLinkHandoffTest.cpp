// The desktop's way back into a running tarn: `tarn qel-tarn://...` hands the
// link over the socket and exits; the desktop entry that makes the desktop
// start it for the scheme.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/DeepLinkSocket.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "main/DeepLinkHandoff.h"
#include "tests/main/TarnProcess.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Points one environment variable elsewhere for the life of the object.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change.
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value.c_str(), 1);
    }
    // An empty optional means the variable was not set, which differs from set but empty, so it is
    // removed rather than set to "".
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Kept as a pointer without a copy, so the name must outlive the object; the tests pass string
    // literals.
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(DeepLinkHandoff, ASecondTarnHandsTheLinkToTheRunningOneAndExits) {
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    TestSupport::TempFolder temp;
    fs::create_directories(temp / "runtime");
    // The XDG rules want the runtime folder open to its owner alone, so the mode is replaced with
    // 0700 whatever the umask gave.
    fs::permissions(temp / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    // Set before the first run and before DefaultPath, so that the child process, which inherits
    // it, and the listener agree on the socket's place.
    ScopedEnv runtime("XDG_RUNTIME_DIR", (temp / "runtime").string());
    // The escaped %2B shows that the link arrives byte for byte, without being decoded on the way.
    const std::string link = "qel-tarn://auth?token=t%2B1&state=abc";

    // Nothing runs yet.
    const auto alone = TestSupport::RunTarn({link}, temp / "alone.log", std::chrono::seconds(30));
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_NE(alone.output.find("no running tarn"), std::string::npos) << alone.output;

    std::vector<std::string> links;
    std::string error;
    auto listener = Engine::DeepLinkSocket::Listen(
        Engine::DeepLinkSocket::DefaultPath("tarn"), [&](const std::string& l) { links.push_back(l); },
        error);
    ASSERT_TRUE(listener) << error;
    const auto handed = TestSupport::RunTarn({link}, temp / "handed.log", std::chrono::seconds(30));
    EXPECT_EQ(handed.exitCode, 0) << handed.output;
    // The child has already exited, but the callback runs only when this thread drains the queue.
    // The loop ends with the first link, or after 200 rounds of 5 ms, about a second.
    for (int i = 0; i < 200 && links.empty(); ++i) {
        Engine::MainThreadQueue::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(links, std::vector<std::string>{link});
}

TEST(DeepLinkHandoff, OnlyALoneLinkOfTheSchemeIsHandedOver) {
    using Args = std::vector<std::string>;
    EXPECT_TRUE(TARN::IsDeepLinkArgument(Args{"qel-tarn://auth?token=x"}));
    // URI schemes ignore letter case. Below, a second argument, the scheme in the middle of
    // another link and an empty list are all refused.
    EXPECT_TRUE(TARN::IsDeepLinkArgument(Args{"QEL-TARN://auth"}));
    EXPECT_FALSE(TARN::IsDeepLinkArgument(Args{"qel-tarn://a", "--batchmode"}));
    EXPECT_FALSE(TARN::IsDeepLinkArgument(Args{"https://qel-tarn://"}));
    EXPECT_FALSE(TARN::IsDeepLinkArgument(Args{}));
}

TEST(DesktopEntry, RegistersTheSchemeOnceWithTheProgramQuoted) {
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    TestSupport::TempFolder temp;
    // All three variables point into the temporary folder, so neither the entry nor the default
    // handler setting touches the user's own desktop.
    ScopedEnv data("XDG_DATA_HOME", (temp / "data").string());
    ScopedEnv config("XDG_CONFIG_HOME", (temp / "config").string());
    ScopedEnv home("HOME", temp.Path().string());
    const fs::path entry = temp / "data" / "applications" / "tarn-qel-tarn.desktop";

    ASSERT_EQ(TARN::InstallDesktopEntry("/opt/my games/tarn"), TARN::DesktopEntryResult::Written);
    const std::string text = Engine::FileSystem::ReadFile(entry).bytes.value_or("");
    EXPECT_NE(text.find("Exec=\"/opt/my games/tarn\" %u\n"), std::string::npos) << text;
    EXPECT_NE(text.find("MimeType=x-scheme-handler/qel-tarn;\n"), std::string::npos) << text;
    // Kept to show that installing the same program again leaves the file unwritten, not merely
    // the same in content.
    const auto written = fs::last_write_time(entry);
    // xdg-mime made it the scheme's default.
    const std::string defaults =
        Engine::FileSystem::ReadFile(temp / "config" / "mimeapps.list").bytes.value_or("");
    EXPECT_NE(defaults.find("x-scheme-handler/qel-tarn=tarn-qel-tarn.desktop"), std::string::npos)
        << defaults;

    EXPECT_EQ(TARN::InstallDesktopEntry("/opt/my games/tarn"), TARN::DesktopEntryResult::Unchanged);
    EXPECT_EQ(fs::last_write_time(entry), written);
    EXPECT_EQ(TARN::InstallDesktopEntry("/usr/games/tarn"), TARN::DesktopEntryResult::Written)
        << "a moved program";
    // The desktop has no fixed working directory to resolve a relative path against, so such a
    // path is refused.
    EXPECT_EQ(TARN::InstallDesktopEntry("relative/tarn"), TARN::DesktopEntryResult::Failed);

    // Characters the format gives a meaning to are escaped.
    EXPECT_EQ(TARN::DesktopEntryExec("/a \"b\"/$c/100%/d\\e"), R"("/a \\"b\\"/\\$c/100%%/d\\\\e")");
}
