/*
 * Serves one client at a time on a single background thread: Run accepts a connection, Serve cuts
 * its bytes into lines of JSON, and Handle records each message and builds the reply. A further
 * client waits in the listen queue until the current connection ends. Setters and getters called
 * by the test share State with that thread under its mutex. A pipe watched next to the sockets
 * lets the destructor interrupt either wait.
 */
#include "tests/support/MockTrainer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace TestSupport {

using Json = nlohmann::json;

// `mutex` guards the members from `connection` down. Those above it are set before the thread
// starts and are then read without locking.
struct MockTrainer::State {
    Options options;
    int listenFd = -1;
    int wake[2] = {-1, -1};  // written once to stop the thread
    std::thread thread;

    mutable std::mutex mutex;
    int connection = -1;
    Policy policy;
    std::vector<std::vector<float>> scripted;
    std::size_t scriptedNext = 0;
    int helloVersion = -1;
    std::vector<Json> behaviors;
    std::map<std::string, int> actionCounts;  // per behaviour name
    std::vector<TrainerStepRecord> steps;
    int connections = 0;

    ~State() {
        for (int fd : {listenFd, wake[0], wake[1]})
            if (fd >= 0) ::close(fd);
    }

    void Run();
    void Serve(int fd);
    // An answer line, or "" to answer nothing; `drop` to close after it.
    std::string Handle(const Json& message, bool& drop);
    // Takes `mutex` itself, so it must be called without it.
    std::vector<float> ActionsFor(const TrainerStepRecord& step);

    void CloseConnection() {
        std::lock_guard lock(mutex);
        // The socket is shut down rather than closed because the serving thread still uses the
        // descriptor. Its recv then returns, Serve ends and Run does the closing.
        if (connection >= 0) ::shutdown(connection, SHUT_RDWR);
    }
};

MockTrainer::MockTrainer() : MockTrainer(Options{}) {}

