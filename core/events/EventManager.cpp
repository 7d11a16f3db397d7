/*
 * Stores all registrations of the event bus in one list and implements the owner identity they are
 * matched by. The AddListener overloads end in Register, which drops duplicates; the Dispatch
 * templates purge dead owners first, then call listeners from snapshots of this list. Owner
 * presence therefore decides both what a purge removes and whether a registration still blocks a
 * new one.
 */
#include "core/events/EventManager.h"

#include <algorithm>
#include <cstdio>

namespace QEL::Core::Events {

// A null object leaves the owner empty, so IsPresent is false and the next purge removes its
// registration.
ListenerOwner::ListenerOwner(const Engine::Object* object) {
    if (object == nullptr) return;
    _key = object;
    _liveness = object->GetLiveness();
    _isEngineObject = true;
}

bool ListenerOwner::IsPresent() const {
    if (_key == nullptr) return false;
    // Without a liveness handle the owner counts as present for good, so its registration lasts
    // until it is removed explicitly.
    return !_liveness || _liveness->target != nullptr;
}

std::string ListenerOwner::ToString() const {
    if (_key == nullptr) return {};
    // The target must be tested before the cast, because `_key` still holds the old address after
    // the object is destroyed.
    if (_isEngineObject) {
        // The liveness target is the object itself while it is alive.
        if (!_liveness || _liveness->target == nullptr) return "null";
        return static_cast<const Engine::Object*>(_liveness->target)->ToString();
    }
    if (_liveness && _liveness->target == nullptr) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%p", _key);
    return text;
}

bool ListenerOwner::SameAs(const ListenerOwner& other) const {
    if (_key != other._key) return false;
    // If only one side carries a handle, the address alone decides, so a plain pointer matches an
    // owner registered with its liveness.
    if (_liveness && other._liveness) return _liveness == other._liveness;
    return true;
}

EventManager::ListenerList& EventManager::Listeners() {
    // Built on first use, so registrations made during static initialisation find a ready list.
    static ListenerList listeners;
    return listeners;
}

std::size_t EventManager::ListenerCount() { return Listeners().size(); }

void EventManager::AddListener(ListenerOwner owner, const EventID<>& id,
                               std::function<void(const Event<IEventDispatcher>&)> callback) {
    auto listener = std::make_shared<EventListener<IEventDispatcher>>();
    listener->Listener = std::move(owner);
    listener->EventIdentity = &id;
    listener->Callback = std::move(callback);
    Register(std::move(listener));
}

// Callback, dispatcher and payload type are not compared. Two ownerless registrations for one id
// count as duplicates until the purge, through the null key test.
bool EventManager::ListenerExists(const BaseEventListener& listener) {
    for (const auto& existing : Listeners()) {
        // A registration of a destroyed owner awaiting the purge does not
        // count: a new owner at the same address must still be able to register.
        if (existing->EventIdentity == listener.EventIdentity && existing->Listener.SameAs(listener.Listener) &&
            (existing->Listener.IsPresent() || listener.Listener.Key() == nullptr))
            return true;
    }
    return false;
}

void EventManager::Register(std::shared_ptr<BaseEventListener> listener) {
    if (ListenerExists(*listener)) return;
    auto& list = Listeners();
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(std::move(listener));
}

// Matches by address alone, unlike SameAs, so a leftover registration of a destroyed owner at the
// same address goes too. An empty owner matches the ownerless registrations.
void EventManager::RemoveListener(const ListenerOwner& owner, const EventID<>& id) {
    std::erase_if(Listeners(), [&](const auto& l) {
        return l->Listener.Key() == owner.Key() && l->EventIdentity == &id;
    });
}

void EventManager::RemoveAllListeners(const ListenerOwner& owner) {
    std::erase_if(Listeners(), [&](const auto& l) { return l->Listener.Key() == owner.Key(); });
}

void EventManager::RemoveAllListeners(const EventID<>& id) {
    std::erase_if(Listeners(), [&](const auto& l) { return l->EventIdentity == &id; });
}

// A nested dispatch may erase entries here while an outer pass is running; the outer snapshot
// shares ownership, so its listener objects stay alive, and StillWanted skips those whose owner is
// gone.
void EventManager::DiscoverDestroyedListeners() {
    std::erase_if(Listeners(), [](const auto& l) { return !l->Listener.IsPresent(); });
}

std::string EventManager::CallerText(const std::source_location& where, bool lineMarker) {
    return std::string(where.file_name()) + ": " + where.function_name() + (lineMarker ? ": [line] " : ": ") +
           std::to_string(where.line());
}

void EventManager::DebugToConsole(const BaseEventID& id, const std::string& caller) {
    Engine::Log::Info(id.Name + ": dispatched from called from " + caller);
}

// Logs and returns, which lets the payload-free Dispatch go on to the next listener. Only the
// message is logged, not the id, listener or caller.
void EventManager::HandleDispatchException(const std::string& what, const BaseEventID&, const BaseEventListener&,
                                           const std::string&) {
    Engine::Log::Error("Error: " + what);
}

void EventManager::LogFramed(const std::vector<std::string>& lines) {
    const std::string dashes(81, '-');
    Engine::Log::Warning(dashes);
    for (const auto& line : lines) Engine::Log::Warning(line);
    Engine::Log::Warning(dashes);
}

void EventManager::DebugListeners() {
    std::vector<std::string> lines{"Event Listeners:"};
    // Nothing is purged first, so a tracked owner that is already destroyed is listed as "null".
    for (const auto& l : Listeners()) lines.push_back(l->EventIdentity->Name + " : " + l->Listener.ToString());
    LogFramed(lines);
}

}  // namespace QEL::Core::Events
