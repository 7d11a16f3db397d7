#pragma once
// The in-match action feed. The match announces goals and actions through
// the class-wide calls below; the feed on the HUD subscribes to the events
// and shows (and on a clean, removes) its pooled notification items. With
// no feed subscribed the calls do nothing, so headless runs and matches
// without a HUD are unaffected.
//
// The player is passed as what the feed shows of it, its VurAvur id and
// whether it plays for the local side, so this service does not depend on
// the match's types. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace TARN::UI {

class NotificationController : public Engine::Behaviour {
public:
    // (VurAvur id, true when the player is of the local side).
    using PlayerInfo = std::pair<std::string, bool>;
    using DisplayListener =
        std::function<void(const std::string& message, const PlayerInfo& player, bool isGoal)>;
    using CleanListener = std::function<void()>;
    using ListenerId = std::uint64_t;  // 0 is never an id

    static void DisplayGoal(const std::string& message, const std::string& vidAdurId, bool isTeamA);
    static void DisplayNotification(const std::string& message, const std::string& vidAdurId, bool isTeamA);
    // Asks the feed to remove every shown notification.
    static void CleanAllNotifications();

    static ListenerId AddDisplayListener(DisplayListener listener);
    static ListenerId AddCleanListener(CleanListener listener);
    // Removes a display or clean listener by its id.
    static void RemoveListener(ListenerId id);
    static void ClearListeners();
    static bool HasDisplayListener() { return !s_display.empty(); }

private:
    static void Display(const std::string& message, const std::string& vidAdurId, bool isTeamA, bool isGoal);

    static inline std::vector<std::pair<ListenerId, DisplayListener>> s_display;  // OnDisplayAction
    static inline std::vector<std::pair<ListenerId, CleanListener>> s_clean;      // OnCleanAllNotifications
    static inline ListenerId s_lastId = 0;
};

}  // namespace TARN::UI
