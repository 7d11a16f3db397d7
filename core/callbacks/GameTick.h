#pragma once
// The central tick loop. Objects and callbacks that are not components, or
// that must not depend on a component's own update, register here and are
// called every frame, late in every frame or every physics step. The one
// GameTick component lives on the persistent object "TickMaster", made by a
// start-up hook after the first scene has loaded.
//
// Adds take effect at once, but an item added during a pass is first called
// in the next pass; removals are queued and applied at the start of the next
// pass of their kind, so an item removed during a pass may still be called
// later in that pass, never after. Adding an item whose removal is still
// queued cancels the removal.
//
// Registered items are not owned: each registrant removes itself. Items that
// are engine objects are also dropped once destroyed, so a forgotten removal
// cannot lead to a call into a destroyed object.
#include <cstddef>

#include "core/callbacks/Action.h"
#include "core/callbacks/ITick.h"
#include "core/callbacks/TickList.h"
#include "core/callbacks/TrackedObject.h"
#include "engine/kernel/Behaviour.h"

class GameTick final : public Engine::Behaviour {
public:
    using Action = QEL::Core::Callbacks::Action;

    // The start-up hook: a new persistent object "TickMaster" with the
    // GameTick component (nothing while one is alive). Registered with the Application by
    // RegisterStartupHook (call once before the Application runs).
    static void Initialize();
    static void RegisterStartupHook();

    static void AddTickable(ITick* tickable);
    static void RemoveTickable(ITick* tickable);
    static void AddTickAction(const Action& action);
    static void RemoveTickAction(const Action& action);
    static void AddLateTickable(ITickLate* tickable);
    static void RemoveLateTickable(ITickLate* tickable);
    static void AddFixedTickable(ITickFixed* tickable);
    static void RemoveFixedTickable(ITickFixed* tickable);

    // Calls `callback` once after `time` seconds of scaled game time, on the
    // shared routine host.
    static void ExecuteDelayed(float time, Action callback);

    // The tick component made by Initialize; null before it or once destroyed.
    static GameTick* GetInstance();
    static std::size_t TickableCount();
    static std::size_t TickActionCount();
    // Forgets every registration (shutdown and tests).
    static void Clear();

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    // Only the instance made by Initialize ticks: a second component would
    // call every item twice per frame.
    bool IsTheInstance() const;
};
