#pragma once
// The base of the game's own scene components. It turns the engine callbacks
// into a fixed sequence of hooks with two guarantees:
// - no hook runs while the component's object belongs to no loaded scene
//   (made while no scene was loaded, or moved out of one); creation waits,
//   testing again every 100 ms, and runs once the object has joined one;
// - no per-frame hook runs before OnStart has returned, and none ever runs
//   after OnStart threw.
//
// Hooks, in order: InitializeDependencies (resolve references to other
// components), OnAwake (one-time set-up), OnStart (before the first
// per-frame hook), OnUpdate, OnLateUpdate, OnFixedUpdate, OnDestroyed (the
// last step of destruction, after the component's event-bus registrations
// and interval callbacks have been removed).
//
// Creation and first-frame steps that are still waiting stop when the
// component is destroyed: they never resume into a destroyed component.
//
// An exception from a hook is logged and ends that step:
// - InitializeDependencies throws: OnAwake, OnStart and the per-frame hooks
//   never run (the first-frame step keeps waiting for the creation step);
// - OnAwake throws: the component counts as initialised; the rest runs;
// - OnStart throws: the component stays alive but no per-frame hook runs;
// - a per-frame hook throws: it is called again next time.
#include <string>

#include "core/events/IEventDispatcher.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Delay.h"

namespace QEL::Core {

class CoreBehaviour : public Engine::Behaviour, public Events::IEventDispatcher {
public:
    // Runs InitializeDependencies on demand (an input switched on, an avatar
    // resolving its animator).
    void CallInitializeDependencies() { InitializeDependencies(); }

    // Destroys the component, or its whole object when `wholeObject`, with
    // the deferred destroy while the application plays and at once outside
    // play. Null and destroyed components are ignored, and so is a stored
    // template's component: templates are shared data, and destroying a part
    // of one would change every later copy.
    static void DestroySafely(Engine::Component* component, bool wholeObject = false);
    // Any engine object: deferred while playing, else at once. Null and
    // templates (or their parts) are ignored.
    static void DestroySafely(Engine::Object* object);

    static void DescribeFields(auto& t) { t.Field("_editorMessage", &CoreBehaviour::_editorMessage); }

protected:
    virtual void InitializeDependencies() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDestroyed() {}

    Engine::Transform* _cachedTransform = nullptr;  // taken at creation, cleared at destruction
    bool _started = false;                          // OnStart has returned
    std::string _editorMessage;                     // designer-facing note; never read at run time

private:
    // The engine callbacks; subclasses hook in through the virtuals above.
    void Awake() final;
    void Start() final;
    void Update() final;
    void LateUpdate() final;
    void FixedUpdate() final;
    void OnDestroy() final;

    bool Initialized() const { return _initialized; }
    void RunCreation();
    void RunFirstFrame();
    static Engine::AsyncTask WaitForLoadedScene(CoreBehaviour* self);
    static Engine::AsyncTask WaitForInitialized(CoreBehaviour* self);

    bool _initialized = false;  // InitializeDependencies has returned
};

}  // namespace QEL::Core
