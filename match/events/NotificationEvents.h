#pragma once
// The process-wide registry of the match's notification events. The goal
// handler and the form actions dispatch them by name ("on" plus the action's
// name, in any letter case); the match controller clears them when a match
// initialises and subscribes the action feed and the missions. Listeners stay
// subscribed after a match ends until the next match clears them.
//
// Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "match/events/NotificationEvent.h"

namespace TARN::Game {

class NotificationEvents {
public:
    static inline NotificationEvent OnGoalScored;
    static inline NotificationEvent OnShoot;
    static inline NotificationEvent OnSuperShot;
    static inline NotificationEvent OnSuperSize;
    static inline NotificationEvent OnSuperTeleport;
    static inline NotificationEvent OnRicochetShot;
    static inline NotificationEvent OnTackle;

    using Entry = std::pair<std::string, NotificationEvent*>;  // lower-case member name, event

    // Invokes the event named eventName (any letter case) with the message
    // and player. An unknown name is logged ("Event with name <name> not
    // found") and reaches nobody.
    static void EventDispatcher(const std::string& eventName, const std::string& message,
                                QEL::AI::Player::QELPlayer* player);
    // Drops every listener of every event.
    static void ClearAll();
    // Calls callback(key, event) for every event in member order, then complete.
    static void Iterator(const std::function<void(const std::string&, NotificationEvent&)>& callback,
                         const std::function<void()>& complete = {});
    // The (key, event) pairs in member order.
    static std::vector<Entry> GetAllEvents();

private:
    static const std::vector<Entry>& EventsTable();
};

}  // namespace TARN::Game
