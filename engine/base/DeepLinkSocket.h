#pragma once
// Hands a link (a custom-scheme URL the desktop opened the program with)
// from a second process of the same program to the one already running.
//
// The running program listens on a Unix socket in the user's runtime folder
// ($XDG_RUNTIME_DIR, which only the user can enter); the socket itself is
// 0600. A second process connects, writes the link and a line break, and
// waits for "ok". Both sides check the peer with SO_PEERCRED: a connection
// from (or to) another user's process is refused, so nobody else can push a
// link into the game or catch one meant for it.
//
// The listener accepts on its own thread and hands each link to the main
// thread through MainThreadQueue; the callback runs in the next drain of the
// frame loop. Links are at most MAX_LINK_BYTES; longer ones are refused.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

class DeepLinkSocket {
public:
    using LinkHandler = std::function<void(const std::string& link)>;
    static constexpr std::size_t MAX_LINK_BYTES = 8192;

    // "<runtime dir>/<program>-links.sock"; empty when $XDG_RUNTIME_DIR is
    // unset or is not a folder only this user can enter.
    static std::filesystem::path DefaultPath(std::string_view program);

    // Starts listening at `path`. Null with `error` set when the path is
    // empty or too long, another process already listens there, or the socket
    // cannot be made. A socket file left by a program that has ended is replaced.
    static std::unique_ptr<DeepLinkSocket> Listen(const std::filesystem::path& path, LinkHandler onLink,
                                                  std::string& error);

    enum class SendResult {
        Delivered,   // the running program took the link
        NoListener,  // nothing listens at the path
        Failed,      // something listens but the hand-over failed (see error)
    };
    // The second process's side: blocks for at most a few seconds.
    static SendResult Send(const std::filesystem::path& path, const std::string& link, std::string& error);

    // Stops the thread and removes the socket file.
    ~DeepLinkSocket();
    DeepLinkSocket(const DeepLinkSocket&) = delete;
    DeepLinkSocket& operator=(const DeepLinkSocket&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    DeepLinkSocket(std::filesystem::path path, int listenFd, int wakeFd, LinkHandler onLink);
    void Serve();
    void ServeOne(int connection);

    std::filesystem::path _path;
    int _listenFd;
    int _wakeFd;  // an eventfd that ends the thread's wait
    LinkHandler _onLink;
    std::thread _thread;
};

}  // namespace Engine
