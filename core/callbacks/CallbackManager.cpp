/*
 * Keeps a shared list of interval callbacks and runs those that are due once per frame. Adding a
 * callback makes sure a hidden runner component exists; its Update calls DoUpdate, which walks a
 * snapshot of the list. Definitions are shared pointers, so one taken out during a pass stays
 * alive in the snapshot, and its removed flag tells the pass to skip it. The list has no lock, so
 * calls belong on the thread that runs the frame loop.
 */
#include "core/callbacks/CallbackManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace QEL::Core::Callbacks {

namespace {
// The one runner allowed to drive the pass.
Engine::Ref<CallbackManager::CallbackRunner> g_runner;
}  // namespace

// The registrations in the order registered. Removals replace the list with
// a copy, so a pass can walk its own snapshot undisturbed.
std::vector<CallbackManager::DefinitionPtr>& CallbackManager::Definitions() {
    static std::vector<DefinitionPtr> definitions;
    return definitions;
}

double CallbackManager::NowMilliseconds() {
    return Engine::Time::unscaledTime() * 1000.0;
}

bool CallbackManager::IsRunner(const CallbackRunner* runner) {
    return g_runner.Get() == runner;
}

void CallbackManager::EnsureRunner() {
    // Made on the first registration and again after the world was torn
    // down (a new Application): hidden, never saved, kept across loads.
    if (g_runner) return;
    Engine::GameObject* go = Engine::GameObject::Create("CallbackRunner");
    go->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    Engine::DontDestroyOnLoad(go);
    g_runner = go->AddComponent<CallbackRunner>();
}

void CallbackManager::AddTracked(TrackedObject owner, float intervalInSeconds, const Action& callback,
                                 bool onlyOnce) {
    // An empty callback is dropped before a runner is made for it.
    if (!callback) return;
    EnsureRunner();
    auto& list = Definitions();
    const bool exists = std::any_of(list.begin(), list.end(), [&](const DefinitionPtr& d) {
        return !d->removed && !d->spent && d->owner == owner && d->callback == callback;
    });
    if (exists) return;
    auto def = std::make_shared<CallbackDefinition>();
    def->owner = std::move(owner);
    def->callback = callback;
    def->onlyOnce = onlyOnce;
    // 0.5 seconds becomes 500; converting to double first keeps the product from being rounded to
    // float.
    def->intervalInMilliSeconds = static_cast<double>(intervalInSeconds) * 1000.0;
    def->lastInvokeTimeInMilliSeconds = NowMilliseconds();
    list.push_back(std::move(def));
}

void CallbackManager::RemoveTracked(const TrackedObject& owner, const Action& callback) {
    auto& list = Definitions();
    std::vector<DefinitionPtr> copy;
    copy.reserve(list.size());
    bool found = false;
    // Takes out the first match and keeps the rest in order. The flag is needed besides the new
    // list, because a pass under way still holds the old pointers.
    for (const DefinitionPtr& d : list) {
        if (!found && d->owner == owner && d->callback == callback) {
            found = true;
            d->removed = true;
            continue;
        }
        copy.push_back(d);
    }
    list = std::move(copy);
}

void CallbackManager::RemoveAllTracked(const TrackedObject& owner) {
    auto& list = Definitions();
    std::vector<DefinitionPtr> copy;
    copy.reserve(list.size());
    for (const DefinitionPtr& d : list) {
        if (d->owner == owner) {
            d->removed = true;
            continue;
        }
        copy.push_back(d);
    }
    list = std::move(copy);
}

std::size_t CallbackManager::Count() {
    return Definitions().size();
}

std::size_t CallbackManager::CountTracked(const TrackedObject& owner) {
    const auto& list = Definitions();
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [&](const DefinitionPtr& d) { return d->owner == owner; }));
}

void CallbackManager::Clear() {
    // Flags are set before the list is emptied so that a pass under way skips what it still holds.
    for (const DefinitionPtr& d : Definitions()) d->removed = true;
    Definitions().clear();
}

void CallbackManager::DoUpdate() {
    // Callbacks registered during the pass are missing from this copy and wait for a later pass.
    const std::vector<DefinitionPtr> snapshot = Definitions();
    for (const DefinitionPtr& def : snapshot) {
        if (def->removed) continue;
        if (def->owner.IsGone()) {
            // Destroyed without unregistering: never call into it.
            RemoveAllTracked(def->owner);
            continue;
        }
        // With an interval of 500 ms and a last run at 1000, a pass at 1490 skips and one at 1510
        // runs. An interval of 0 gets through, since 0 < 0 is false.
        if (NowMilliseconds() - def->lastInvokeTimeInMilliSeconds < def->intervalInMilliSeconds) continue;

        // A one-time callback that registers itself again while it runs gets
        // a new registration instead of being taken for this spent one.
        if (def->onlyOnce) def->spent = true;
        try {
            def->callback();
            def->lastInvokeTimeInMilliSeconds = NowMilliseconds();
            // The callback may have removed its own registration, in which case there is nothing
            // left to erase.
            if (def->onlyOnce && !def->removed) {
                auto& list = Definitions();
                list.erase(std::remove(list.begin(), list.end(), def), list.end());
                def->removed = true;
            }
        } catch (...) {
            Engine::Log::Warning("Exception when trying to run callback on " + def->owner.ToString() +
                                 ", removing all callbacks");
            // Rethrows the current exception to tell std::exception, which is logged as an object,
            // from anything else. Neither kind leaves the pass, so other owners' callbacks still
            // get their turn.
            try {
                throw;
            } catch (const std::exception& e) {
                Engine::Log::Exception(e);
            } catch (...) {
                Engine::Log::Exception("unknown exception");
            }
            RemoveAllTracked(def->owner);
        }
    }
}

void CallbackManager::CallbackRunner::Start() {
    if (Engine::FindObjectsOfType<CallbackRunner>(true).size() > 1)
        throw std::logic_error("Multiple CallbackRunners exist!");
}

void CallbackManager::CallbackRunner::Update() {
    // A stray second runner must not run the pass twice per frame.
    if (IsRunner(this)) DoUpdate();
}

}  // namespace QEL::Core::Callbacks

TARN_REGISTER_TYPE(QEL::Core::Callbacks::CallbackManager::CallbackRunner, "CallbackRunner")
