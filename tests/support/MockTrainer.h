#pragma once
// A stand-in for the external trainer: listens on 127.0.0.1 (a free port),
// speaks the game's trainer protocol (engine/ml/agents/TrainerLink.h) from a
// background thread, records everything it receives and answers steps with
// scripted actions. It is written independently of the game's link, so a
// test through it checks the wire format as a trainer reads it.
//
// The game's side is synchronous and the mock records a message before it
// answers, so once a game call has returned, what it sent is here to read.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestSupport {

struct TrainerStepRecord {
    int agent = 0;
    std::string behavior;
    int team = 0;
    std::vector<float> observations;
    float reward = 0.0f;
    bool done = false;
    bool maxStepReached = false;
};

class MockTrainer {
public:
    struct Options {
        bool answerHandshake = true;  // false: read the hello and stay silent
        int dropAtStep = -1;          // close the connection, unanswered, when step number N (from 0) arrives
    };
    // Actions for one step that is not done; called on the trainer's thread.
    using Policy = std::function<std::vector<float>(const TrainerStepRecord& step)>;

    MockTrainer();
    explicit MockTrainer(Options options);
    ~MockTrainer();
    MockTrainer(const MockTrainer&) = delete;
    MockTrainer& operator=(const MockTrainer&) = delete;

    std::uint16_t Port() const { return _port; }

    // Default: zeros, as many as the step's behaviour announced.
    void SetPolicy(Policy policy);
    // Answers these in turn; the last one repeats.
    void SetScriptedActions(std::vector<std::vector<float>> actions);
    // Closes the current connection now.
    void Drop();

    // --- what arrived ---
    int HelloVersion() const;                       // -1 before a hello
    std::vector<nlohmann::json> Behaviors() const;  // the "behavior" messages
    std::vector<TrainerStepRecord> Steps() const;
    int Connections() const;

private:
    struct State;
    std::uint16_t _port = 0;
    std::shared_ptr<State> _state;
};

}  // namespace TestSupport
