/*
 * Runs a coroutine on an owner behaviour that waits for a condition and then makes one call.
 * StartOn keeps the owner and the routine's handle as a pair, which Cancel later uses to stop the
 * wait. One instance tracks one wait, the last one started.
 */
#include "core/timers/DelayUntil.h"

namespace TARN::Util {

namespace {

// An empty predicate skips the wait, so the call is made as soon as the routine runs; an empty
// call is ignored.
Engine::Routine WaitThenCall(std::function<bool()> predicate, std::function<void()> call) {
    // A named wait: a braced temporary in the co_await is destroyed twice by
    // GCC 12, and with it whatever the predicate holds.
    if (predicate) {
        Engine::WaitUntil wait{std::move(predicate)};
        co_await wait;
    }
    if (call) call();
}

}  // namespace

Engine::RoutineHandle DelayUntil::Start(std::function<bool()> predicate, std::function<void()> call,
                                        Engine::Behaviour* owner) {
    _mono = owner;
    if (!owner || !owner->IsActiveAndEnabled()) return {};
    return StartOn(owner, std::move(predicate), std::move(call));
}

Engine::RoutineHandle DelayUntil::Start(std::function<bool()> predicate, std::function<void()> call,
                                        Engine::GameObject* object) {
    return StartOn(FirstBehaviour(object), std::move(predicate), std::move(call));
}

Engine::Behaviour* DelayUntil::FirstBehaviour(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::Behaviour>() : nullptr;
}

Engine::RoutineHandle DelayUntil::StartOn(Engine::Behaviour* owner, std::function<bool()> predicate,
                                          std::function<void()> call) {
    _mono = owner;
    if (!Engine::IsAlive(owner)) return {};
    _id = owner->StartCoroutine(WaitThenCall(std::move(predicate), std::move(call)));
    return _id;
}

void DelayUntil::Cancel() {
    // The reference gives null once the owner is destroyed, and an empty handle means nothing was
    // started; either way there is nothing to stop.
    if (Engine::Behaviour* owner = _mono.Get(); owner && _id) owner->StopCoroutine(_id);
}

}  // namespace TARN::Util
