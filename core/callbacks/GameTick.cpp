/*
 * Calls registered objects and actions from the frame, late and fixed updates of one GameTick
 * component. The Add and Remove methods wrap their argument in an entry and pass it to one of four
 * lists held in a function-local static. Update, LateUpdate and FixedUpdate drive those lists, but
 * only on the instance that Initialize made. Registering does not need the instance, so it may
 * come before Initialize.
 */
#include "core/callbacks/GameTick.h"

#include "core/singletons/CoroutinesRunner.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

using QEL::Core::Callbacks::TickList;
using QEL::Core::Callbacks::TrackedObject;

namespace {

// A registered interface pointer and the method its pass calls.
template <typename I, void (I::*Method)()>
struct InterfaceEntry {
    I* item = nullptr;
    TrackedObject tracked;

    static InterfaceEntry Of(I* item) { return {item, TrackedObject::Of(item)}; }
    bool IsGone() const { return tracked.IsGone(); }
    void Call() const { (item->*Method)(); }
    // Compares the tracked object rather than item, so an entry built afresh in a Remove call can
    // match the one added earlier.
    friend bool operator==(const InterfaceEntry& a, const InterfaceEntry& b) {
        return a.tracked == b.tracked;
    }
};

// Gives an Action the same IsGone, Call and equality as InterfaceEntry, so TickList can hold
// either.
struct ActionEntry {
    GameTick::Action action;
    bool IsGone() const { return action.IsTargetGone(); }
    void Call() const { action(); }
    friend bool operator==(const ActionEntry& a, const ActionEntry& b) { return a.action == b.action; }
};

using TickEntry = InterfaceEntry<ITick, &ITick::Tick>;
using LateEntry = InterfaceEntry<ITickLate, &ITickLate::LateTick>;
using FixedEntry = InterfaceEntry<ITickFixed, &ITickFixed::FixedTick>;

struct Lists {
    Engine::Ref<GameTick> instance;
    TickList<TickEntry> tickables;
    TickList<ActionEntry> tickActions;
    TickList<LateEntry> lateTickables;
    TickList<FixedEntry> fixedTickables;
};

// Built on first use, so a registration during static start-up finds the lists ready.
Lists& L() {
    static Lists lists;
    return lists;
}

// Takes the callback by value so that the coroutine owns it across the wait; a reference could
// dangle by then.
Engine::Routine WaitThenCall(double seconds, GameTick::Action callback) {
    co_await Engine::WaitForSeconds{seconds};
    // Tested after the wait, as the target may be destroyed during it.
    if (callback && !callback.IsTargetGone()) callback();
}

}  // namespace

TARN_REGISTER_TYPE(GameTick, "GameTick")

void GameTick::Initialize() {
    if (L().instance) return;  // one tick master per run
    Engine::GameObject* go = Engine::GameObject::Create("TickMaster");
    // Must be set before Start runs, which compares itself with this reference.
    L().instance = go->AddComponent<GameTick>();
    Engine::DontDestroyOnLoad(go);
}

void GameTick::RegisterStartupHook() {
    Engine::Application::AddStartupHook(Engine::StartupPhase::AfterFirstSceneLoad, "GameTick.Initialize",
                                        &GameTick::Initialize);
}

// Null is ignored here and in the other Add and Remove methods, as is an empty Action.
void GameTick::AddTickable(ITick* tickable) {
    if (tickable) L().tickables.Add(TickEntry::Of(tickable));
}
void GameTick::RemoveTickable(ITick* tickable) {
    if (tickable) L().tickables.Remove(TickEntry::Of(tickable));
}
void GameTick::AddTickAction(const Action& action) {
    if (action) L().tickActions.Add({action});
}
void GameTick::RemoveTickAction(const Action& action) {
    if (action) L().tickActions.Remove({action});
}
void GameTick::AddLateTickable(ITickLate* tickable) {
    if (tickable) L().lateTickables.Add(LateEntry::Of(tickable));
}
void GameTick::RemoveLateTickable(ITickLate* tickable) {
    if (tickable) L().lateTickables.Remove(LateEntry::Of(tickable));
}
void GameTick::AddFixedTickable(ITickFixed* tickable) {
    if (tickable) L().fixedTickables.Add(FixedEntry::Of(tickable));
}
void GameTick::RemoveFixedTickable(ITickFixed* tickable) {
    if (tickable) L().fixedTickables.Remove(FixedEntry::Of(tickable));
}

void GameTick::ExecuteDelayed(float time, Action callback) {
    TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(WaitThenCall(time, std::move(callback)));
}

GameTick* GameTick::GetInstance() {
    return L().instance.Get();
}
std::size_t GameTick::TickableCount() {
    return L().tickables.Count();
}
std::size_t GameTick::TickActionCount() {
    return L().tickActions.Count();
}

// Empties the four lists but keeps the instance, so later additions are still served.
void GameTick::Clear() {
    L().tickables.Clear();
    L().tickActions.Clear();
    L().lateTickables.Clear();
    L().fixedTickables.Clear();
}

bool GameTick::IsTheInstance() const {
    return L().instance.Get() == this;
}

// Logs and leaves the extra component in place; its passes do nothing because they test the
// instance too.
void GameTick::Start() {
    if (!IsTheInstance()) Engine::Log::Error("GameTick must be Unique");
}

void GameTick::Update() {
    if (!IsTheInstance()) return;
    // Removals are applied to both lists before either is called; tickables then run ahead of tick
    // actions.
    L().tickables.ApplyRemovals();
    L().tickActions.ApplyRemovals();
    L().tickables.CallAll();
    L().tickActions.CallAll();
}

void GameTick::LateUpdate() {
    if (IsTheInstance()) L().lateTickables.RunPass();
}

void GameTick::FixedUpdate() {
    if (IsTheInstance()) L().fixedTickables.RunPass();
}
