/*
 * Passes match announcements on to the callbacks held in two class-wide lists. Goals and plain
 * actions share one path and differ only in the flag the listener receives. Display and clean
 * listeners draw their ids from one counter, so an id names at most one entry across both lists.
 */
#include "app/notifications/NotificationController.h"

#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::UI::NotificationController, "NotificationController")

namespace TARN::UI {

void NotificationController::DisplayGoal(const std::string& message, const std::string& vidAdurId,
                                         bool isTeamA) {
    Display(message, vidAdurId, isTeamA, true);
}

void NotificationController::DisplayNotification(const std::string& message, const std::string& vidAdurId,
                                                 bool isTeamA) {
    Display(message, vidAdurId, isTeamA, false);
}

void NotificationController::Display(const std::string& message, const std::string& vidAdurId, bool isTeamA,
                                     bool isGoal) {
    // A snapshot: a feed may unsubscribe while it handles the call.
    const auto listeners = s_display;
    const PlayerInfo player{vidAdurId, isTeamA};
    // A listener removed by an earlier one in this loop is still called, and one added meanwhile
    // waits for the next announcement.
    for (const auto& [id, listener] : listeners) listener(message, player, isGoal);
}

void NotificationController::CleanAllNotifications() {
    const auto listeners = s_clean;
    for (const auto& [id, listener] : listeners) listener();
}

NotificationController::ListenerId NotificationController::AddDisplayListener(DisplayListener listener) {
    // Calling an empty std::function throws, so one is refused here and gets the id 0.
    if (!listener) return 0;
    s_display.emplace_back(++s_lastId, std::move(listener));
    return s_lastId;
}

NotificationController::ListenerId NotificationController::AddCleanListener(CleanListener listener) {
    if (!listener) return 0;
    s_clean.emplace_back(++s_lastId, std::move(listener));
    return s_lastId;
}

void NotificationController::RemoveListener(ListenerId id) {
    // The id does not tell which list it came from, so both are searched; an unknown id removes
    // nothing.
    std::erase_if(s_display, [id](const auto& e) { return e.first == id; });
    std::erase_if(s_clean, [id](const auto& e) { return e.first == id; });
}

void NotificationController::ClearListeners() {
    // s_lastId is not reset, so an id kept from before cannot remove a later listener.
    s_display.clear();
    s_clean.clear();
}

}  // namespace TARN::UI