MockTrainer::MockTrainer(Options options) : _state(std::make_shared<State>()) {
    _state->options = options;
    // When this or a later step throws, State's destructor closes whichever descriptors were
    // opened; -1 marks the others.
    if (::pipe(_state->wake) != 0) throw std::runtime_error("MockTrainer: pipe failed");
    _state->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, and getsockname below reads back which it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_state->listenFd < 0 ||
        ::bind(_state->listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_state->listenFd, 4) != 0 ||
        ::getsockname(_state->listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("MockTrainer: cannot listen on 127.0.0.1");
    _port = ntohs(address.sin_port);
    // The socket is already listening here, so a client can connect as soon as the constructor
    // returns, even before the thread first polls.
    _state->thread = std::thread([state = _state] { state->Run(); });
}

// The byte ends the thread from Run or from Serve, whichever is waiting. A policy call in progress
// has to return before the join can finish.
MockTrainer::~MockTrainer() {
    const char stop = 's';
    (void)!::write(_state->wake[1], &stop, 1);
    _state->thread.join();
}

void MockTrainer::SetPolicy(Policy policy) {
    std::lock_guard lock(_state->mutex);
    _state->policy = std::move(policy);
}

// Scripted actions take precedence over a policy, and an empty list hands the choice back to it.
// Each call starts again from the first entry.
void MockTrainer::SetScriptedActions(std::vector<std::vector<float>> actions) {
    std::lock_guard lock(_state->mutex);
    _state->scripted = std::move(actions);
    _state->scriptedNext = 0;
}

void MockTrainer::Drop() {
    _state->CloseConnection();
}

int MockTrainer::HelloVersion() const {
    std::lock_guard lock(_state->mutex);
    return _state->helloVersion;
}

std::vector<Json> MockTrainer::Behaviors() const {
    std::lock_guard lock(_state->mutex);
    return _state->behaviors;
}

std::vector<TrainerStepRecord> MockTrainer::Steps() const {
    std::lock_guard lock(_state->mutex);
    return _state->steps;
}

int MockTrainer::Connections() const {
    std::lock_guard lock(_state->mutex);
    return _state->connections;
}

void MockTrainer::State::Run() {
    for (;;) {
        pollfd p[2] = {{listenFd, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The stop byte is never read out of the pipe, so it stays visible: Serve sees it and
        // returns, and the check after the connection is closed sees it again.
        if (p[1].revents) return;
        if (!(p[0].revents & POLLIN)) continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        {
            std::lock_guard lock(mutex);
            connection = fd;
            ++connections;
        }
        Serve(fd);
        {
            // The member is cleared before the descriptor is closed, so a Drop() from the test
            // cannot shut down an unrelated socket that was given the same number.
            std::lock_guard lock(mutex);
            connection = -1;
        }
        ::close(fd);
        // A stop request that arrived while serving ends the thread too.
        pollfd w{wake[0], POLLIN, 0};
        if (::poll(&w, 1, 0) > 0) return;
    }
}

// `buffer` carries an unfinished line over to the next read, since TCP keeps no message borders.
// If one read ends in the middle of a message, nothing is handled until its newline arrives; if it
// holds three lines, all three are handled in order.
void MockTrainer::State::Serve(int fd) {
    std::string buffer;
    for (;;) {
        pollfd p[2] = {{fd, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (p[1].revents) return;
        char chunk[8192];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // Zero means the client closed or Drop() shut the socket down; a negative value is an
        // error. Both end this connection only, and Run goes on to accept the next.
        if (n <= 0) return;
        buffer.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = buffer.find('\n')) != std::string::npos;) {
            // Parsing with exceptions turned off yields a discarded value for bad input. That is
            // not an object, so Handle answers it with an error line and the connection stays
            // open.
            const Json message = Json::parse(buffer.substr(0, end), nullptr, false);
            buffer.erase(0, end + 1);
            bool drop = false;
            const std::string answer = Handle(message, drop);
            if (drop) return;
            if (!answer.empty()) {
                const std::string line = answer + "\n";
                // MSG_NOSIGNAL turns a write to a closed connection into an error return instead
                // of a SIGPIPE that would end the test process.
                if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
                    return;
            }
        }
    }
}

std::string MockTrainer::State::Handle(const Json& message, bool& drop) {
    if (!message.is_object()) return R"({"type":"error","message":"not a JSON object"})";
    const std::string type = message.value("type", "");
    if (type == "hello") {
        {
            std::lock_guard lock(mutex);
            helloVersion = message.value("version", -1);
        }
        if (!options.answerHandshake) return "";
        return Json{{"type", "welcome"}, {"version", 1}}.dump();
    }
    if (type == "behavior") {
        std::lock_guard lock(mutex);
        behaviors.push_back(message);
        // The count sets the length of the default zero actions. Announcing a name again replaces
        // its count, while `behaviors` keeps both messages.
        actionCounts[message.value("name", "")] = message.value("continuousActions", 0);
        return R"({"type":"ok"})";
    }
    if (type == "step") {
        TrainerStepRecord step;
        step.agent = message.value("agent", 0);
        step.behavior = message.value("behavior", "");
        step.team = message.value("team", 0);
        step.observations = message.value("observations", std::vector<float>{});
        step.reward = message.value("reward", 0.0f);
        step.done = message.value("done", false);
        step.maxStepReached = message.value("maxStepReached", false);
        std::size_t index;
        {
            std::lock_guard lock(mutex);
            // The index is the step's place in the whole record, so dropAtStep counts across
            // behaviours and reconnects. With dropAtStep 2 the third step is recorded and then the
            // connection closes; later steps have higher indexes and are answered.
            index = steps.size();
            steps.push_back(step);
        }
        if (options.dropAtStep >= 0 && index == static_cast<std::size_t>(options.dropAtStep)) {
            drop = true;
            return "";
        }
        // A done step gets an empty action list; it neither calls the policy nor uses up a
        // scripted entry.
        const std::vector<float> actions = step.done ? std::vector<float>{} : ActionsFor(step);
        return Json{
            {"type", "actions"}, {"agent", step.agent}, {"continuous", actions}, {"discrete", Json::array()}}
            .dump();
    }
    return "";  // "bye", or anything unknown
}

std::vector<float> MockTrainer::State::ActionsFor(const TrainerStepRecord& step) {
    Policy chosen;
    {
        std::lock_guard lock(mutex);
        if (!scripted.empty()) {
            const auto& actions = scripted[std::min(scriptedNext, scripted.size() - 1)];
            ++scriptedNext;
            return actions;
        }
        // A behaviour that was never announced gets a count of 0 here, and so an empty list.
        if (!policy) return std::vector<float>(static_cast<std::size_t>(actionCounts[step.behavior]), 0.0f);
        chosen = policy;
    }
    // The policy is copied and called outside the lock, so it may use the mock's own methods, such
    // as Steps() or SetPolicy().
    return chosen(step);
}

}  // namespace TestSupport
