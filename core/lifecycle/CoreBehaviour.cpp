/*
 * Drives a component through its creation, first-frame and per-frame hooks, with _initialized and
 * _started as gates. Awake runs creation at once or leaves it to a coroutine that polls for a
 * loaded scene; Start likewise runs OnStart or polls for _initialized. Update, LateUpdate and
 * FixedUpdate pass nothing on until both flags are set. Destruction drops the registrations made
 * under this object before the last hook runs.
 */
#include "core/lifecycle/CoreBehaviour.h"

#include <exception>

#include "core/callbacks/CallbackManager.h"
#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/World.h"

namespace QEL::Core {

namespace {

// The creation and first-frame steps re-test their condition this often.
constexpr double kPollMilliseconds = 100.0;

// Turns a throw into a logged false, which lets the callers decide whether the next step may run.
// The second handler covers thrown values not derived from std::exception.
template <typename F>
bool RunLogged(F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    } catch (...) {
        Engine::Log::Exception("unknown exception in a component hook");
    }
    return false;
}

// A stored template or a part of one.
bool IsTemplatePart(const Engine::Object* object) {
    if (auto* go = dynamic_cast<const Engine::GameObject*>(object)) return go->IsTemplate();
    if (auto* c = dynamic_cast<const Engine::Component*>(object))
        return c->GetGameObject() && c->GetGameObject()->IsTemplate();
    return false;
}

bool InLoadedScene(const Engine::Component& c) {
    const Engine::GameObject* go = c.GetGameObject();
    return go && go->IsInLoadedScene();
}

}  // namespace

void CoreBehaviour::Awake() {
    _cachedTransform = GetTransform();
    _initialized = false;
    _started = false;
    if (InLoadedScene(*this))
        RunCreation();
    else
        WaitForLoadedScene(this);
}

// The Delay guard drops the continuation (and this coroutine) once the
// component is destroyed, so `self` is alive whenever the body runs.
Engine::AsyncTask CoreBehaviour::WaitForLoadedScene(CoreBehaviour* self) {
    while (!InLoadedScene(*self)) co_await Engine::Delay(kPollMilliseconds, self);
    self->RunCreation();
}

void CoreBehaviour::RunCreation() {
    if (!RunLogged([this] { InitializeDependencies(); })) return;
    // Set before OnAwake runs, and that hook's result is ignored, so a throw there cannot hold
    // back the first frame.
    _initialized = true;
    RunLogged([this] { OnAwake(); });
}

void CoreBehaviour::Start() {
    if (_initialized)
        RunFirstFrame();
    else
        WaitForInitialized(this);
}

Engine::AsyncTask CoreBehaviour::WaitForInitialized(CoreBehaviour* self) {
    while (!self->Initialized()) co_await Engine::Delay(kPollMilliseconds, self);
    self->RunFirstFrame();
}

void CoreBehaviour::RunFirstFrame() {
    if (RunLogged([this] { OnStart(); })) _started = true;
}

void CoreBehaviour::Update() {
    // The hook is not wrapped in RunLogged: an exception passes out to the caller, and both flags
    // stay set.
    if (_initialized && _started) OnUpdate();
}

void CoreBehaviour::LateUpdate() {
    if (_initialized && _started) OnLateUpdate();
}

void CoreBehaviour::FixedUpdate() {
    if (_initialized && _started) OnFixedUpdate();
}

void CoreBehaviour::OnDestroy() {
    _cachedTransform = nullptr;
    // The class has two bases, so one conversion to Object* gives both removals the same key.
    const Engine::Object* self = this;
    Events::EventManager::RemoveAllListeners(Events::ListenerOwner(self));
    Callbacks::CallbackManager::RemoveAll(self);
    OnDestroyed();
}

void CoreBehaviour::DestroySafely(Engine::Component* component, bool wholeObject) {
    // Must come before the template test, which uses dynamic_cast and so needs a live object.
    if (!Engine::IsAlive(component)) return;
    if (IsTemplatePart(component)) return;
    Engine::GameObject* go = component->GetGameObject();
    // Without an owning object, wholeObject falls back to destroying the component alone.
    Engine::Object* target = wholeObject && go ? static_cast<Engine::Object*>(go) : component;
    if (Engine::Application::isPlaying())
        Engine::Destroy(target);
    else
        Engine::DestroyImmediate(target);
}

void CoreBehaviour::DestroySafely(Engine::Object* object) {
    if (!Engine::IsAlive(object) || IsTemplatePart(object)) return;
    if (Engine::Application::isPlaying())
        Engine::Destroy(object);
    else
        Engine::DestroyImmediate(object);
}

}  // namespace QEL::Core
