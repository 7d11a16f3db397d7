/*
 * Talks to a trainer on this machine through newline-ended JSON over TCP, one request followed by
 * one answer. The constructor connects and shakes hands; callers then announce a behaviour before
 * exchanging its steps. SendLine and ReadLine carry the lines, with bytes read ahead kept in
 * _received. A failure after the handshake goes through Drop, which sets _fd to -1; from then on
 * AnnounceBehavior and Exchange return false at once, and nothing here reconnects.
 */
#include "engine/ml/agents/TrainerLink.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Engine::ML {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Bounds what ReadLine buffers while no newline arrives.
constexpr std::size_t kMaxLine = 1 << 20;

// Returns a connected descriptor that the caller must close, or -1. The socket starts non-blocking
// so that connect returns at once and poll can limit the wait to the timeout.
int ConnectLoopback(std::uint16_t port, std::chrono::milliseconds timeout) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
        int error = 0;
        socklen_t length = sizeof error;
        // Poll also reports a refused connection as ready, so SO_ERROR has to tell success from
        // failure. A poll result of 0, the timeout, must become -1 here, since 0 means connected
        // below.
        if (rc == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            rc = 0;
        else
            rc = -1;
    }
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    // Blocking from here on (reads wait through poll); no Nagle delay on the
    // small request/answer lines.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// Reads a JSON array of numbers into `out` (exactly out.size() of them).
template <typename T>
bool ReadNumbers(const Json& array, std::vector<T>& out) {
    // The size of `out` is the expected count. On false it may be partly overwritten, so callers
    // pass scratch vectors.
    if (!array.is_array() || array.size() != out.size()) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!array[i].is_number()) return false;
        if constexpr (std::is_floating_point_v<T>) {
            const double v = array[i].get<double>();
            if (!std::isfinite(v)) return false;
            out[i] = static_cast<T>(v);
        } else {
            // is_number also accepts 2.0; a discrete choice must be written as 2.
            if (!array[i].is_number_integer()) return false;
            out[i] = array[i].get<T>();
        }
    }
    return true;
}

}  // namespace

// Finding no trainer is an ordinary outcome: the object is still usable, with _fd at -1.
TrainerLink::TrainerLink(const TrainerLinkSettings& settings) : _settings(settings) {
    _fd = ConnectLoopback(_settings.port, _settings.connectTimeout);
    if (_fd < 0) {
        Log::Info("No trainer on port " + std::to_string(_settings.port) + "; agents use their models");
        return;
    }
    std::string line, why;
    const Json hello{{"type", "hello"}, {"version", kProtocolVersion}};
    bool welcomed = SendLine(hello.dump(), why) && ReadLine(line, _settings.handshakeTimeout, why);
    if (welcomed) {
        // With exceptions off, malformed text parses to a discarded value, which is_object then
        // refuses.
        const Json answer = Json::parse(line, nullptr, false);
        // Presence is tested before indexing, because operator[] on a const object requires the
        // key to exist.
        welcomed = answer.is_object() && answer.value("type", "") == "welcome" &&
                   answer.contains("version") && answer["version"] == kProtocolVersion;
        if (!welcomed) why = "it did not answer the handshake of version " + std::to_string(kProtocolVersion);
    }
    // Closed here and not through Drop, which would warn of a lost trainer when none was
    // connected.
    if (!welcomed) {
        ::close(_fd);
        _fd = -1;
        Log::Info("Port " + std::to_string(_settings.port) + " is not a trainer (" + why +
                  "); agents use their models");
        return;
    }
    Log::Info("Connected to the trainer on port " + std::to_string(_settings.port));
}

TrainerLink::~TrainerLink() {
    Close();
}

// The farewell is best effort, as the socket is closed whether or not it was sent. After Drop or
// an earlier Close this does nothing.
void TrainerLink::Close() {
    if (_fd < 0) return;
    std::string ignored;
    SendLine(Json{{"type", "bye"}}.dump(), ignored);
    ::close(_fd);
    _fd = -1;
}

bool TrainerLink::AnnounceBehavior(const BehaviorSpec& spec) {
    if (_fd < 0) return false;
    // Agents call this before every step they send; only the first acceptance of a name costs a
    // round trip.
    if (_announced.contains(spec.name)) return true;
    const Json message{{"type", "behavior"},
                       {"name", spec.name},
                       {"observationSize", spec.observationSize},
                       {"stackedVectors", spec.stackedVectors},
                       {"continuousActions", spec.actionSpec.numContinuousActions},
                       {"discreteBranches", spec.actionSpec.branchSizes}};
    std::string line, why;
    if (!SendLine(message.dump(), why) || !ReadLine(line, _settings.answerTimeout, why)) {
        Drop(why);
        return false;
    }
    const Json answer = Json::parse(line, nullptr, false);
    if (!answer.is_object() || answer.value("type", "") != "ok") {
        Drop("it did not accept behaviour '" + spec.name + "'");
        return false;
    }
    // Remembered only after the trainer's ok.
    _announced.insert(spec.name);
    return true;
}

