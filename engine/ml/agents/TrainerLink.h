#pragma once
// The connection to an external trainer: a TCP client on 127.0.0.1 that is
// either connected from start-up or never (no trainer = play the models).
// Everything runs on the main thread, synchronously: each message waits for
// its answer, so a decision made through the trainer is complete when the
// call returns, and a slow trainer slows the game instead of desynchronising
// it.
//
// Protocol, version 1: JSON lines over TCP. Every message is one UTF-8 JSON
// object on one line ending in "\n", at most 1 MiB. The game speaks first;
// every message but "bye" gets exactly one answer line.
//
//   game -> trainer                                trainer -> game
//   {"type":"hello","version":1}                   {"type":"welcome","version":1}
//   {"type":"behavior","name":"Striker",           {"type":"ok"}
//    "observationSize":62,"stackedVectors":3,
//    "continuousActions":28,"discreteBranches":[]}
//   {"type":"step","agent":4,"behavior":"Striker", {"type":"actions","agent":4,
//    "team":0,"observations":[186 floats],          "continuous":[28 floats],
//    "reward":0.5,"done":false,                     "discrete":[]}
//    "maxStepReached":false}
//   {"type":"bye"}                                  (none; the game closes)
//
// - hello/welcome is the handshake: the link counts as connected only once a
//   welcome of the same version arrived within the handshake time-out.
//   Anything else (a refused connection, silence, another program on the
//   port, another version) leaves the game offline, logged as information.
// - "behavior" announces a behaviour's spec once, before its first step.
// - "step" is one decision of one agent: the stacked observations (oldest
//   vector first, see VectorSensor.h), the reward gathered since its last
//   decision, and whether the episode ended ("done"; "maxStepReached" when it
//   was cut off rather than finished, as at the step limit or when an agent
//   leaves mid-episode). A done step is the episode's last: its
//   answer's actions are not used and may be empty ("continuous":[]).
//   Otherwise "continuous" must hold the behaviour's continuous action count
//   and "discrete" (optional) one index per branch.
// - Observations are always finite (the sensor writes 0 for anything else).
//
// A malformed or mismatched answer, a closed connection or no answer within
// the answer time-out drops the link for good: a warning is logged once and
// every later decision falls back to the model (see Agent.h).
#include <chrono>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ml/agents/ActionBuffers.h"

namespace Engine::ML {

struct TrainerLinkSettings {
    std::uint16_t port = 5000;
    std::chrono::milliseconds connectTimeout{250};
    std::chrono::milliseconds handshakeTimeout{1000};
    std::chrono::milliseconds answerTimeout{60000};  // a trainer may pause for a model update
};

struct BehaviorSpec {
    std::string name;
    int observationSize = 0;
    int stackedVectors = 1;
    ActionSpec actionSpec;
};

// One agent's decision as sent to the trainer.
struct TrainerStep {
    int agentId = 0;
    std::string_view behaviorName;
    int teamId = 0;
    std::span<const float> observations;  // stacked, oldest vector first
    float reward = 0.0f;                  // since the agent's last decision
    bool done = false;
    bool maxStepReached = false;
};

class TrainerLink {
public:
    static constexpr int kProtocolVersion = 1;

    // Tries to reach a trainer on 127.0.0.1; never throws. IsConnected()
    // tells whether one answered.
    explicit TrainerLink(const TrainerLinkSettings& settings);
    ~TrainerLink();
    TrainerLink(const TrainerLink&) = delete;
    TrainerLink& operator=(const TrainerLink&) = delete;

    bool IsConnected() const { return _fd >= 0; }
    std::uint16_t Port() const { return _settings.port; }

    // Sends the behaviour description the first time this behaviour name is seen; true when
    // the trainer knows it (now or before).
    bool AnnounceBehavior(const BehaviorSpec& spec);
    // Sends one step and waits for the answer. For a step that is not done,
    // `actions` (sized to the behaviour's spec) receives the trainer's
    // actions. False when the link is down or went down during the call;
    // `actions` is then untouched.
    bool Exchange(const TrainerStep& step, ActionBuffers& actions);
    // Says goodbye and closes; the link stays down.
    void Close();

private:
    // Writes `line` and its "\n"; false (with `why`) when the socket fails.
    bool SendLine(const std::string& line, std::string& why);
    // The next line, without its "\n"; false on time-out, close or overflow
    // (`why` says which).
    bool ReadLine(std::string& line, std::chrono::milliseconds timeout, std::string& why);
    void Drop(const std::string& why);

    TrainerLinkSettings _settings;
    int _fd = -1;
    std::string _received;             // bytes read past the last full line
    std::set<std::string> _announced;  // behaviour names the trainer was told about
};

}  // namespace Engine::ML
