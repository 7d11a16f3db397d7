#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/kernel/Time.h"

namespace Engine {

TweenSystem& TweenSystem::Get() {
    // Never destroyed: static destruction order must not matter.
    static TweenSystem* system = new TweenSystem();
    system->JoinCurrentApplication();
    return *system;
}

void TweenSystem::JoinCurrentApplication() {
    // Only a started application that is not quitting: one that shuts down
    // reports it to its systems (OnShutdown forgets it), so a later
    // application, even at the same address, is joined afresh.
    Application* current = Application::Current();
    if (!current || current == _application || !Application::isPlaying() || Application::isQuitting()) return;
    _application = current;
    current->AddSystem(this);
}

void TweenSystem::Add(const TweenHandle& tween) {
    if (tween) _tweens.push_back(tween);
}

void TweenSystem::Step(double deltaTime, double unscaledDeltaTime) {
    _pass.assign(_tweens.begin(), _tweens.end());
    for (const TweenHandle& tween : _pass) {
        if (!tween->IsActive() || tween->InSequence()) continue;
        try {
            tween->Advance(tween->UsesUnscaledTime() ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& e) {
            // A throwing setter or callback ends its own tween, not the frame.
            Log::Exception(e);
            tween->Kill();
        }
    }
    _pass.clear();
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t->IsActive() || t->InSequence(); });
}

int TweenSystem::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    for (const TweenHandle& tween : std::vector(_tweens)) {
        if (tween->IsActive() && tween->TargetKey() == target) {
            tween->Kill(complete);
            ++count;
        }
    }
    return count;
}

int TweenSystem::KillAll(bool complete) {
    int count = 0;
    for (const TweenHandle& tween : std::vector(_tweens)) {
        if (tween->IsActive() && !tween->InSequence()) {
            tween->Kill(complete);
            ++count;
        }
    }
    _tweens.clear();
    return count;
}

bool TweenSystem::IsTweening(const Object* target) const {
    return target && std::any_of(_tweens.begin(), _tweens.end(), [target](const TweenHandle& t) {
               return t->IsActive() && t->TargetKey() == target;
           });
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const TweenHandle& t) {
        return t->IsActive() && !t->InSequence();
    }));
}

void TweenSystem::OnBeforeLateUpdate() {
    Step(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenSystem::OnShutdown() {
    KillAll();
    if (_application) _application->RemoveSystem(this);
    _application = nullptr;
}

}  // namespace Engine
