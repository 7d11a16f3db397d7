#pragma once
// Hands out policy decisions: at most one agent decides per physics step,
// round-robin. An agent is due once its decision timer has passed its
// interval or when it was marked to decide (its pawn's action ended).
//
// Each step the scan starts at the cursor and walks forward, one agent at a
// time, stopping at the first due agent or the end of the list; it never
// wraps within one step, so a round over N due agents takes N steps and the
// next step resumes where this one stopped. The scan is one comparison an
// agent and allocates nothing.
//
// Main thread only.
#include <cstddef>
#include <vector>

namespace TARN::Game {

// What the scheduler needs of an agent. The match's policy agents implement
// it; the scheduler never owns them.
class IScheduledAgent {
public:
    virtual ~IScheduledAgent() = default;

    float decisionDelta = 0.0f;          // scaled seconds since the last decision
    bool markedToForceDecision = false;  // decide at the next turn whatever the timer

    // Seconds between decisions (the brain configuration's interval).
    virtual float DecisionInterval() const = 0;
    // The agent framework has set the agent up, so it can decide.
    virtual bool IsReadyToDecide() const = 0;
    // Collects observations, decides and acts, synchronously.
    virtual void RunFullDecisionFlow() = 0;
};

class DecisionScheduler {
public:
    // Replaces the agents (kept in order, not owned) and rewinds the cursor.
    void SetAgents(std::vector<IScheduledAgent*> agents);
    const std::vector<IScheduledAgent*>& Agents() const { return _agents; }

    // Adds the frame's scaled time to every agent's timer.
    void AddFrameTime(float deltaTime);
    // One physics step's turn. Returns the agent that decided, or null.
    IScheduledAgent* Step();

    std::size_t Cursor() const { return _cursor; }

private:
    std::vector<IScheduledAgent*> _agents;
    std::size_t _cursor = 0;  // next agent the scan looks at
};

}  // namespace TARN::Game
