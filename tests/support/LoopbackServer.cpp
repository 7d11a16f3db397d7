/*
 * Puts GET, POST, PUT, PATCH, DELETE and OPTIONS requests through one function, State::Dispatch,
 * which httplib calls on its own threads. Dispatch copies the request into a record, picks a
 * handler by method and path, waits out any delay and then turns the ScriptedResponse into an
 * httplib answer or a dropped connection. The test's thread and the server's threads share State,
 * whose mutex guards the routes, the fallback, the record and the stop flag. The constructor
 * returns only once the accept loop runs, and the destructor wakes delayed answers before it
 * joins.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <csignal>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace TestSupport {
namespace {

// The length check comes first because std::equal takes its range from `a` alone and would read
// past a shorter `b`. The casts are needed because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// cpp-httplib has no way to close a connection from a handler without
// answering, so the accepted socket is found by its two port numbers and
// shut down; the library's own write then fails and it closes the socket.
void DropConnection(const httplib::Request& request) {
    // With an error code, a directory that cannot be opened gives an empty loop instead of an
    // exception on a server thread.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t length = sizeof local;
        // getsockname fails for descriptors that are not sockets, such as files and pipes. The
        // family check keeps the port from being read out of another kind of address; IPv4 is
        // enough because the server binds 127.0.0.1.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET)
            continue;
        // The local port is shared by the listening socket and every accepted one, so the peer's
        // port must match too. With the server on 40000 and a client on 51000, the wanted socket
        // is local 40000, peer 51000; the client's own end, if it lives in this process, has the
        // two swapped and is passed over.
        if (ntohs(local.sin_port) != request.local_port) continue;
        length = sizeof peer;
        // The listening socket has no peer, so this call fails for it and it is left alone.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (ntohs(peer.sin_port) != request.remote_port) continue;
        ::shutdown(fd, SHUT_RDWR);
        return;
    }
}

}  // namespace

bool RecordedRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

std::string RecordedRequest::Header(std::string_view name) const {
    // The first match wins when a name occurs more than once. An empty value and a missing header
    // look the same here; HasHeader tells them apart.
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return {};
}

ScriptedResponse ScriptedResponse::Ok(std::string body, std::string contentType) {
    ScriptedResponse response;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

ScriptedResponse ScriptedResponse::Status(int status, std::string body) {
    ScriptedResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

ScriptedResponse ScriptedResponse::Drop() {
    ScriptedResponse response;
    response.drop = true;
    return response;
}

// Only the delay of `then` is replaced, so Delayed(50ms, Drop()) waits and then drops. Nested
// delays do not add up: the outermost one counts.
ScriptedResponse ScriptedResponse::Delayed(std::chrono::milliseconds delay, ScriptedResponse then) {
    then.delay = delay;
    return then;
}

// `mutex` guards the members declared below it. `server`, `thread` and `port` are set up by the
// constructor and are used without it.
struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopped;  // wakes delayed answers when the server stops
    bool stopping = false;
    std::map<std::pair<std::string, std::string>, Handler> routes;  // (method, path)
    Handler fallback;
    std::vector<RecordedRequest> requests;

    void Dispatch(const httplib::Request& request, httplib::Response& response);
    Handler Route(const std::string& method, const std::string& path) const;
};

// The caller must hold `mutex`. An exact method beats the "" route for the same path, and the
// result may be an empty function when no fallback is set. It is returned as a copy, so replacing
// a route does not disturb a request already being answered.
LoopbackServer::Handler LoopbackServer::State::Route(const std::string& method,
                                                     const std::string& path) const {
    if (auto it = routes.find({method, path}); it != routes.end()) return it->second;
    if (auto it = routes.find({std::string(), path}); it != routes.end()) return it->second;
    return fallback;
}

void LoopbackServer::State::Dispatch(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.target = request.target;
    for (const auto& [name, value] : request.headers) {
        // cpp-httplib files the connection's addresses among the headers.
        if (name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "REMOTE_ADDR" || name == "REMOTE_PORT")
            continue;
        recorded.headers.emplace_back(name, value);
    }
    recorded.body = request.body;
    for (const auto& [name, part] : request.files)
        recorded.formParts.push_back({part.name, part.filename, part.content_type, part.content});

    Handler handler;
    {
        // The lock ends before the handler is called: the mutex is not recursive, and a handler
        // may itself call Requests() or On(). The request is stored first, so tests can see it
        // while its answer is delayed, and also when it is dropped.
        std::lock_guard lock(mutex);
        requests.push_back(recorded);
        handler = Route(request.method, request.path);
    }
    // Calling an empty std::function would throw, so the 404 is chosen here.
    ScriptedResponse answer = handler ? handler(recorded) : ScriptedResponse::Status(404, "Not Found");

    if (answer.delay.count() > 0) {
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so other requests are still recorded meanwhile. The
        // predicate covers spurious wake-ups and a stop that was flagged before the wait began.
        stopped.wait_for(lock, answer.delay, [this] { return stopping; });
    }
    if (answer.drop) {
        DropConnection(request);
        return;
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    if (answer.cutAfterBytes >= 0) {
        // httplib calls the provider after Dispatch has returned, so the lambda must keep the body
        // alive itself; the shared pointer also makes copies of the lambda cheap.
        auto body = std::make_shared<std::string>(std::move(answer.body));
        // The cut is limited to the body's size. For a body of 10 bytes and cutAfterBytes 4, the
        // header announces 10, 4 are written and the transfer ends; with 50 the cut becomes 10.
        const auto cut = static_cast<std::size_t>(std::min<std::int64_t>(answer.cutAfterBytes, body->size()));
        response.set_content_provider(body->size(), answer.contentType,
                                      [body, cut](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset < cut) sink.write(body->data() + offset, cut - offset);
                                          return false;  // ends the connection short of the announced length
                                      });
    } else if (answer.chunked) {
        auto body = std::make_shared<std::string>(std::move(answer.body));
        response.set_chunked_content_provider(
            answer.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
                // The whole body goes out as one chunk, and done() then writes the end marker. An
                // empty body skips the write and sends only that marker.
                if (offset < body->size()) sink.write(body->data() + offset, body->size() - offset);
                sink.done();
                return true;
            });
    } else {
        response.set_content(answer.body, answer.contentType);
    }
}

LoopbackServer::LoopbackServer() : LoopbackServer(Options{}) {}

LoopbackServer::LoopbackServer(Options options) : _state(std::make_unique<State>()) {
    // The server writes with plain send(); a client that hangs up (an aborted
    // or timed-out transfer) must not kill the test process.
    std::signal(SIGPIPE, SIG_IGN);

    State& state = *_state;
    auto dispatch = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Dispatch(request, response);
    };
    const httplib::Server::Handler handler = dispatch;
    // httplib also sends HEAD requests to the Get handlers; Dispatch sees their method as "HEAD",
    // so they need a route of their own or one for "".
    state.server.Get(".*", handler);
    state.server.Post(".*", handler);
    state.server.Put(".*", handler);
    state.server.Patch(".*", handler);
    state.server.Delete(".*", handler);
    state.server.Options(".*", handler);
    if (!options.keepAlive) state.server.set_keep_alive_max_count(1);
    // Headers and body go out in separate writes; without this a reused
    // connection waits on delayed acknowledgements for every answer.
    state.server.set_tcp_nodelay(true);

    // The bind happens before the thread starts, so the port is known to the caller and a failure
    // can throw with no thread left to join.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) throw std::runtime_error("cannot bind a loopback port");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so a server destroyed
    // at once would otherwise never be joined.
    while (!state.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag is set under the mutex so that a delayed answer cannot test it and then miss
        // the notification. Waking those answers comes before the join, which would otherwise last
        // as long as their remaining delay.
        std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->stopped.notify_all();
    _state->server.stop();
    if (_state->thread.joinable()) _state->thread.join();
}

int LoopbackServer::Port() const {
    return _state->port;
}

std::string LoopbackServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return BaseUrl() + std::string(path);
}

void LoopbackServer::On(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(_state->mutex);
    _state->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void LoopbackServer::Script(std::string method, std::string path, std::vector<ScriptedResponse> answers) {
    if (answers.empty()) throw std::invalid_argument("a script needs at least one answer");
    // Route hands out a copy of the handler for each request, so the position lives behind a
    // shared pointer that the copies have in common. It has its own mutex because handlers run
    // without the server's.
    struct Cursor {
        std::mutex mutex;
        std::vector<ScriptedResponse> answers;
        std::size_t next = 0;
    };
    auto cursor = std::make_shared<Cursor>();
    cursor->answers = std::move(answers);
    On(std::move(method), std::move(path), [cursor](const RecordedRequest&) {
        std::lock_guard lock(cursor->mutex);
        // With two answers, requests 0, 1, 2 and 3 get answers 0, 1, 1 and 1. The subtraction
        // relies on the list not being empty, which was checked above.
        const std::size_t index = std::min(cursor->next, cursor->answers.size() - 1);
        ++cursor->next;
        return cursor->answers[index];
    });
}

void LoopbackServer::SetFallback(Handler handler) {
    std::lock_guard lock(_state->mutex);
    _state->fallback = std::move(handler);
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(_state->mutex);
    return _state->requests;
}

std::vector<RecordedRequest> LoopbackServer::RequestsTo(std::string_view path) const {
    std::lock_guard lock(_state->mutex);
    std::vector<RecordedRequest> matching;
    for (const auto& request : _state->requests) {
        if (request.path == path) matching.push_back(request);
    }
    return matching;
}

std::size_t LoopbackServer::CountTo(std::string_view path) const {
    // No lock is taken here, because RequestsTo takes the same non-recursive mutex.
    return RequestsTo(path).size();
}

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(_state->mutex);
    _state->requests.clear();
}

}  // namespace TestSupport
