/*
 * Passes one link per connection over a Unix socket, as a line of text answered by "ok" or
 * "refused". Listen clears a leftover socket file, binds, and starts a thread in Serve, which
 * takes connections one at a time and posts each accepted link to the main thread. Send is the
 * other end: it connects, checks who is listening, writes the link and reads the reply. Both ends
 * share the line and time-out helpers below. The destructor wakes the thread through an eventfd
 * and joins it before closing the descriptors.
 */
#include "engine/base/DeepLinkSocket.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

// Longest single wait on the peer, in milliseconds; every new wait starts from the full amount.
constexpr int kIoTimeoutMs = 3000;

// Reads errno when called, so build the text before any cleanup call that may change it.
std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool MakeAddress(const fs::path& path, sockaddr_un& address, std::string& error) {
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // DefaultPath returns an empty path when it finds no usable folder, and that ends here.
    if (text.empty()) {
        error = "no runtime folder for the link socket ($XDG_RUNTIME_DIR is not set)";
        return false;
    }
    // Equal length is refused too, because the last byte must stay zero as the terminator: with
    // Linux's 108-byte sun_path the longest path is 107 bytes. The memset above supplies that
    // zero.
    if (text.size() >= sizeof(address.sun_path)) {
        error = "the link socket path is too long: " + text;
        return false;
    }
    std::memcpy(address.sun_path, text.c_str(), text.size());
    return true;
}

// The peer runs as this process's user.
bool SameUser(int fd) {
    // The kernel supplies these credentials, not the peer. A failed query counts as another user.
    ucred peer{};
    socklen_t length = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

// Waits until fd is readable (or writable) within the time-out.
bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    int ready;
    do ready = ::poll(&entry, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    // Zero is a time-out and a negative value an error. A hang-up also counts as ready, and the
    // send or recv that follows then reports it.
    return ready > 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        if (!WaitFor(fd, POLLOUT, kIoTimeoutMs)) return false;
        // MSG_NOSIGNAL makes a vanished peer an ordinary error; without it SIGPIPE would by
        // default end the process.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A send may take only part: if 4 of 10 bytes went out, the next round sends the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads one line (without its line break); false on time-out, error or a
// line longer than `limit`.
bool ReadLine(int fd, std::size_t limit, std::string& line) {
    line.clear();
    char buffer[1024];
    while (true) {
        if (!WaitFor(fd, POLLIN, kIoTimeoutMs)) return false;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return !line.empty();  // a last line without its break
        line.append(buffer, static_cast<std::size_t>(n));
        // Anything after the first break is dropped, as a connection carries one line each way.
        if (const auto end = line.find('\n'); end != std::string::npos) {
            line.resize(end);
            // Checked here as well, since one chunk can bring both the excess and the break: with
            // a limit of 64, a 100-byte line arriving whole is still refused.
            return line.size() <= limit;
        }
        // Stops a peer that never sends a break from growing the buffer beyond the limit plus one
        // chunk.
        if (line.size() > limit) return false;
    }
}

int Connect(const sockaddr_un& address) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // close may overwrite errno, and Send needs the value from connect to tell a missing
        // listener from other failures.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

}  // namespace

// A folder of mode 0700 passes because 0700 & 077 is 0; 0750 leaves 050 and gives an empty path.
fs::path DeepLinkSocket::DefaultPath(std::string_view program) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    struct stat info {};
    // The folder must be ours and closed to others, or a socket in it could be swapped.
    if (::stat(runtime, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0)
        return {};
    return fs::path(runtime) / (std::string(program) + "-links.sock");
}

std::unique_ptr<DeepLinkSocket> DeepLinkSocket::Listen(const fs::path& path, LinkHandler onLink,
                                                       std::string& error) {
    sockaddr_un address{};
    if (!MakeAddress(path, address, error)) return nullptr;

    // A file already there is either a live program's socket or a leftover.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) {
        // Only a live listener accepts a connection. The probe closes without sending anything, so
        // a listener running this code logs an unfinished hand-over.
        if (const int live = Connect(address); live >= 0) {
            ::close(live);
            error = "another process already listens at " + path.string();
            return nullptr;
        }
        // Only a socket may be removed; an ordinary file at this path is left untouched.
        if (!fs::is_socket(fs::symlink_status(path, ec))) {
            error = path.string() + " exists and is not a socket";
            return nullptr;
        }
        // bind fails when the path already exists, so the leftover has to go first.
        fs::remove(path, ec);
    }

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = Errno("cannot make the link socket");
        return nullptr;
    }
    // Bound in a folder only we can enter, then closed to everyone else
    // before the first accept.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
        error = Errno("cannot listen at " + path.string());
        ::close(fd);
        fs::remove(path, ec);
        return nullptr;
    }
    const int wake = ::eventfd(0, EFD_CLOEXEC);
    if (wake < 0) {
        error = Errno("cannot make the link socket's wake-up");
        ::close(fd);
        fs::remove(path, ec);
        return nullptr;
    }
    std::unique_ptr<DeepLinkSocket> socket(new DeepLinkSocket(path, fd, wake, std::move(onLink)));
    // Started only once the object is complete, so Serve finds every member set. The raw pointer
    // stays valid because the destructor joins the thread first.
    socket->_thread = std::thread([raw = socket.get()] { raw->Serve(); });
    return socket;
}

