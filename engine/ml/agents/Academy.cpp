/*
 * Keeps one Academy per process and steps its agents, by hand or from the Application's fixed
 * step. Instance creates it on demand and rechecks the hook into the running Application on each
 * call. EnvironmentStep raises PreStep, steps a snapshot of the agents and raises PostStep. Agents
 * are held by Ref, so a destroyed one reads null and is dropped later.
 */
#include "engine/ml/agents/Academy.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/ml/agents/Agent.h"

namespace Engine::ML {

// Runs an EnvironmentStep at the start of every fixed step of the
// Application it is added to.
class Academy::Stepper : public ISystem {
public:
    explicit Stepper(Academy& academy) : _academy(academy) {}
    ~Stepper() override { Detach(); }

    // Leaves the old Application before joining the new one; null only detaches.
    void AttachTo(Application* app) {
        if (app == _app) return;
        Detach();
        _app = app;
        if (_app) _app->AddSystem(this);
    }
    void Detach() {
        if (_app) _app->RemoveSystem(this);
        // Makes a second Detach harmless, as when the destructor follows an explicit call.
        _app = nullptr;
    }
    Application* App() const { return _app; }

    void OnBeforeFixedStep() override { _academy.EnvironmentStep(); }
    // The Application forgets its systems as it shuts down.
    void OnShutdown() override { _app = nullptr; }

private:
    Academy& _academy;
    Application* _app = nullptr;
};

namespace {

std::unique_ptr<Academy>& Current() {
    static std::unique_ptr<Academy> academy;
    return academy;
}

AcademySettings& NextSettings() {
    // The environment is read once, on first use; Configure then replaces the whole result, port
    // included.
    static AcademySettings settings = AcademySettings::FromEnvironment();
    return settings;
}

}  // namespace

AcademySettings AcademySettings::FromEnvironment() {
    AcademySettings settings;
    if (const char* text = std::getenv("TARN_TRAINER_PORT")) {
        char* end = nullptr;
        const long port = std::strtol(text, &end, 10);
        // The whole text must be a number from 1 to 65535. "5004x" stops at the x and is refused,
        // as are an empty text, 0 and 70000; the default port then stays.
        if (end != text && *end == '\0' && port > 0 && port < 65536)
            settings.trainer.port = static_cast<std::uint16_t>(port);
        else
            Log::Warning(std::string("TARN_TRAINER_PORT is not a port number: ") + text);
    }
    return settings;
}

Academy& Academy::Instance() {
    auto& current = Current();
    if (!current) current.reset(new Academy(NextSettings()));
    current->SyncStepper();
    return *current;
}

bool Academy::IsInitialized() {
    return Current() != nullptr;
}

void Academy::Configure(const AcademySettings& settings) {
    NextSettings() = settings;
}

void Academy::Dispose() {
    Current().reset();
}

Academy::Academy(const AcademySettings& settings)
    : _settings(settings), _stepper(std::make_unique<Stepper>(*this)) {
    if (_settings.connectTrainer) _link = std::make_unique<TrainerLink>(_settings.trainer);
    // Must follow the link's creation. Without a trainer it stays false, so TrainerLost is never
    // raised.
    _trainerWasOn = IsCommunicatorOn();
}

Academy::~Academy() {
    // Done first, so the Application cannot start a step on an Academy being torn down.
    _stepper->Detach();
    for (const auto& ref : _agents)
        if (Agent* agent = ref.Get()) agent->_registered = false;
    PreStep.Clear();
    PostStep.Clear();
    TrainerLost.Clear();
    if (_link) _link->Close();
}

void Academy::SetAutomaticSteppingEnabled(bool enabled) {
    _automaticStepping = enabled;
    SyncStepper();
}

void Academy::SyncStepper() {
    // Null when stepping is manual or nothing is playing, which unhooks the stepper.
    Application* wanted = _automaticStepping && Application::isPlaying() ? Application::Current() : nullptr;
    if (_stepper->App() != wanted) _stepper->AttachTo(wanted);
}

void Academy::EnvironmentStep() {
    if (_stepping) return;
    _stepping = true;
    // PreStep gets the count before this step and PostStep the count after it: 0 and 1 on the
    // first step.
    PreStep.Raise(_stepCount);
    // Agents may be destroyed or disabled by another agent's callbacks: step
    // a copy of the list, skipping any that is gone or left.
    const auto agents = _agents;
    for (const auto& ref : agents) {
        Agent* agent = ref.Get();
        if (agent && agent->_registered && agent->IsActiveAndEnabled()) agent->Step();
    }
    ++_stepCount;
    PostStep.Raise(_stepCount);
    _stepping = false;
}

void Academy::Register(Agent* agent) {
    if (!agent) return;
    // Clears out dead agents before looking for a duplicate.
    std::erase_if(_agents, [](const Ref<Agent>& r) { return !r; });
    for (const auto& ref : _agents)
        if (ref == agent) return;
    _agents.emplace_back(agent);
}

void Academy::Unregister(Agent* agent) {
    std::erase_if(_agents, [agent](const Ref<Agent>& r) { return !r || r == agent; });
}

std::size_t Academy::AgentCount() const {
    // Dead Refs can linger until the next Register or Unregister, so the list's size could be too
    // high.
    return static_cast<std::size_t>(std::count_if(_agents.begin(), _agents.end(),
                                                  [](const Ref<Agent>& r) { return static_cast<bool>(r); }));
}

void Academy::CheckTrainer() {
    if (_trainerWasOn && !IsCommunicatorOn()) {
        // Cleared before raising, so a listener that ends up here again does not raise the signal
        // twice.
        _trainerWasOn = false;
        TrainerLost.Raise();
    }
}

}  // namespace Engine::ML