// Sends one step and waits for its answer. `actions` is written only on complete success, so after
// a false the caller still has buffers of the right size for its fallback.
bool TrainerLink::Exchange(const TrainerStep& step, ActionBuffers& actions) {
    if (_fd < 0) return false;
    Json observations = Json::array();
    observations.get_ref<Json::array_t&>().reserve(step.observations.size());
    for (float v : step.observations) observations.push_back(v);
    const Json message{{"type", "step"},
                       {"agent", step.agentId},
                       {"behavior", std::string(step.behaviorName)},
                       {"team", step.teamId},
                       {"observations", std::move(observations)},
                       {"reward", step.reward},
                       {"done", step.done},
                       {"maxStepReached", step.maxStepReached}};
    std::string line, why;
    if (!SendLine(message.dump(), why) || !ReadLine(line, _settings.answerTimeout, why)) {
        Drop(why);
        return false;
    }
    const Json answer = Json::parse(line, nullptr, false);
    // All agents using this link share one stream, so the echoed id confirms that request and
    // answer are still paired.
    if (!answer.is_object() || answer.value("type", "") != "actions" || !answer.contains("agent") ||
        answer["agent"] != step.agentId) {
        Drop("its answer to agent " + std::to_string(step.agentId) + " was not that agent's actions");
        return false;
    }
    // The answer to a final step is read to keep the stream in step, but its numbers are not
    // looked at.
    if (step.done) return true;
    // The caller's buffers set the expected counts: with 28 continuous values and no branches, the
    // answer needs exactly 28 numbers and may leave out "discrete" or send it empty.
    std::vector<float> continuous(actions.continuousActions.size());
    std::vector<int> discrete(actions.discreteActions.size());
    const bool fits =
        answer.contains("continuous") && ReadNumbers(answer["continuous"], continuous) &&
        (answer.contains("discrete") ? ReadNumbers(answer["discrete"], discrete) : discrete.empty());
    if (!fits) {
        Drop("its actions for agent " + std::to_string(step.agentId) + " do not match behaviour '" +
             std::string(step.behaviorName) + "'");
        return false;
    }
    actions.continuousActions = std::move(continuous);
    actions.discreteActions = std::move(discrete);
    return true;
}

// Relies on dump() without indentation, which writes one line and escapes newlines inside strings,
// so the added newline is the only one.
bool TrainerLink::SendLine(const std::string& line, std::string& why) {
    std::string data = line;
    data.push_back('\n');
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data: if 4000 of 10000 bytes go out, the next turn starts
        // at offset 4000. MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that
        // would end the process.
        const ssize_t n = ::send(_fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = std::string("sending failed: ") + std::strerror(errno);
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool TrainerLink::ReadLine(std::string& line, std::chrono::milliseconds timeout, std::string& why) {
    // Fixed once, so partial reads and interruptions do not extend the wait: with 1000 ms allowed,
    // a fragment after 700 leaves 300.
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Looked for before the deadline is checked, so a line already buffered is returned even
        // when time is up. Bytes behind the newline stay for the next call.
        if (const auto end = _received.find('\n'); end != std::string::npos) {
            line.assign(_received, 0, end);
            _received.erase(0, end + 1);
            return true;
        }
        if (_received.size() > kMaxLine) {
            why = "an answer longer than 1 MiB";
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            why = "no answer within " + std::to_string(timeout.count()) + " ms";
            return false;
        }
        // The socket is blocking, so recv is called only once poll reports something to read, a
        // hang-up or an error; otherwise it could outlast the deadline.
        pollfd p{_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            why = std::string("waiting failed: ") + std::strerror(errno);
            return false;
        }
        if (ready <= 0) continue;  // interrupted or timed out: the deadline check decides
        char buffer[8192];
        const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // 0 bytes means the peer closed in good order; an unfinished line in the buffer does
            // not count as an answer.
            why = n == 0 ? "the trainer closed the connection"
                         : std::string("reading failed: ") + std::strerror(errno);
            return false;
        }
        _received.append(buffer, static_cast<std::size_t>(n));
    }
}

// Sends no farewell, since the stream has failed or is out of step. The check on _fd keeps the
// warning to one per link.
void TrainerLink::Drop(const std::string& why) {
    if (_fd < 0) return;
    ::close(_fd);
    _fd = -1;
    // Discards leftovers of the broken conversation.
    _received.clear();
    Log::Warning("Lost the trainer on port " + std::to_string(_settings.port) + " (" + why +
                 "); agents fall back to their models");
}

}  // namespace Engine::ML