DeepLinkSocket::DeepLinkSocket(fs::path path, int listenFd, int wakeFd, LinkHandler onLink)
    : _path(std::move(path)), _listenFd(listenFd), _wakeFd(wakeFd), _onLink(std::move(onLink)) {}

DeepLinkSocket::~DeepLinkSocket() {
    // An eventfd takes exactly eight bytes. Nothing reads the count back, so the wake-up still
    // shows if the thread is busy with a connection when it is written.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(_wakeFd, &one, sizeof(one));
    // Join before closing, since the thread uses both descriptors until it returns. This can wait
    // for a hand-over in progress.
    if (_thread.joinable()) _thread.join();
    ::close(_listenFd);
    ::close(_wakeFd);
    std::error_code ec;
    fs::remove(_path, ec);
}

void DeepLinkSocket::Serve() {
    while (true) {
        pollfd entries[2] = {{_listenFd, POLLIN, 0}, {_wakeFd, POLLIN, 0}};
        if (::poll(entries, 2, -1) < 0) {
            if (errno == EINTR) continue;
            Log::Error(Errno("Link socket stopped"));
            return;
        }
        // Tested before the listening socket, so a stop request wins over a connection that is
        // also waiting.
        if (entries[1].revents) return;
        if (!(entries[0].revents & POLLIN)) continue;
        const int connection = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        ServeOne(connection);
        ::close(connection);
    }
}

void DeepLinkSocket::ServeOne(int connection) {
    if (!SameUser(connection)) {
        Log::Warning("Link socket: refused a connection from another user's process");
        return;
    }
    std::string link;
    if (!ReadLine(connection, MAX_LINK_BYTES, link)) {
        Log::Warning("Link socket: a hand-over ended without a whole link");
        WriteAll(connection, "refused\n");
        return;
    }
    // "ok" means the link was received whole, not that the handler has run.
    WriteAll(connection, "ok\n");
    // The handler and link are captured by copy, so the posted call does not depend on this object
    // still existing.
    MainThreadQueue::Post([handler = _onLink, link] {
        if (handler) handler(link);
    });
}

DeepLinkSocket::SendResult DeepLinkSocket::Send(const fs::path& path, const std::string& link,
                                                std::string& error) {
    sockaddr_un address{};
    if (!MakeAddress(path, address, error)) return SendResult::NoListener;
    // The reader stops at the first line break, so a link containing one would arrive cut short.
    // Exactly MAX_LINK_BYTES is still accepted.
    if (link.size() > MAX_LINK_BYTES || link.find('\n') != std::string::npos) {
        error = "the link is too long or holds a line break";
        return SendResult::Failed;
    }
    const int fd = Connect(address);
    if (fd < 0) {
        // ENOENT means no socket file; ECONNREFUSED means a file whose listener has gone.
        if (errno == ENOENT || errno == ECONNREFUSED) {
            error = "no running program listens at " + path.string();
            return SendResult::NoListener;
        }
        error = Errno("cannot reach " + path.string());
        return SendResult::Failed;
    }
    // Stays Failed unless every step below succeeds. The peer's user is checked before the link is
    // written, and closing the sending side then marks the end of the request while the reply can
    // still be read.
    SendResult result = SendResult::Failed;
    std::string reply;
    if (!SameUser(fd))
        error = "the program listening at " + path.string() + " runs as another user";
    else if (!WriteAll(fd, link + "\n"))
        error = Errno("cannot send the link");
    else if (::shutdown(fd, SHUT_WR), !ReadLine(fd, 64, reply))
        error = "the running program did not answer";
    else if (reply != "ok")
        error = "the running program refused the link";
    else
        result = SendResult::Delivered;
    ::close(fd);
    return result;
}

}  // namespace Engine
