#pragma once
// The in-match action feed on the match interface: it listens to the
// match's goal and action notifications, shows each as a pooled entry with
// the acting VurAvur's portrait, keeps at most maxItems shown and clears
// them all at half time and at the end.
//
// Only the entries shown count towards maxItems: entries still animating
// out are already forgotten, so a burst of notifications never empties the
// feed below maxItems while earlier entries are leaving.
#include <memory>
#include <string>
#include <vector>

#include "app/notifications/NotificationController.h"
#include "engine/kernel/Behaviour.h"
#include "ui/feed/NotificationItemPool.h"
#include "ui/vidadur/PlayerPreviewCapturer.h"

namespace TARN::UI::ActionLog {

class NotificationController : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/ActionFeed";

    int maxItems = 4;
    bool reverseArrangement = false;  // new entries on top

    // The shown entries, oldest first.
    std::vector<NotificationItem*> CurrentItems() const;

    void DisplayActionHandler(const std::string& message, const TARN::UI::NotificationController::PlayerInfo& player,
                              bool vertexAnimation);
    void CleanAllNotificationsHandler();
    Util::PlayerPreviewCapturer* Capturer() const { return _playerPreviewCapturer.Get(); }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("maxItems", &NotificationController::maxItems)
            .Field("reverseArrangement", &NotificationController::reverseArrangement);
    }

private:
    void Forget(NotificationItem* item);

    std::vector<Engine::Ref<NotificationItem>> _currentActionLogItems;
    Engine::Ref<Util::PlayerPreviewCapturer> _playerPreviewCapturer;
    Engine::Ref<NotificationItemPool> _itemsPool;
};

}  // namespace TARN::UI::ActionLog
