/*
 * Maps event names to the static event objects through one fixed table, which dispatching,
 * clearing and iterating all share. A dispatch lowers the name, searches the table in order and
 * stops at the first match. The table holds pointers, so each of these paths acts on the same
 * listener lists that subscribers use.
 */
#include "match/events/NotificationEvents.h"

#include "engine/base/Log.h"

namespace TARN::Game {

namespace {

// Changes ASCII letters only, whatever the locale, so "OnShoot" becomes "onshoot" and other bytes
// stay as they are.
std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

const std::vector<NotificationEvents::Entry>& NotificationEvents::EventsTable() {
    // Keyed by member name in lower case; listed by hand since C++ cannot
    // enumerate members, so a new event must be added here too.
    static const std::vector<Entry> table{
        {"ongoalscored", &OnGoalScored},
        {"onshoot", &OnShoot},
        {"onsupershot", &OnSuperShot},
        {"onsupersize", &OnSuperSize},
        {"onsuperteleport", &OnSuperTeleport},
        {"onricochetshot", &OnRicochetShot},
        {"ontackle", &OnTackle},
    };
    return table;
}

void NotificationEvents::EventDispatcher(const std::string& eventName, const std::string& message,
                                         QEL::AI::Player::QELPlayer* player) {
    const std::string key = Lower(eventName);
    for (const auto& [name, event] : EventsTable()) {
        if (name != key) continue;
        // A known event without listeners ends quietly here; only an unknown name reaches the log
        // line below.
        if (event->HasListener()) event->Invoke(message, player);
        return;
    }
    Engine::Log::Info("Event with name " + eventName + " not found");
}

void NotificationEvents::ClearAll() {
    for (const auto& entry : EventsTable()) entry.second->Clear();
}

void NotificationEvents::Iterator(const std::function<void(const std::string&, NotificationEvent&)>& callback,
                                  const std::function<void()>& complete) {
    for (const auto& [name, event] : EventsTable())
        if (callback) callback(name, *event);
    if (complete) complete();
}

// The vector is a copy, but its pointers still lead to the shared events.
std::vector<NotificationEvents::Entry> NotificationEvents::GetAllEvents() {
    return EventsTable();
}

}  // namespace TARN::Game
