#pragma once
// A cancellable wait on an owner behaviour: once a condition holds (tested
// once per frame) it makes one call. It runs as a routine of its owner, so
// disabling or destroying the owner cancels it too.
#include <functional>
#include <utility>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"

namespace TARN::Util {

class DelayUntil {
public:
    // Null (nothing starts) when the owner is not active and enabled.
    Engine::RoutineHandle Start(std::function<bool()> predicate, std::function<void()> call,
                                Engine::Behaviour* owner);
    // The owner is the object's first behaviour; none gives null. The
    // engine still refuses an owner that is not active and enabled.
    Engine::RoutineHandle Start(std::function<bool()> predicate, std::function<void()> call,
                                Engine::GameObject* object);
    // The call receives `parameter`.
    template <typename T>
    Engine::RoutineHandle Start(std::function<bool()> predicate, T parameter, std::function<void(T)> call,
                                Engine::Behaviour* owner) {
        return StartOn(owner, std::move(predicate), Wrap(std::move(parameter), std::move(call)));
    }
    template <typename T>
    Engine::RoutineHandle Start(std::function<bool()> predicate, T parameter, std::function<void(T)> call,
                                Engine::GameObject* object) {
        return StartOn(FirstBehaviour(object), std::move(predicate),
                       Wrap(std::move(parameter), std::move(call)));
    }

    // Stops the wait while the owner exists; harmless after the owner was
    // destroyed or the call was made.
    void Cancel();

private:
    template <typename T>
    static std::function<void()> Wrap(T parameter, std::function<void(T)> call) {
        return [parameter = std::move(parameter), call = std::move(call)] {
            if (call) call(parameter);
        };
    }
    static Engine::Behaviour* FirstBehaviour(Engine::GameObject* object);
    Engine::RoutineHandle StartOn(Engine::Behaviour* owner, std::function<bool()> predicate,
                                  std::function<void()> call);

    Engine::Ref<Engine::Behaviour> _mono;
    Engine::RoutineHandle _id;
};

}  // namespace TARN::Util
