// Handing a link from a second process to the running one over the Unix socket.
#include "engine/base/DeepLinkSocket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace fs = std::filesystem;
using Engine::DeepLinkSocket;

namespace {

// Gives each test its own socket folder and an emptied main-thread queue, so a link left queued by
// one test is not counted in the next.
class DeepLinkSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::MainThreadQueue::Clear();
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string
        // that outlives the call.
        std::string pattern = (fs::temp_directory_path() / "tarn-links-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());  // 0700, like a runtime folder
        path = dir / "tarn-links.sock";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Drains the main-thread queue until a link arrived (or a second passed).
    void DrainUntil(const std::vector<std::string>& links, std::size_t count) {
        // Running out of time is not reported here. The loop just ends, and the caller has to
        // compare the links afterwards to notice that one never came.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (links.size() < count && std::chrono::steady_clock::now() < deadline) {
            Engine::MainThreadQueue::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    fs::path dir, path;
};

}  // namespace

TEST_F(DeepLinkSocketTest, ALinkSentByASecondProcessReachesTheMainThread) {
    std::vector<std::string> links;
    std::string error;
    auto listener = DeepLinkSocket::Listen(
        path, [&](const std::string& link) { links.push_back(link); }, error);
    ASSERT_TRUE(listener) << error;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file-type bits of st_mode. What is left must be read and write for the
    // owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Delivered means the listener's side took the link, not that the handler has run. The handler
    // runs in the drain below, on this thread, so the vector needs no lock.
    EXPECT_EQ(DeepLinkSocket::Send(path, "qel-tarn://auth?token=a&state=b", error),
              DeepLinkSocket::SendResult::Delivered)
        << error;
    EXPECT_TRUE(links.empty()) << "handlers run only in the main thread's drain";
    DrainUntil(links, 1);
    EXPECT_EQ(links, std::vector<std::string>{"qel-tarn://auth?token=a&state=b"});

    // A second listener at the same path is refused while the first lives.
    EXPECT_FALSE(DeepLinkSocket::Listen(path, {}, error));
    // Destroying the listener also removes its socket file, so the Send below finds nothing at the
    // path.
    listener.reset();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(DeepLinkSocket::Send(path, "qel-tarn://x", error), DeepLinkSocket::SendResult::NoListener);
}

TEST_F(DeepLinkSocketTest, ALeftoverSocketFileIsReplaced) {
    // A socket bound by a program that ended without removing it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    // bind creates the file and close does not remove it. The path then exists with nobody
    // accepting on it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);

    std::string error;
    // A dead socket file gives the same result as no file at all, and it does not stop the Listen
    // that follows.
    EXPECT_EQ(DeepLinkSocket::Send(path, "qel-tarn://x", error), DeepLinkSocket::SendResult::NoListener);
    auto listener = DeepLinkSocket::Listen(path, {}, error);
    EXPECT_TRUE(listener) << error;
}

TEST_F(DeepLinkSocketTest, OversizedLinksAndMissingRuntimeFoldersAreRefused) {
    std::vector<std::string> links;
    std::string error;
    auto listener = DeepLinkSocket::Listen(
        path, [&](const std::string& link) { links.push_back(link); }, error);
    ASSERT_TRUE(listener) << error;
    // One byte above the limit is the shortest length that must be refused.
    EXPECT_EQ(DeepLinkSocket::Send(path, std::string(DeepLinkSocket::MAX_LINK_BYTES + 1, 'a'), error),
              DeepLinkSocket::SendResult::Failed);
    EXPECT_EQ(DeepLinkSocket::Send(path, "qel-tarn://a\nqel-tarn://b", error),
              DeepLinkSocket::SendResult::Failed);
    Engine::MainThreadQueue::Drain();
    EXPECT_TRUE(links.empty());

    // Copied into a string because a later setenv may invalidate the pointer from getenv. Unset
    // and empty both become an empty string here, and the variable then stays unset at the end.
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string runtime = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    EXPECT_EQ(DeepLinkSocket::DefaultPath("tarn"), dir / "tarn-links.sock");
    // The folder starts as 0700 and becomes 0750. Access for the group alone is enough for
    // DefaultPath to return an empty path.
    fs::permissions(dir, fs::perms::group_read | fs::perms::group_exec, fs::perm_options::add);
    EXPECT_TRUE(DeepLinkSocket::DefaultPath("tarn").empty()) << "a folder others can enter is not used";
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(DeepLinkSocket::DefaultPath("tarn").empty());
    // An empty default path can go straight into Listen, which returns no listener for it.
    EXPECT_FALSE(DeepLinkSocket::Listen(DeepLinkSocket::DefaultPath("tarn"), {}, error));
    if (!runtime.empty()) ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}
